/*
 * Maps rows of `users` to UserAccount values and applies the login's updates through
 * named-parameter statements on a borrowed Database. Every lookup starts from the same column list
 * and goes through read. Each write changes the single row selected by idusera. Only a reference
 * to the Database is kept, so it must outlive this object.
 */
#include "security/UsersTable.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

namespace {
// The shared select gives every lookup the same fields. findByName and findById only append their
// where clause.
const QString columns = QStringLiteral(
    "select idusera, username, pass, pass2, ile, blokada, wygasa, fullname, isAdmin, city, "
    "LastLogin, phone, canreset from users");
}

UsersTable::UsersTable(Database &database)
    : m_database(database)
{
}

QList<UserAccount> UsersTable::read(const QString &sql, const QVariantHash &parameters)
{
    SqlQuery query = m_database.prepare(sql);
    query.bindAll(parameters);
    query.execute();
    QList<UserAccount> accounts;
    while (query.next()) {
        UserAccount account;
        account.idusera = query.toInt("idusera");
        account.username = query.text("username");
        account.pass = query.text("pass");
        account.pass2 = query.text("pass2");
        account.ile = query.toInt("ile");
        account.blokada = query.toBool("blokada");
        account.wygasa = query.dateTime("wygasa");
        account.fullname = query.text("fullname");
        account.isAdmin = query.toBool("isAdmin");
        account.city = query.text("city");
        account.lastLogin = query.dateTime("LastLogin");
        account.phone = query.text("phone");
        // A null canreset counts as allowed, which matches the struct's default of true.
        account.canReset = query.isNull("canreset") || query.toBool("canreset");
        accounts.append(account);
    }
    return accounts;
}

QList<UserAccount> UsersTable::findByName(const QString &username)
{
    // Sorting by id means that when a name is duplicated, attempt, which takes the first row, uses
    // the lowest id.
    return read(columns + QStringLiteral(" where username = :username order by idusera"),
                {{QStringLiteral("username"), username}});
}

std::optional<UserAccount> UsersTable::findById(int idusera)
{
    const QList<UserAccount> accounts =
        read(columns + QStringLiteral(" where idusera = :id"), {{QStringLiteral("id"), idusera}});
    if (accounts.isEmpty())
        return std::nullopt;
    return accounts.first();
}

void UsersTable::promotePendingPassword(UserAccount &account)
{
    // Without a pending password nothing is written.
    if (account.pass2.isEmpty())
        return;
    // The row is written before the in-memory copy changes. The caller's copy then matches the
    // row: pass holds the promoted hash and pass2 is empty.
    m_database.execute(QStringLiteral("update users set pass = :pass, pass2 = null where idusera = :id"),
                       {{QStringLiteral("pass"), account.pass2}, {QStringLiteral("id"), account.idusera}});
    account.pass = account.pass2;
    account.pass2.clear();
}

void UsersTable::storeFailedAttempt(int idusera, int attempts, bool lock)
{
    // lock 1 sets blokada, while lock 0 keeps the current value, so storing a count never unlocks.
    // storeFailedAttempt(5, 3, true) gives ile 3 and blokada 1 for id 5.
    m_database.execute(
        QStringLiteral("update users set ile = :ile, blokada = case when :lock = 1 then 1 else blokada end "
                       "where idusera = :id"),
        {{QStringLiteral("ile"), attempts}, {QStringLiteral("lock"), lock ? 1 : 0}, {QStringLiteral("id"), idusera}});
}

void UsersTable::storeSuccessfulLogin(int idusera, const QDateTime &at)
{
    // Clears the failure count but leaves blokada as it is.
    m_database.execute(QStringLiteral("update users set ile = 0, LastLogin = :at where idusera = :id"),
                       {{QStringLiteral("at"), at}, {QStringLiteral("id"), idusera}});
}

void UsersTable::storePassword(int idusera, const QString &hash, const QDateTime &expiry)
{
    // Unlike storeReset, this leaves pass2, ile and blokada untouched.
    m_database.execute(QStringLiteral("update users set pass = :pass, wygasa = :expiry where idusera = :id"),
                       {{QStringLiteral("pass"), hash}, {QStringLiteral("expiry"), expiry},
                        {QStringLiteral("id"), idusera}});
}

void UsersTable::storeReset(int idusera, const QString &hash, const QDateTime &expiry)
{
    m_database.execute(
        QStringLiteral("update users set pass = :pass, pass2 = null, wygasa = :expiry, blokada = 0, ile = 0 "
                       "where idusera = :id"),
        {{QStringLiteral("pass"), hash}, {QStringLiteral("expiry"), expiry}, {QStringLiteral("id"), idusera}});
}
