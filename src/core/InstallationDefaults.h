#pragma once

#include <QString>

class QSettings;

// Connection defaults of an installation: the servers, logins and passwords
// offered when a workstation has no connection settings of its own.  They
// are not part of the program; the installer writes them into the group
// "Defaults" of the settings store:
//
//   Host             server of the maker's own installations ("localhost")
//   Server           the institution's database server ("localhost")
//   Login, Password  the edition's SQL login
//   KetraLogin, KetraPassword
//                    the SQL login of the school Ketra
//   ArchiveServer    server of the archive database ("localhost")
//   ArchiveLogin, ArchivePassword
//                    the archive's SQL login ("sa")
//
// Passwords are stored like every password of the store: Base64 of their
// UTF-8 text.  Missing passwords and logins are empty unless noted.
struct InstallationDefaults
{
    QString host;
    QString server;
    QString login;
    QString password;
    QString ketraLogin;
    QString ketraPassword;
    QString archiveServer;
    QString archiveLogin;
    QString archivePassword;

    static InstallationDefaults read(const QSettings &store);
};
