/*
 * Plain reads and writes of a student's rows in `nieodsetki`, keyed by `ido`, with the student
 * held in the `id` column. `do` is bracketed in the SQL because it is a keyword.
 */
#include "accounts/InterestFreePeriods.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

InterestFreePeriods::InterestFreePeriods(Database &database)
    : m_database(database)
{
}

QList<InterestFreePeriods::Row> InterestFreePeriods::rows(int studentId)
{
    SqlQuery query = m_database.prepare(QStringLiteral("select ido, od, [do] from nieodsetki where id = :ids order by ido"));
    query.bind(QStringLiteral("ids"), studentId).execute();
    QList<Row> result;
    while (query.next())
        result.append({query.toInt(0), query.date(1), query.date(2)});
    return result;
}

int InterestFreePeriods::add(int studentId, const QDate &od, const QDate &to)
{
    return int(m_database.insertReturningId(
        QStringLiteral("insert into nieodsetki (id, od, [do]) values (:ids, :od, :do)"),
        {{QStringLiteral("ids"), studentId}, {QStringLiteral("od"), od}, {QStringLiteral("do"), to}}));
}

// change and remove match by ido alone, so the caller has to pass an ido of the student being
// shown.
void InterestFreePeriods::change(int ido, const QDate &od, const QDate &to)
{
    m_database.execute(QStringLiteral("update nieodsetki set od = :od, [do] = :do where ido = :ido"),
                       {{QStringLiteral("od"), od}, {QStringLiteral("do"), to}, {QStringLiteral("ido"), ido}});
}

void InterestFreePeriods::remove(int ido)
{
    m_database.execute(QStringLiteral("delete from nieodsetki where ido = :ido"), {{QStringLiteral("ido"), ido}});
}
