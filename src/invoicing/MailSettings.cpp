/*
 * Reads the mail settings from the "Poczta" group, where an absent key reads as empty text. Most
 * values are trimmed, but DisplayName and Signature keep their blanks. The password comes through
 * readEncoded, not the plain reader.
 */
#include "invoicing/MailSettings.h"

#include "core/AppPaths.h"
#include "core/SettingsStore.h"
#include "core/SettingsText.h"

#include <QDir>
#include <QSettings>

MailSettings MailSettings::read(const QSettings &store)
{
    const auto text = [&store](const char *key) {
        return SettingsText::read(store, QStringLiteral("Poczta/") + QLatin1String(key), QString());
    };
    MailSettings settings;
    settings.host = text("Host").trimmed();
    bool isNumber = false;
    const int port = text("Port").trimmed().toInt(&isNumber);
    // A port that is not a number from 1 to 65535, such as "0" or "abc", leaves the default 587.
    if (isNumber && port > 0 && port < 65536)
        settings.port = port;
    settings.account = text("Account").trimmed();
    settings.password = SettingsText::readEncoded(store, QStringLiteral("Poczta/Password"), QString());
    const QString caFile = text("CaFile").trimmed();
    if (!caFile.isEmpty())
        settings.caFile = QDir(AppPaths::programFolder()).absoluteFilePath(caFile);
    settings.displayName = text("DisplayName");
    settings.replyToInvoices = text("ReplyToInvoices").trimmed();
    settings.replyToNotices = text("ReplyToNotices").trimmed();
    settings.signature = text("Signature");
    return settings;
}

MailSettings MailSettings::read()
{
    return read(*SettingsStore::open());
}
