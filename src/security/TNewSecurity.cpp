/*
 * Makes the login dialog's decisions against the `users` table. Each attempt reopens the
 * connection and looks up the user. It counts failures both in the dialog and in the row, locks
 * the account after repeated failures, and asks for a password change when the expiry is missing
 * or past. An accepted password is remembered only as a pending user id, which completeLogin and
 * changePassword use. completeLogin then reads the permissions for programName and copies the
 * account into the fields. LogFull instead sets up a batch session that passes every Permit check
 * except "Tylko stypendia".
 */
#include "security/TNewSecurity.h"

#include "core/AppPaths.h"
#include "core/DBConnect.h"
#include "core/Database.h"
#include "core/MainDatabase.h"
#include "core/SqlQuery.h"
#include "security/MailAddress.h"
#include "security/PasswordHash.h"
#include "security/PasswordRules.h"
#include "security/UsersTable.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace {
// Dialog failures at which the outcome turns from TryAgain to Refused.
constexpr int allowedAttempts = 3;
// The stored failures after which the next one locks the account.
constexpr int failuresBeforeLock = 2;

const QString accessCaption = QStringLiteral("Brak dostępu");
const QString wrongLoginText = QStringLiteral("Zła nazwa użytkownika lub hasło.");
const QString onlyScholarships = QStringLiteral("Tylko stypendia");

UserMessage remainingAttempts(int remaining)
{
    return {wrongLoginText + QStringLiteral(" Pozostało Ci ") + QString::number(remaining) + QStringLiteral(" prób."),
            accessCaption, UserMessage::Icon::Warning};
}

UserMessage passwordExpired()
{
    return {QStringLiteral("Twoje hasło wygasło. Wymagana jest jego zmiania.\n"
                           "Wprowadź najpierw swoje stare hasło, a następnie nowe.\n"
                           "Minimalna długość hasła to 7 znaków.\n"
                           "Hasło musi zawierać litery i cyfry."),
            QStringLiteral("Zmiana hasła"), UserMessage::Icon::Error};
}

UserMessage passwordChangeError(const QString &text)
{
    return {text, QStringLiteral("Zmiana hasła"), UserMessage::Icon::Error};
}
} // namespace

TNewSecurity::ConnectionOpener TNewSecurity::mainDatabase()
{
    return [] { return MainDatabase::open(TDBTarrow()); };
}

QString TNewSecurity::programName()
{
    return QStringLiteral("Orvenda");
}

TNewSecurity::TNewSecurity(ConnectionOpener opener, bool load, SecuritySettings settings)
    : m_opener(std::move(opener))
    , m_settings(std::move(settings))
{
    removeLeftoverFiles();
    if (load)
        connection();
}

TNewSecurity::~TNewSecurity()
{
    removeLeftoverFiles();
}

void TNewSecurity::removeLeftoverFiles()
{
    const QDir folder(AppPaths::temporaryFolder());
    for (const char *name : {"db", "db2", "db3", "db4", "db5", "dba"})
        QFile::remove(folder.filePath(QLatin1Char('A') + QLatin1String(name) + QLatin1String(".db")));
}

Database &TNewSecurity::connection()
{
    // Opens lazily; attempt always replaces the connection with a fresh one.
    if (!m_adoc)
        m_adoc = m_opener();
    return *m_adoc;
}

bool TNewSecurity::servicePasswordAccepted(const QString &password) const
{
    // The two emptiness checks keep an unset service password, or an empty typed one, from ever
    // being accepted.
    return !m_settings.servicePasswordHash.isEmpty() && !password.isEmpty()
        && PasswordHash::of(password) == m_settings.servicePasswordHash;
}

LoginOutcome TNewSecurity::attempt(const QString &user, const QString &password)
{
    // Clears any earlier acceptance and closes the old connection before opening a new one, so a
    // previous attempt leaves no pending user behind.
    m_pendingUser.reset();
    m_adoc.reset();
    m_adoc = m_opener();

    if (user.isEmpty())
        return unknownUser(user);
    UsersTable users(*m_adoc);
    const QList<UserAccount> found = users.findByName(user);
    if (found.isEmpty())
        return unknownUser(user);

    UserAccount account = found.first();
    // Runs before the comparison, so a pending password in pass2 is the one checked. It becomes
    // permanent even if this attempt fails.
    users.promotePendingPassword(account);
    // The account's own hash or the service password admits the user. A miss with both counts
    // against the account.
    if (PasswordHash::of(password) != account.pass && !servicePasswordAccepted(password))
        return failedAttempt(account);
    return passwordAccepted(account);
}

LoginOutcome TNewSecurity::failedAttempt(const UserAccount &account)
{
    // Worked values: stored 0 stores 1 and shows 2 remaining; stored 1 stores 2 and shows 1
    // remaining; stored 2 stores 3 and locks.
    const int stored = account.ile;
    // An account locked earlier keeps counting and stays locked; it is shown
    // the lock message rather than a negative number of attempts.
    const bool lock = stored >= failuresBeforeLock;
    UsersTable(connection()).storeFailedAttempt(account.idusera, stored + 1, lock);
    // The dialog count follows the row instead of being incremented, so stored 2 gives 3 and the
    // outcome is Refused.
    m_attempts = stored + 1;
    m_lastFailureKnownUser = true;
    const UserMessage message =
        lock ? UserMessage{QStringLiteral("Twoje konto zostało zablokowane."), QStringLiteral("Blokada"),
                           UserMessage::Icon::Error}
             : remainingAttempts(failuresBeforeLock - stored);
    return {m_attempts >= allowedAttempts ? LoginOutcome::Step::Refused : LoginOutcome::Step::TryAgain, message};
}

LoginOutcome TNewSecurity::unknownUser(const QString &user)
{
    // Example: after two failures on a known account (m_attempts 2), an unknown name restarts the
    // count at 1 and shows 2 remaining. An empty name only increments the count and shows the
    // plain message.
    ++m_attempts;
    UserMessage message{wrongLoginText, accessCaption, UserMessage::Icon::Warning};
    if (!user.isEmpty()) {
        if (m_lastFailureKnownUser)
            m_attempts = 1;
        message = remainingAttempts(allowedAttempts - m_attempts);
    }
    m_lastFailureKnownUser = false;
    return {m_attempts >= allowedAttempts ? LoginOutcome::Step::Refused : LoginOutcome::Step::TryAgain, message};
}

LoginOutcome TNewSecurity::passwordAccepted(const UserAccount &account)
{
    // The lock is checked only after the password matched. A locked account with a wrong password
    // goes through failedAttempt instead.
    if (account.blokada)
        return {LoginOutcome::Step::Refused,
                {QStringLiteral("Twoje konto jest zablokowane."), QStringLiteral("Blokada"), UserMessage::Icon::Error}};
    // Set before the expiry check, so completeLogin can finish the login once a required change is
    // stored.
    m_pendingUser = account.idusera;
    // An account without an expiry date has never chosen its own password.
    if (!account.wygasa.isValid() || QDateTime::currentDateTime() >= account.wygasa)
        return {LoginOutcome::Step::ChangePassword, passwordExpired()};
    return completeLogin();
}

LoginOutcome TNewSecurity::completeLogin()
{
    if (!m_pendingUser)
        throw std::logic_error("completeLogin without an accepted password");
    UsersTable users(connection());
    const std::optional<UserAccount> account = users.findById(*m_pendingUser);
    // Cleared at once, so each accepted password completes at most one login and a second call
    // throws.
    m_pendingUser.reset();
    if (!account)
        return {LoginOutcome::Step::Refused, {wrongLoginText, accessCaption, UserMessage::Icon::Warning}};

    m_idusera = account->idusera;
    // The batch flag is cleared before ReadPermissions, so Permit checks the real permission rows.
    m_full = false;
    ReadPermissions();
    // Without "Logowanie" the id and permissions are reset, so the object reports no user.
    if (!Permit(QStringLiteral("Logowanie"))) {
        m_idusera = 0;
        m_permissions.clear();
        return {LoginOutcome::Step::Refused,
                {QStringLiteral("Nie masz uprawnień do tej części systemu!"), QStringLiteral("Brak uprawnień"),
                 UserMessage::Icon::Warning}};
    }

    m_zalogowany = true;
    m_nazwaUsera = account->fullname;
    m_login = account->username;
    m_isAdmin = account->isAdmin;
    m_city = account->city;
    // Read before storeSuccessfulLogin, so this keeps the previous login time. That call also
    // resets the row's failure count to 0.
    m_lastLogin = account->lastLogin;
    m_dataWaznosci = account->wygasa;
    users.storeSuccessfulLogin(account->idusera, QDateTime::currentDateTime());
    m_mail = MailAddress::build(account->fullname, m_settings.removedNameFragment, m_settings.mailDomain);
    m_attempts = 0;
    m_lastFailureKnownUser = false;
    return {LoginOutcome::Step::LoggedIn, {}};
}

int TNewSecurity::currentUser() const
{
    // The pending user comes first, so a change forced during login applies to the account logging
    // in, not to an earlier one.
    if (m_pendingUser)
        return *m_pendingUser;
    if (m_idusera > 0)
        return m_idusera;
    throw std::logic_error("password change without a user");
}

UserMessage TNewSecurity::changePassword(const QString &oldPassword, const QString &newPassword,
                                         const QString &repeated)
{
    UsersTable users(connection());
    // A vanished row is reported as a wrong old password.
    std::optional<UserAccount> account = users.findById(currentUser());
    if (!account)
        return passwordChangeError(PasswordRules::wrongOldPasswordText());
    users.promotePendingPassword(*account);
    if (PasswordHash::of(oldPassword) != account->pass)
        return passwordChangeError(PasswordRules::wrongOldPasswordText());
    // Passing the old password as `previous` makes reusing it fail the requirements.
    const QString problem = PasswordRules::newPasswordProblem(newPassword, repeated, oldPassword);
    if (!problem.isEmpty())
        return passwordChangeError(problem);

    const QDateTime expiry = QDateTime::currentDateTime().addSecs(PasswordRules::validitySeconds);
    users.storePassword(account->idusera, PasswordHash::of(newPassword), expiry);
    // The stored expiry is updated only when the changed account is the one logged in.
    if (m_idusera == account->idusera)
        m_dataWaznosci = expiry;
    return {};
}

void TNewSecurity::ReadPermissions()
{
    m_permissions.clear();
    // No user id (for example the batch run) leaves the list empty.
    if (m_idusera <= 0)
        return;
    // If no row of `programs` has programName, the subquery yields null, nothing matches and the
    // list stays empty.
    SqlQuery query = connection().prepare(QStringLiteral(
        "select Permission.*, PermissionNames.pername from Permission "
        "inner join PermissionNames on PermissionNames.idpername = Permission.idpername "
        "where iduser = :idu and idprog = (select idprog from programs where progname = :prog)"));
    query.bind(QStringLiteral("idu"), m_idusera);
    query.bind(QStringLiteral("prog"), programName());
    query.execute();
    while (query.next())
        m_permissions.append(query.text(QStringLiteral("pername")));
}

bool TNewSecurity::Permit(const QString &permission) const
{
    // The batch run has every right, but is no scholarship-only user.
    if (m_full)
        return permission != onlyScholarships;
    // The name must match exactly, including case.
    return m_permissions.contains(permission, Qt::CaseSensitive);
}

void TNewSecurity::assign(const TNewSecurity &other)
{
    // A not-logged-in source leaves this object unchanged. Permissions are reread through this
    // object's own connection for the copied id.
    if (!other.m_zalogowany)
        return;
    m_nazwaUsera = other.m_nazwaUsera;
    m_lastLogin = other.m_lastLogin;
    m_dataWaznosci = other.m_dataWaznosci;
    m_isAdmin = other.m_isAdmin;
    m_login = other.m_login;
    m_mail = other.m_mail;
    m_idusera = other.m_idusera;
    ReadPermissions();
}

void TNewSecurity::LogFull()
{
    m_full = true;
    m_zalogowany = true;
    m_lastLogin = QDateTime::currentDateTime();
    // Sets the expiry one day before the login time.
    m_dataWaznosci = m_lastLogin.addSecs(-24 * 3600);
    m_isAdmin = true;
    m_login = m_settings.batchLogin;
    m_mail = m_settings.batchMail;
    m_nazwaUsera = m_settings.batchName;
    // The batch user is no row of `users`: it has no permission rows.
    m_idusera = 0;
    m_permissions.clear();
}
