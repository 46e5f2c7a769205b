/*
 * Reads an installation's connection defaults from the group Defaults of the settings store,
 * giving the servers and the archive login their stated fallbacks when a key is missing.
 */
#include "core/InstallationDefaults.h"

#include "core/SettingsText.h"

#include <QSettings>

InstallationDefaults InstallationDefaults::read(const QSettings &store)
{
    // Each key is looked up as Defaults/<key>; plain text falls back to the given value, or to an
    // empty string when none is given.
    const auto text = [&store](const char *key, const QString &fallback = QString()) {
        return SettingsText::read(store, QStringLiteral("Defaults/") + QLatin1String(key), fallback);
    };
    const auto password = [&store](const char *key) {
        // Passwords go through the encoded reader and fall back to an empty string.
        return SettingsText::readEncoded(store, QStringLiteral("Defaults/") + QLatin1String(key), QString());
    };
    const QString localhost = QStringLiteral("localhost");

    InstallationDefaults defaults;
    defaults.host = text("Host", localhost);
    defaults.server = text("Server", localhost);
    defaults.login = text("Login");
    defaults.password = password("Password");
    defaults.ketraLogin = text("KetraLogin");
    defaults.ketraPassword = password("KetraPassword");
    defaults.archiveServer = text("ArchiveServer", localhost);
    defaults.archiveLogin = text("ArchiveLogin", QStringLiteral("sa"));
    defaults.archivePassword = password("ArchivePassword");
    return defaults;
}
