#include "security/SmsSettings.h"

#include "core/SettingsStore.h"
#include "core/SettingsText.h"

#include <QSettings>

SmsSettings SmsSettings::read(const QSettings &store)
{
    SmsSettings settings;
    settings.host = SettingsText::read(store, QStringLiteral("Sms/Host"), QString());
    settings.account = SettingsText::read(store, QStringLiteral("Sms/Account"), QString());
    settings.password = SettingsText::readEncoded(store, QStringLiteral("Sms/Password"), QString());
    settings.sender = SettingsText::read(store, QStringLiteral("Sms/Sender"), QString());
    return settings;
}

SmsSettings SmsSettings::read()
{
    return read(*SettingsStore::open());
}
