#include "core/SqlQuery.h"

#include "core/DatabaseError.h"

#include <QSqlError>
#include <QSqlRecord>

namespace {
QString errorText(const QSqlError &error)
{
    const QString text = error.databaseText().trimmed();
    return text.isEmpty() ? error.driverText().trimmed() : text;
}
} // namespace

SqlQuery::SqlQuery(QSqlQuery query, SqlValue::Engine engine, QString statement)
    : m_query(std::move(query))
    , m_engine(engine)
    , m_statement(std::move(statement))
{
}

SqlQuery &SqlQuery::bind(const QString &name, const QVariant &value)
{
    const QString placeholder = name.startsWith(QLatin1Char(':')) ? name : QLatin1Char(':') + name;
    m_query.bindValue(placeholder, SqlValue::toEngine(value, m_engine));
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
    if (!m_query.exec())
        throw DatabaseError(errorText(m_query.lastError()), m_statement);
    m_record = m_query.record();
}

bool SqlQuery::next()
{
    return m_query.next();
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
    if (index < 0)
        throw DatabaseError(QStringLiteral("Brak kolumny %1 w wyniku zapytania.").arg(column), m_statement);
    return index;
}
