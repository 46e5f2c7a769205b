#pragma once

#include "core/SqlValue.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

class SqlQuery;

// One connection to the program's database, on either engine. SQL is written
// in the server's dialect with :name placeholders; on the embedded engine it
// is translated once per statement text.
//
// The server serves one statement's results at a time on a connection, so the
// connection keeps count of the queries whose rows have not all been read:
// running another statement while one is open is a programming error that
// the embedded engine would hide. It throws (the default, and always in the
// tests) or, in the installed programs, is reported and let through.
class Database
{
public:
    using Engine = SqlValue::Engine;

    enum class OpenResultPolicy { Throw, Report };
    // For every connection of the process.
    static void setOpenResultPolicy(OpenResultPolicy policy);
    // Under Report: receives the text of each violation once no result is
    // open any more, so that it can write it to the database (errorLog).
    void setOpenResultReporter(std::function<void(const QString &text)> reporter)
    {
        m_openResultReporter = std::move(reporter);
    }

    // Opens (creating when missing) an embedded database file with shared
    // access for several processes: WAL journal and a busy timeout.
    static std::unique_ptr<Database> openSqlite(const QString &filePath);
    // Opens a Microsoft SQL Server database through ODBC.
    static std::unique_ptr<Database> openOdbc(const QString &odbcConnectionString);

    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    Engine engine() const { return m_engine; }
    QString connectionName() const { return m_connectionName; }
    QSqlDatabase connection() const;

    // A prepared statement. Preparing the same text again is cheap.
    SqlQuery prepare(const QString &sql);
    // Runs a statement that returns no rows; the number of rows affected.
    int execute(const QString &sql, const QVariantHash &parameters = {});
    // Runs an insert and returns the identity it created in this session.
    qint64 insertReturningId(const QString &sql, const QVariantHash &parameters = {});
    // Runs a statement written for this engine as it stands (schema set-up).
    void executeNative(const QString &statement);
    // The first column of the first row, or a null QVariant without rows.
    QVariant scalar(const QString &sql, const QVariantHash &parameters = {});

    void beginTransaction();
    void commit();
    void rollback();

    // The statement text the engine runs for a statement written for the server.
    // Every such statement passes here, so here it goes to the statement log
    // (ORVENDA_SQL_LOG); statements run through executeNative() do not.
    QString dialectText(const QString &sql);

private:
    friend class SqlQuery;

    Database(Engine engine, QString connectionName);

    // Throws or reports when a query other than `queryId` still has rows.
    void checkNoOpenResult(quint64 queryId, const QString &statement);
    void resultOpened(quint64 queryId, const QString &statement);
    void resultClosed(quint64 queryId) noexcept;

    Engine m_engine;
    QString m_connectionName;
    QHash<QString, QString> m_dialectCache;
    quint64 m_lastQueryId = 0;
    QList<std::pair<quint64, QString>> m_openResults;
    QStringList m_unreportedViolations;
    std::function<void(const QString &)> m_openResultReporter;
};

// Commits on commit(), rolls back when left without it (an exception on the way).
class Transaction
{
public:
    explicit Transaction(Database &database);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();

private:
    Database &m_database;
    bool m_open = true;
};
