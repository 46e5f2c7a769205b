/*
 * Reads the institution's account settings from the group "KontaBankowe" into one value. A missing
 * key reads as an empty string after trimming, so callers test for emptiness or digits rather than
 * for presence.
 */
#include "banking/BankAccountSettings.h"

#include "core/SettingsStore.h"

#include <QSettings>

namespace {

QString setting(const QSettings &store, const QString &key)
{
    return store.value(QStringLiteral("KontaBankowe/") + key).toString().trimmed();
}

BankAccountSettings::FixedAccount fixedAccount(const QSettings &store, const QString &city, const QString &key)
{
    // The key without the country code is the same key with "BezKraju" appended.
    return {city, setting(store, key), setting(store, key + QStringLiteral("BezKraju"))};
}

} // namespace

const BankAccountSettings::FixedAccount *BankAccountSettings::fixedAccountOf(const QString &city) const
{
    for (const FixedAccount &account : fixedAccounts) {
        if (account.city == city)
            return &account;
    }
    // Cities are compared exactly, so any other spelling of a city finds no fixed account.
    return nullptr;
}

QString BankAccountSettings::prefixKey(int kind)
{
    return QStringLiteral("Prefiks%1").arg(kind);
}

BankAccountSettings BankAccountSettings::read(const QSettings &store)
{
    BankAccountSettings settings;
    // The array has three slots, so the keys read are Prefiks0 to Prefiks2, matching the kinds
    // that have individual numbers.
    for (int kind = 0; kind < int(settings.prefixes.size()); ++kind)
        settings.prefixes[size_t(kind)] = setting(store, prefixKey(kind));
    settings.retiredSortCode = setting(store, QStringLiteral("WycofanyNumerRozliczeniowy"));
    settings.fixedAccounts = {fixedAccount(store, QStringLiteral("Veltrana"), QStringLiteral("KontoVeltrana")),
                              fixedAccount(store, QStringLiteral("Frydek-Mistek"), QStringLiteral("KontoFrydekMistek")),
                              fixedAccount(store, QStringLiteral("Praga"), QStringLiteral("KontoPraga"))};
    return settings;
}

BankAccountSettings BankAccountSettings::read()
{
    return read(*SettingsStore::open());
}
