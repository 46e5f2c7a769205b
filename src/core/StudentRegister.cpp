/*
 * Keeps the ordered list of student IDs and a hash from ID to position, and reads one full row for
 * the current position from the studenci table. Every move goes through moveTo, which sets
 * m_position, rereads the row and emits currentChanged, so views follow the cursor.
 */
#include "core/StudentRegister.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

StudentRegister::StudentRegister(Database &database, QObject *parent)
    : QObject(parent)
    , m_database(database)
{
}

void StudentRegister::open()
{
    // Taken before the lists are cleared, while currentId still indexes the old list; it is 0 when
    // nothing was current.
    const int previous = currentId();
    m_ids.clear();
    m_positionById.clear();
    SqlQuery query = m_database.prepare(QStringLiteral("select ID from studenci with (nolock) order by ID"));
    query.execute();
    while (query.next()) {
        m_positionById.insert(query.toInt(0), int(m_ids.size()));
        m_ids << query.toInt(0);
    }
    // Reset before locating so that currentId never indexes the rebuilt list with a stale
    // position. On an empty register it stays at -1.
    m_position = -1;
    if (!locate(previous))
        first();
    // On an empty register first() fails without emitting, so the old row is dropped and listeners
    // are told there is no student (0) here.
    if (m_ids.isEmpty()) {
        m_currentRow.clear();
        emit currentChanged(0);
    }
}

bool StudentRegister::locate(int studentId)
{
    const auto found = m_positionById.constFind(studentId);
    return found != m_positionById.constEnd() && moveTo(*found);
}

bool StudentRegister::moveTo(int position)
{
    if (position < 0 || position >= count())
        return false;
    m_position = position;
    readCurrentRow();
    emit currentChanged(currentId());
    return true;
}

void StudentRegister::refreshCurrent()
{
    readCurrentRow();
    emit currentChanged(currentId());
}

void StudentRegister::readCurrentRow()
{
    m_currentRow.clear();
    if (m_position < 0)
        return;
    SqlQuery row = m_database.prepare(QStringLiteral("select * from studenci with (nolock) where ID = :id"));
    row.bind(QStringLiteral("id"), currentId()).execute();
    // A student deleted since the keys were read leaves the row empty, so value() then returns
    // null QVariants.
    if (!row.next())
        return;
    for (int column = 0; column < row.columnCount(); ++column)
        m_currentRow.insert(row.columnName(column).toLower(), row.value(column));
}

QVariant StudentRegister::value(const QString &column) const
{
    return m_currentRow.value(column.toLower());
}
