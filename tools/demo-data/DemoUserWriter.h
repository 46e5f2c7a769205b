#pragma once

#include <QDate>
#include <QList>
#include <QString>

class Database;

// The demo database's logins. Their passwords are published in the README, so
// every one of them has already expired: the first login must change it.
struct DemoUser
{
    QString login;
    QString password;
    QString fullName;
    bool admin = false;
    bool scholarshipsOnly = false;
};

namespace DemoUserWriter {

const QList<DemoUser> &users();
void write(Database &database, QDate today);

} // namespace DemoUserWriter
