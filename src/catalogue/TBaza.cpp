/*
 * Caches the rows of one SELECT in memory and answers look-ups from that cache; every write goes
 * straight to the server and is followed by a full re-read. Query builds three indexes in one
 * pass: column positions by lower-case name, row positions by key, and row positions by exact name
 * plus parent. Subclasses read through Value and its typed helpers, using a row found by RowOfId,
 * RowOfName or Locate; a -1 from those yields a null value rather than an error. Update, Insert
 * and List each end with Query, so row numbers taken before them may point elsewhere afterwards.
 */
#include "catalogue/TBaza.h"

#include "core/Database.h"
#include "core/FileLog.h"
#include "core/SqlQuery.h"
#include "core/SqlValue.h"

#include <limits>
#include <stdexcept>

TBaza::TBaza(Database &database, QString sql, QString displayName, Table table)
    : m_database(database)
    , m_sql(std::move(sql))
    , m_displayName(std::move(displayName))
    , m_table(std::move(table))
{
}

TBaza::~TBaza() = default;

void TBaza::Query()
{
    SqlQuery query = m_database.prepare(m_sql);
    query.execute();
    QHash<QString, int> columns;
    for (int i = 0; i < query.columnCount(); ++i)
        columns.insert(query.columnName(i).toLower(), i);
    // Each of these is -1 when the statement has no such column or the Table field is empty, and
    // the matching index is then not built.
    const int key = columns.value(m_table.keyColumn.toLower(), -1);
    const int name = columns.value(m_table.nameColumn.toLower(), -1);
    const int parent = columns.value(m_table.parentColumn.toLower(), -1);

    QList<QVariantList> rows;
    QHash<qint64, int> byId;
    QHash<QPair<QString, qint64>, int> byName;
    const int count = int(columns.size());
    while (query.next()) {
        QVariantList row;
        row.reserve(count);
        for (int i = 0; i < count; ++i)
            row.append(query.value(i));
        const int index = int(rows.size());
        // Null keys are not indexed, and when keys repeat the first row read keeps the entry.
        if (key >= 0 && !row.at(key).isNull() && !byId.contains(row.at(key).toLongLong()))
            byId.insert(row.at(key).toLongLong(), index);
        if (name >= 0) {
            // A row without a parent answers no search by parent.
            const qint64 parentId = parent < 0 ? 0
                                    : row.at(parent).isNull() ? std::numeric_limits<qint64>::min()
                                                              : row.at(parent).toLongLong();
            const QPair<QString, qint64> key{row.at(name).toString(), parentId};
            if (!byName.contains(key))
                byName.insert(key, index);
        }
        rows.append(std::move(row));
    }
    // The members are replaced only after the whole result has been read, so an exception from the
    // query leaves the previous cache as it was.
    m_columnByLowerName = std::move(columns);
    m_rows = std::move(rows);
    m_rowById = std::move(byId);
    m_rowByName = std::move(byName);
}

// Every character with a code up to the space (U+0020) counts as blank at either end. A leading
// tab and a trailing newline are removed, but a tab between words stays.
QString TBaza::Trim(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= u' ')
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= u' ')
        --end;
    return text.mid(begin, end - begin);
}

int TBaza::RowOfId(qint64 id) const
{
    return m_rowById.value(id, -1);
}

int TBaza::RowOfName(const QString &name, qint64 parentId) const
{
    return m_rowByName.value({name, parentId}, -1);
}

// Scans the cached rows in order, so each call costs a pass over the table, and an unknown column
// name throws before the scan starts. A wanted QString compares as text using textCase; any other
// wanted value compares as an integer and never matches a null cell.
int TBaza::Locate(const QList<QPair<QString, QVariant>> &keys, Qt::CaseSensitivity textCase) const
{
    QList<int> columns;
    for (const auto &key : keys)
        columns.append(ColumnIndex(key.first));
    for (int row = 0; row < m_rows.size(); ++row) {
        bool matches = true;
        for (int k = 0; k < keys.size() && matches; ++k) {
            const QVariant &cached = m_rows.at(row).at(columns.at(k));
            const QVariant &wanted = keys.at(k).second;
            if (wanted.metaType().id() == QMetaType::QString)
                matches = cached.toString().compare(wanted.toString(), textCase) == 0;
            else
                matches = !cached.isNull() && cached.toLongLong() == wanted.toLongLong();
        }
        if (matches)
            return row;
    }
    return -1;
}

QVariant TBaza::Value(int row, const QString &column) const
{
    // An out-of-range row, such as -1 from a failed look-up, returns a null QVariant without
    // checking the column. Text then gives an empty string and Int gives its whenMissing value.
    if (row < 0 || row >= m_rows.size())
        return {};
    return m_rows.at(row).at(ColumnIndex(column));
}

QString TBaza::Text(int row, const QString &column) const
{
    return Trim(Value(row, column).toString());
}

int TBaza::Int(int row, const QString &column, int whenMissing) const
{
    const QVariant value = Value(row, column);
    return value.isNull() ? whenMissing : value.toInt();
}

bool TBaza::Bool(int row, const QString &column) const
{
    return SqlValue::toBool(Value(row, column));
}

Money TBaza::MoneyOf(int row, const QString &column) const
{
    return SqlValue::toMoney(Value(row, column));
}

QDate TBaza::DateOf(int row, const QString &column) const
{
    return SqlValue::toDate(Value(row, column));
}

// Values are bound as :v0, :v1, … in list order, while the column names go into the statement text
// in brackets. With an uncached id no statement runs at all.
void TBaza::Update(qint64 id, const QList<QPair<QString, QVariant>> &columns)
{
    if (RowOfId(id) < 0)
        return;
    QStringList assignments;
    QVariantHash parameters{{QStringLiteral("id"), id}};
    for (int i = 0; i < columns.size(); ++i) {
        const QString parameter = QStringLiteral("v%1").arg(i);
        assignments.append(QStringLiteral("[%1]= :%2").arg(columns.at(i).first, parameter));
        parameters.insert(parameter, columns.at(i).second);
    }
    m_database.execute(QStringLiteral("update [%1] set %2 where [%3]= :id")
                           .arg(m_table.name, assignments.join(QStringLiteral(", ")), m_table.keyColumn),
                       parameters);
    Query();
}

// The id comes from the insert statement itself. The cache is re-read afterwards so that RowOfId
// finds the new row.
qint64 TBaza::Insert(const QList<QPair<QString, QVariant>> &columns)
{
    QStringList names;
    QStringList placeholders;
    QVariantHash parameters;
    for (int i = 0; i < columns.size(); ++i) {
        const QString parameter = QStringLiteral("v%1").arg(i);
        names.append(QStringLiteral("[%1]").arg(columns.at(i).first));
        placeholders.append(QLatin1Char(':') + parameter);
        parameters.insert(parameter, columns.at(i).second);
    }
    const qint64 id = m_database.insertReturningId(QStringLiteral("insert into [%1] (%2) values (%3)")
                                                       .arg(m_table.name, names.join(QStringLiteral(", ")),
                                                            placeholders.join(QStringLiteral(", "))),
                                                   parameters);
    Query();
    return id;
}

// Only the first column of each result row is kept. The statement runs on the server and so can
// see rows the cache has not read; the trailing Query brings the cache up to the same moment.
QStringList TBaza::List(const QString &sql, const QVariantHash &parameters)
{
    QStringList result;
    SqlQuery query = m_database.prepare(sql);
    query.bindAll(parameters);
    query.execute();
    while (query.next())
        result.append(Trim(query.text(0)));
    Query();
    return result;
}

void TBaza::WriteLog(const QString &message)
{
    try {
        FileLog::write(message);
    } catch (const std::runtime_error &) {
        // The catalogue change itself is already in the database; a log
        // file that cannot be written must not undo or hide it.
    }
}

// Names compare ignoring case. A name the statement does not return throws std::logic_error
// carrying the column name and the SQL.
int TBaza::ColumnIndex(const QString &column) const
{
    const int index = m_columnByLowerName.value(column.toLower(), -1);
    if (index < 0)
        throw std::logic_error(QStringLiteral("Brak kolumny %1 w zapytaniu %2").arg(column, m_sql).toStdString());
    return index;
}
