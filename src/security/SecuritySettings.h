#pragma once

#include <QString>

class QSettings;

// Installation values of the login, kept in the group "Security" of the
// settings store (SettingsStore::open()). Nothing is compiled in; every
// value is empty unless the installer writes it:
//
//   ServicePasswordHash  the service password accepted for every user, in the
//                        stored form of `users.pass` (PasswordHash::of);
//                        empty: no service password is accepted
//   BatchLogin, BatchMail, BatchName
//                        login, e-mail and display name of the unattended
//                        batch run (-Saldo)
//   MailDomain           the university's mail domain ("uczelnia.edu.pl");
//                        empty: users get no e-mail address
//   RemovedNameFragment  text removed from the display name before the
//                        e-mail address is built
struct SecuritySettings
{
    QString servicePasswordHash;
    QString batchLogin;
    QString batchMail;
    QString batchName;
    QString mailDomain;
    QString removedNameFragment;

    static SecuritySettings read(const QSettings &store);
    // From the installation's settings store.
    static SecuritySettings read();
};
