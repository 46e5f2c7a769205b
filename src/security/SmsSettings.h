#pragma once

#include <QString>

class QSettings;

// The SMS gateway that delivers password-reset codes, kept in the group
// "Sms" of the settings store (SettingsStore::open()); every value is empty
// unless the installer writes it:
//
//   Host      the gateway, "sms.example.pl" (HTTPS is used) or with its
//             scheme and port, "http://127.0.0.1:8080"; empty: no SMS is sent
//   Account   the account's e-mail address at the gateway
//   Password  the account's password, Base64 of its UTF-8 text like every
//             password of the store
//   Sender    the sender name shown on the phone
struct SmsSettings
{
    QString host;
    QString account;
    QString password;
    QString sender;

    static SmsSettings read(const QSettings &store);
    // From the installation's settings store.
    static SmsSettings read();
};
