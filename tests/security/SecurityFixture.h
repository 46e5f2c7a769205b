#pragma once

#include "support/TempHome.h"

#include "core/Database.h"
#include "security/SecuritySettings.h"
#include "security/TNewSecurity.h"

#include <QDateTime>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

// A new embedded database with users written by the test, and a security
// object working on its own connection to the same file.
class SecurityFixture : public ::testing::Test
{
protected:
    struct User
    {
        QString username = QStringLiteral("jkowal");
        QString password = QStringLiteral("Haslo123");
        QString pass2;
        QVariant ile;
        bool blokada = false;
        QDateTime wygasa = QDateTime::currentDateTime().addDays(10);
        QString fullname = QStringLiteral("Jan Kowalski");
        QString city = QStringLiteral("Lindora");
        QDateTime lastLogin = QDateTime(QDate(2024, 3, 1), QTime(8, 30));
        QString phone = QStringLiteral("600100200");
        QVariant canreset;
        QStringList permissions{QStringLiteral("Logowanie")};
    };

    SecurityFixture();

    int addUser(const User &user);
    TNewSecurity::ConnectionOpener opener() const;
    std::unique_ptr<TNewSecurity> security(const SecuritySettings &settings = {}) const;
    // A column of the user's row as stored now.
    QVariant stored(int idusera, const QString &column);

    TempHome home;
    QString file;
    std::unique_ptr<Database> db;
};
