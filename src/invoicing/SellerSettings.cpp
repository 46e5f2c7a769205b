/*
 * Builds the seller block from the "Sprzedawca" settings group and picks the signature that a
 * user's documents carry.
 */
#include "invoicing/SellerSettings.h"

#include "core/AppPaths.h"
#include "core/SettingsStore.h"
#include "core/SettingsText.h"

#include <QDir>
#include <QSettings>

namespace {

QString setting(const QSettings &store, const QString &key)
{
    // Every key sits under "Sprzedawca/". A missing key reads as empty, and every value is
    // trimmed.
    return SettingsText::read(store, QStringLiteral("Sprzedawca/") + key, QString()).trimmed();
}

} // namespace

QString SellerSettings::signatureOf(const QString &userName) const
{
    for (const Signatory &signatory : signatories) {
        // Only a signatory with both names set can match. The user name is trimmed and compared
        // ignoring case, so " ADMIN " matches a stored "admin".
        if (!signatory.userName.isEmpty() && signatory.userName.compare(userName.trimmed(), Qt::CaseInsensitive) == 0
            && !signatory.signature.isEmpty())
            return signatory.signature;
    }
    // When nothing matches, the name is returned as it was given, untrimmed.
    return userName;
}

SellerSettings SellerSettings::read(const QSettings &store)
{
    SellerSettings seller;
    seller.name = setting(store, QStringLiteral("Nazwa"));
    seller.address = setting(store, QStringLiteral("Adres"));
    seller.taxNumbers = setting(store, QStringLiteral("NipRegon"));
    seller.phone = setting(store, QStringLiteral("Telefon"));
    seller.web = setting(store, QStringLiteral("Www"));
    seller.bank = setting(store, QStringLiteral("Bank"));
    seller.bic = setting(store, QStringLiteral("Bic"));
    seller.registration = setting(store, QStringLiteral("Rejestracja"));
    seller.placeOfIssue = setting(store, QStringLiteral("MiejsceWystawienia"));
    const QString logo = setting(store, QStringLiteral("Logo"));
    if (!logo.isEmpty())
        seller.logoPath = QDir(AppPaths::programFolder()).absoluteFilePath(logo);
    for (int i = 0; i < 2; ++i) {
        // With i = 0 this reads Wystawca1Uzytkownik and Wystawca1; with i = 1 it reads the
        // Wystawca2 pair.
        const QString key = QStringLiteral("Wystawca%1").arg(i + 1);
        seller.signatories[i] = {setting(store, key + QStringLiteral("Uzytkownik")), setting(store, key)};
    }
    return seller;
}

SellerSettings SellerSettings::read()
{
    return read(*SettingsStore::open());
}
