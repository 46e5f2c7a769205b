#pragma once

#include <QDateTime>
#include <QString>

// One row of `users` as the login reads it.
struct UserAccount
{
    int idusera = 0;
    QString username;
    QString pass;
    QString pass2;
    int ile = 0;
    bool blokada = false;
    QDateTime wygasa;
    QString fullname;
    bool isAdmin = false;
    QString city;
    QDateTime lastLogin;
    QString phone;
    bool canReset = true;
};
