#pragma once

#include "security/LoginOutcome.h"
#include "security/SecuritySettings.h"
#include "security/UserMessage.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class Database;
struct UserAccount;

// The logged-in user: who it is, what it may do, and the login itself. The
// windows collect the input and show the messages; every decision is made
// here. The typed password is used for the attempt and never kept.
class TNewSecurity
{
public:
    using ConnectionOpener = std::function<std::unique_ptr<Database>()>;

    // The main database as the workstation's settings name it.
    static ConnectionOpener mainDatabase();
    // The program whose permissions are read.
    static QString programName();

    // Removes leftover temporary files; with `load` the connection is opened
    // at once, otherwise on first use.
    explicit TNewSecurity(ConnectionOpener opener, bool load = false,
                          SecuritySettings settings = SecuritySettings::read());
    ~TNewSecurity();
    TNewSecurity(const TNewSecurity &) = delete;
    TNewSecurity &operator=(const TNewSecurity &) = delete;

    // The files "Adb.db", "Adb2.db" … "Adba.db" in the temporary folder.
    static void removeLeftoverFiles();

    // One press of OK in the login dialog. Reopens the connection, reads the
    // one user of that name and counts the attempt.
    LoginOutcome attempt(const QString &user, const QString &password);
    // Finishes a login whose password was accepted (after a required change).
    LoginOutcome completeLogin();
    // The failed attempts of this login dialog so far.
    int attempts() const { return m_attempts; }

    // Changes the password of the user logging in or logged in. An empty
    // message when the new password is stored.
    UserMessage changePassword(const QString &oldPassword, const QString &newPassword,
                               const QString &repeated);

    bool Permit(const QString &permission) const;
    void ReadPermissions();
    // Takes over the logged-in user of another object.
    void assign(const TNewSecurity &other);
    // The unattended batch run: every permission.
    void LogFull();

    bool zalogowany() const { return m_zalogowany; }
    bool full() const { return m_full; }
    bool isAdmin() const { return m_isAdmin; }
    int idusera() const { return m_idusera; }
    const QString &NazwaUsera() const { return m_nazwaUsera; }
    const QString &login() const { return m_login; }
    const QString &mail() const { return m_mail; }
    const QString &city() const { return m_city; }
    const QDateTime &LastLogin() const { return m_lastLogin; }
    const QDateTime &DataWaznosci() const { return m_dataWaznosci; }

    // The connection of this object, opened on first use.
    Database &connection();

private:
    bool servicePasswordAccepted(const QString &password) const;
    LoginOutcome failedAttempt(const UserAccount &account);
    LoginOutcome unknownUser(const QString &user);
    LoginOutcome passwordAccepted(const UserAccount &account);
    int currentUser() const;

    ConnectionOpener m_opener;
    SecuritySettings m_settings;
    std::unique_ptr<Database> m_adoc;
    QStringList m_permissions;

    bool m_full = false;
    bool m_zalogowany = false;
    bool m_isAdmin = false;
    int m_idusera = 0;
    QString m_nazwaUsera;
    QString m_login;
    QString m_mail;
    QString m_city;
    QDateTime m_lastLogin;
    QDateTime m_dataWaznosci;

    int m_attempts = 0;
    bool m_lastFailureKnownUser = false;
    std::optional<int> m_pendingUser;
};
