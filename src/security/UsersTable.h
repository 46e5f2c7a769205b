#pragma once

#include "security/UserAccount.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class Database;

// Reads and writes single rows of `users`; only the row being worked on is
// ever read.
class UsersTable
{
public:
    explicit UsersTable(Database &database);

    // Every row with the login name (the server compares names without case).
    QList<UserAccount> findByName(const QString &username);
    std::optional<UserAccount> findById(int idusera);

    // A pending new password replaces the old one.
    void promotePendingPassword(UserAccount &account);
    void storeFailedAttempt(int idusera, int attempts, bool lock);
    void storeSuccessfulLogin(int idusera, const QDateTime &at);
    void storePassword(int idusera, const QString &hash, const QDateTime &expiry);
    // The account after a reset: the new password, a fresh expiry, unlocked,
    // no failed attempts and no pending password.
    void storeReset(int idusera, const QString &hash, const QDateTime &expiry);

private:
    QList<UserAccount> read(const QString &sql, const QVariantHash &parameters);

    Database &m_database;
};
