#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class Database;
class ErrorLog;

// The repairs of old rows the program runs at every start, in this order.
// Rows that are deleted are written to errorLog first, so money rows never
// vanish without a trace; a repair that fails is logged, the start goes on and
// the failure is kept for the user to see once logged in.
class StartupRepairs
{
public:
    StartupRepairs(Database &database, ErrorLog &errorLog);

    // issuerName fills `ktowys` of documents that have none.
    void run(const QDate &today, const QString &issuerName);

    // The texts of the repairs that failed in the last run.
    const QStringList &failures() const { return m_failures; }

private:
    void fail(const QString &text);
    void repair(const QString &sql, const QVariantHash &parameters = {});
    // Writes each row the statement finds to errorLog; false when the rows
    // could not be read, and then they must not be deleted either.
    bool logRowsAbout(const QString &sql, const QString &what);
    void widenRefusalReason();

    Database &m_database;
    ErrorLog &m_errorLog;
    QStringList m_failures;
};
