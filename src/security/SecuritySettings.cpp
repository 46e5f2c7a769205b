/*
 * Reads the group "Security" of a settings store into a SecuritySettings value, with each key
 * defaulting to empty text. The parameterless read opens the installation's store and delegates to
 * the first.
 */
#include "security/SecuritySettings.h"

#include "core/SettingsStore.h"
#include "core/SettingsText.h"

#include <QSettings>

SecuritySettings SecuritySettings::read(const QSettings &store)
{
    // Prefixes every key, so "MailDomain" is read from "Security/MailDomain".
    const auto text = [&store](const char *key) {
        return SettingsText::read(store, QStringLiteral("Security/") + QLatin1String(key), QString());
    };
    SecuritySettings settings;
    settings.servicePasswordHash = text("ServicePasswordHash");
    settings.batchLogin = text("BatchLogin");
    settings.batchMail = text("BatchMail");
    settings.batchName = text("BatchName");
    settings.mailDomain = text("MailDomain");
    settings.removedNameFragment = text("RemovedNameFragment");
    return settings;
}

SecuritySettings SecuritySettings::read()
{
    return read(*SettingsStore::open());
}
