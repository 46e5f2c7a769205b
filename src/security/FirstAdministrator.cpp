/*
 * Decides whether a fresh embedded database needs its first user, and creates that user. needed()
 * is true only for SQLite with an empty users table. create() checks the login, the name and the
 * password first. It then inserts the user and one permission row for every permission name except
 * the restriction, inside one transaction that is committed after both inserts.
 */
#include "security/FirstAdministrator.h"

#include "core/Database.h"
#include "security/PasswordHash.h"
#include "security/PasswordRules.h"
#include "security/TNewSecurity.h"

#include <QDateTime>

namespace FirstAdministrator {

namespace {
const QString caption = QStringLiteral("Pierwszy administrator");
}

bool needed(Database &database)
{
    // On any other engine the answer is false, whatever its users table holds.
    return database.engine() == Database::Engine::SQLite
        && database.scalar(QStringLiteral("select count(*) from users")).toInt() == 0;
}

UserMessage create(Database &database, const QString &login, const QString &fullName,
                   const QString &password, const QString &repeated)
{
    if (login.trimmed().isEmpty() || fullName.trimmed().isEmpty())
        return {QStringLiteral("Podaj login oraz imię i nazwisko administratora."), caption,
                UserMessage::Icon::Error};
    // No current password is passed, since there is none yet for the new one to differ from.
    const QString problem = PasswordRules::newPasswordProblem(password, repeated, QString());
    if (!problem.isEmpty())
        return {problem, caption, UserMessage::Icon::Error};

    Transaction transaction(database);
    // The login and name are stored trimmed, but the password is hashed as typed. The counters ile
    // and blokada start at 0, isAdmin is 1, and the password expires validitySeconds from now.
    const qint64 id = database.insertReturningId(
        QStringLiteral("insert into users (username, pass, ile, blokada, wygasa, fullname, isAdmin) "
                       "values (:login, :pass, 0, 0, :expiry, :name, 1)"),
        {{QStringLiteral("login"), login.trimmed()},
         {QStringLiteral("pass"), PasswordHash::of(password)},
         {QStringLiteral("expiry"), QDateTime::currentDateTime().addSecs(PasswordRules::validitySeconds)},
         {QStringLiteral("name"), fullName.trimmed()}});
    // "Tylko stypendia" restricts a user rather than granting a right.
    database.execute(
        QStringLiteral("insert into Permission (iduser, idpername, idprog) "
                       "select :id, idpername, (select idprog from programs where progname = :prog) "
                       "from PermissionNames where pername <> :restriction"),
        {{QStringLiteral("id"), id},
         {QStringLiteral("prog"), TNewSecurity::programName()},
         {QStringLiteral("restriction"), QStringLiteral("Tylko stypendia")}});
    transaction.commit();
    return {};
}

} // namespace FirstAdministrator
