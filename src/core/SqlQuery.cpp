/*
 * Wraps QSqlQuery so that bound values are converted for the connection's engine and every failure
 * becomes a DatabaseError carrying the statement. Each query reports to its Database, under its
 * id, when a select's result opens and when it closes, and execute asks the database to check for
 * open results first. Moves hand the open result over, so only one object ever reports its close.
 */
#include "core/SqlQuery.h"

#include "core/Database.h"
#include "core/DatabaseError.h"

#include <QSqlError>
#include <QSqlRecord>

#include <utility>

namespace {
// Prefers the server's message and falls back to the driver's when the server gave none.
QString errorText(const QSqlError &error)
{
    const QString text = error.databaseText().trimmed();
    return text.isEmpty() ? error.driverText().trimmed() : text;
}
} // namespace

SqlQuery::SqlQuery(QSqlQuery query, Database &database, quint64 id, QString statement)
    : m_query(std::move(query))
    , m_database(&database)
    , m_id(id)
    , m_statement(std::move(statement))
{
}

SqlQuery::~SqlQuery()
{
    // Reports an unread result as closed, so the connection is not left counted as busy.
    closeResult();
}

SqlQuery::SqlQuery(SqlQuery &&other) noexcept
    : m_query(std::move(other.m_query))
    , m_record(std::move(other.m_record))
    , m_database(other.m_database)
    , m_id(std::exchange(other.m_id, 0))
    , m_resultOpen(std::exchange(other.m_resultOpen, false))
    , m_statement(std::move(other.m_statement))
{
}

SqlQuery &SqlQuery::operator=(SqlQuery &&other) noexcept
{
    if (this != &other) {
        // Closes this object's own open result before it takes over the other's.
        closeResult();
        m_query = std::move(other.m_query);
        m_record = std::move(other.m_record);
        m_database = other.m_database;
        m_id = std::exchange(other.m_id, 0);
        m_resultOpen = std::exchange(other.m_resultOpen, false);
        m_statement = std::move(other.m_statement);
    }
    return *this;
}

void SqlQuery::closeResult() noexcept
{
    if (!m_resultOpen)
        return;
    m_resultOpen = false;
    m_database->resultClosed(m_id);
}

SqlQuery &SqlQuery::bind(const QString &name, const QVariant &value)
{
    // Accepts both "id" and ":id"; either binds ":id".
    const QString placeholder = name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name;
    m_query.bindValue(placeholder, SqlValue::toEngine(value, m_database->engine()));
    return *this;
}

SqlQuery &SqlQuery::bindAll(const QVariantHash &parameters)
{
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        bind(it.key(), it.value());
    return *this;
}

void SqlQuery::execute()
{
    // Running again first closes the previous result.
    closeResult();
    m_database->checkNoOpenResult(m_id, m_statement);
    if (!m_query.exec())
        throw DatabaseError(errorText(m_query.lastError()), m_statement);
    // The record is refreshed on every run, so columnIndex looks names up in the columns of this
    // execution.
    m_record = m_query.record();
    // Only selects leave rows to read; other statements never count as open.
    if (m_query.isSelect()) {
        m_resultOpen = true;
        m_database->resultOpened(m_id, m_statement);
    }
}

bool SqlQuery::next()
{
    if (m_query.next())
        return true;
    const QSqlError failure = m_query.lastError();
    closeResult();
    // A result that breaks off is an error, never its end: the rows read so
    // far would be taken for all there are.
    if (failure.type() != QSqlError::NoError) {
        // Releases the broken result before throwing, so the connection is not left holding it.
        m_query.finish();
        throw DatabaseError(errorText(failure), m_statement);
    }
    return false;
}

void SqlQuery::finish()
{
    m_query.finish();
    closeResult();
}

QVariant SqlQuery::value(int column) const
{
    return m_query.value(column);
}

QVariant SqlQuery::value(const QString &column) const
{
    return m_query.value(columnIndex(column));
}

bool SqlQuery::isNull(const QString &column) const
{
    return m_query.isNull(columnIndex(column));
}

int SqlQuery::columnCount() const
{
    return m_record.count();
}

QString SqlQuery::columnName(int column) const
{
    return m_record.fieldName(column);
}

int SqlQuery::columnIndex(const QString &column) const
{
    const int index = m_record.indexOf(column);
    // Throws instead of passing -1 on, so a mistyped column name fails loudly instead of reading
    // an invalid value.
    if (index < 0)
        throw DatabaseError(QStringLiteral("Brak kolumny %1 w wyniku zapytania.").arg(column), m_statement);
    return index;
}
