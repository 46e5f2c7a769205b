#pragma once

#include "core/ErrorLog.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Database;
class StudentRegister;
class TNewSecurity;
class TObiekty;

// The data module: the program's connections, the logged-in user, the
// catalogue, the student register with its current student and the error log. One
// instance lives from the login to the end of the program. Each subsystem
// keeps its own queries in its own classes.
class TdaneDB
{
public:
    using SplashStep = std::function<void(const QString &text)>;
    using DatabaseOpener = std::function<std::unique_ptr<Database>()>;

    // Opens the main database of the workstation's settings, repairs old rows
    // and opens the register, announcing each step. Throws DatabaseError when
    // the main database cannot be opened.
    explicit TdaneDB(const SplashStep &splashStep = {}, const QDate &today = QDate::currentDate());
    // The same on the database the opener opens (orvenda-batch --db); the
    // security object opens its own connection with it too.
    TdaneDB(const DatabaseOpener &openMain, const SplashStep &splashStep, const QDate &today);
    ~TdaneDB();
    TdaneDB(const TdaneDB &) = delete;
    TdaneDB &operator=(const TdaneDB &) = delete;

    // The main database.
    Database &adoc() { return *m_adoc; }
    // The web database; opened on first use.
    Database &adocw();

    StudentRegister &studenci() { return *m_register; }
    TNewSecurity &security() { return *m_security; }
    TObiekty &Obiekty() { return *m_obiekty; }

    // Takes over the user the login dialog logged in.
    void assign(const TNewSecurity &login);
    // The unattended batch run: every permission, as the batch user.
    void LogFull();

    void SaveErrorLog(const QString &message, const QString &errorClass) { m_errorLog->SaveErrorLog(message, errorClass); }
    ErrorLog &errorLog() { return *m_errorLog; }

    // The start-up repairs of old rows that failed (already in errorLog), for
    // the user to see once after the login.
    const QStringList &startupRepairFailures() const { return m_startupRepairFailures; }

    // Who pays for a student, for the account page: the payer's name, address
    // and tax number, or the student's own name and registered address.
    QString PayerText(int studentId);

private:
    void userChanged();

    std::unique_ptr<TNewSecurity> m_security;
    std::unique_ptr<Database> m_adoc;
    std::unique_ptr<Database> m_adocw;
    std::unique_ptr<ErrorLog> m_errorLog;
    std::unique_ptr<TObiekty> m_obiekty;
    std::unique_ptr<StudentRegister> m_register;
    QStringList m_startupRepairFailures;
};
