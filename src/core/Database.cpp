/*
 * Wraps one Qt SQL connection, SQLite or ODBC, under a process-unique connection name that the
 * destructor closes and unregisters. Statements written in the server's dialect pass through
 * dialectText(), which logs them and, on SQLite, translates them once per text through a
 * per-connection cache. SqlQuery reports each result it opens and closes through resultOpened()
 * and resultClosed(). checkNoOpenResult() uses that list to throw, or to log and queue, when a
 * statement starts while another result is unread, and queued texts go to the reporter once the
 * list is empty. Transaction begins in its constructor and rolls back in its destructor unless
 * commit() succeeded.
 */
#include "core/Database.h"

#include "core/DatabaseError.h"
#include "core/FileLog.h"
#include "core/SqlQuery.h"
#include "core/SqlStatementLog.h"
#include "core/SqliteExtensions.h"
#include "core/TsqlTranslator.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

namespace {

// Shared by every connection in the process; atomic so it can be switched while other threads read
// it.
std::atomic<Database::OpenResultPolicy> openResultPolicy{Database::OpenResultPolicy::Throw};

QString newConnectionName()
{
    static QAtomicInt counter;
    // fetchAndAddRelaxed returns the previous value, so the names run "orvenda-1", "orvenda-2" and
    // so on, never repeating within the process.
    return QStringLiteral("orvenda-%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

QString errorText(const QSqlError &error)
{
    QString text = error.databaseText().trimmed();
    const QString driverText = error.driverText().trimmed();
    // The driver's text is the fallback when the database gives none.
    if (text.isEmpty())
        return driverText;
    return text;
}

} // namespace

Database::Database(Engine engine, QString connectionName)
    : m_engine(engine)
    , m_connectionName(std::move(connectionName))
{
}

Database::~Database()
{
    {
        // Inner scope: this handle must be destroyed before removeDatabase(), which Qt refuses to
        // do cleanly while a QSqlDatabase copy of the connection still exists.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

std::unique_ptr<Database> Database::openSqlite(const QString &filePath)
{
    const QString name = newConnectionName();
    // Owned before the connection is added, so a throw below runs the destructor and unregisters
    // the name again.
    std::unique_ptr<Database> database(new Database(Engine::SQLite, name));
    // SQLite creates a missing file but not a missing folder.
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(filePath);
    // A writer locked by another process is waited for up to 10000 ms before the statement fails
    // as busy.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    if (!db.open())
        throw DatabaseError(errorText(db.lastError()));
    if (!SqliteExtensions::registerOn(db))
        throw DatabaseError(QStringLiteral("Nie można przygotować połączenia z bazą %1.").arg(filePath));
    // WAL lets other processes read while one writes; NORMAL synchronisation is the usual
    // companion of WAL.
    database->executeNative(QStringLiteral("PRAGMA journal_mode=WAL"));
    database->executeNative(QStringLiteral("PRAGMA synchronous=NORMAL"));
    // Reading the file through memory mapping spares a copy of every page read.
    database->executeNative(QStringLiteral("PRAGMA mmap_size=268435456"));
    return database;
}

std::unique_ptr<Database> Database::openOdbc(const QString &odbcConnectionString)
{
    const QString name = newConnectionName();
    std::unique_ptr<Database> database(new Database(Engine::SQLServer, name));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
    // For QODBC the "database name" is the whole ODBC connection string.
    db.setDatabaseName(odbcConnectionString);
    if (!db.open())
        throw DatabaseError(errorText(db.lastError()));
    return database;
}

void Database::setOpenResultPolicy(OpenResultPolicy policy)
{
    openResultPolicy = policy;
}

void Database::checkNoOpenResult(quint64 queryId, const QString &statement)
{
    // Query ids start at 1, so callers passing 0 match no entry and any open result counts; a
    // query fetching its own rows is skipped.
    for (const auto &[openId, openStatement] : std::as_const(m_openResults)) {
        if (openId == queryId)
            continue;
        const QString text = QStringLiteral("Polecenie uruchomione, gdy połączenie ma jeszcze nieodczytany wynik "
                                            "innego polecenia. Otwarty wynik: %1 Nowe polecenie: %2")
                                 .arg(openStatement.simplified(), statement.simplified());
        if (openResultPolicy == OpenResultPolicy::Throw)
            throw DatabaseError(text, statement);
        // Report policy: only the first violating entry is logged and queued, then the statement
        // is let through.
        try {
            FileLog::write(text);
        } catch (const std::exception &) {
            // errorLog still gets it once the open result is closed
        }
        // Held back, because the reporter writes to the database and doing that now would be
        // another statement run over an open result.
        m_unreportedViolations.append(text);
        return;
    }
}

void Database::resultOpened(quint64 queryId, const QString &statement)
{
    m_openResults.append({queryId, statement});
}

void Database::resultClosed(quint64 queryId) noexcept
{
    // Texts are delivered only when no result is open and a reporter is set; otherwise they stay
    // queued for a later close.
    m_openResults.removeIf([queryId](const auto &open) { return open.first == queryId; });
    if (!m_openResults.isEmpty() || m_unreportedViolations.isEmpty() || !m_openResultReporter)
        return;
    // The queue is emptied before the reporter runs, so statements the reporter itself runs cannot
    // deliver the same texts twice.
    const QStringList violations = std::exchange(m_unreportedViolations, {});
    for (const QString &text : violations)
        m_openResultReporter(text);
}

QSqlDatabase Database::connection() const
{
    // false: the handle is looked up without reopening a closed connection.
    return QSqlDatabase::database(m_connectionName, false);
}

QString Database::dialectText(const QString &sql)
{
    if (SqlStatementLog *log = SqlStatementLog::ofProcess())
        log->record(sql);
    if (m_engine == Engine::SQLServer)
        return sql;
    // Keyed by the server-dialect text, so a repeated statement is translated once per connection.
    auto cached = m_dialectCache.constFind(sql);
    if (cached != m_dialectCache.constEnd())
        return *cached;
    const QString translated = TsqlTranslator::toSqlite(sql);
    m_dialectCache.insert(sql, translated);
    return translated;
}

SqlQuery Database::prepare(const QString &sql)
{
    const QString text = dialectText(sql);
    QSqlQuery query(connection());
    // Forward-only: rows are read once in order, which the server's one-result-at-a-time rule also
    // requires.
    query.setForwardOnly(true);
    if (!query.prepare(text))
        throw DatabaseError(errorText(query.lastError()), sql);
    // The id counts up per connection from 1; the untranslated text goes along for error messages.
    return SqlQuery(std::move(query), *this, ++m_lastQueryId, sql);
}

int Database::execute(const QString &sql, const QVariantHash &parameters)
{
    // An empty translation marks a statement SQLite skips, reported as 0 rows; the translation is
    // cached, so prepare() below does not repeat the work.
    if (m_engine == Engine::SQLite && dialectText(sql).isEmpty())
        return 0; // a statement the embedded engine has no need of (column widening)
    SqlQuery query = prepare(sql);
    query.bindAll(parameters);
    query.execute();
    return query.rowsAffected();
}

qint64 Database::insertReturningId(const QString &sql, const QVariantHash &parameters)
{
    if (m_engine == Engine::SQLite) {
        SqlQuery query = prepare(sql);
        query.bindAll(parameters);
        query.execute();
        const QVariant id = query.lastInsertId();
        if (!id.isValid())
            throw DatabaseError(QStringLiteral("Nie można odczytać identyfikatora nowego wiersza."), sql);
        return id.toLongLong();
    }
    // SCOPE_IDENTITY() answers for this session's own insert only, so another
    // workstation's insert into the same table cannot change the id read back.
    SqlQuery query = prepare(QStringLiteral("SET NOCOUNT ON; ") + sql
                             + QStringLiteral("; SELECT CAST(SCOPE_IDENTITY() AS bigint)"));
    query.bindAll(parameters);
    query.execute();
    // The batch can yield several result sets; the first one whose first row holds a non-null
    // value carries the identity.
    do {
        if (query.next() && !query.isNull(0))
            return query.toInt64(0);
    } while (query.nextResult());
    throw DatabaseError(QStringLiteral("Nie można odczytać identyfikatora nowego wiersza."), sql);
}

void Database::executeNative(const QString &statement)
{
    // Not translated or logged, but still checked as a statement not belonging to any open result
    // (id 0).
    checkNoOpenResult(0, statement);
    QSqlQuery query(connection());
    if (!query.exec(statement))
        throw DatabaseError(errorText(query.lastError()), statement);
}

QVariant Database::scalar(const QString &sql, const QVariantHash &parameters)
{
    SqlQuery query = prepare(sql);
    query.bindAll(parameters);
    query.execute();
    // Only the first row is read; no row gives an invalid QVariant.
    return query.next() ? query.value(0) : QVariant();
}

void Database::beginTransaction()
{
    checkNoOpenResult(0, QStringLiteral("BEGIN TRANSACTION"));
    QSqlDatabase db = connection();
    if (!db.transaction())
        throw DatabaseError(errorText(db.lastError()));
}

void Database::commit()
{
    checkNoOpenResult(0, QStringLiteral("COMMIT"));
    QSqlDatabase db = connection();
    if (!db.commit())
        throw DatabaseError(errorText(db.lastError()));
}

void Database::rollback()
{
    // The outcome is ignored, so the Transaction destructor can call this without throwing.
    connection().rollback();
}

Transaction::Transaction(Database &database)
    : m_database(database)
{
    // If beginning throws, the object never exists, so no destructor runs a rollback for it.
    m_database.beginTransaction();
}

Transaction::~Transaction()
{
    if (m_open)
        m_database.rollback();
}

void Transaction::commit()
{
    m_database.commit();
    // Cleared only after a successful commit: a throwing commit leaves m_open set and the
    // destructor rolls back.
    m_open = false;
}
