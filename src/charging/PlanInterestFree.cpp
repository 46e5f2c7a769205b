/*
 * Gives every student of one plan the same interest-free period. The plan's student ids are read
 * first, then one `nieodsetki` row per id is inserted through a single prepared statement, all
 * inside one transaction that is committed only after the last insert.
 */
#include "charging/PlanInterestFree.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

#include <QList>

PlanInterestFree::PlanInterestFree(Database &database)
    : m_database(database)
{
}

int PlanInterestFree::grant(int planId, const QDate &od, const QDate &to, const Progress &progress)
{
    Transaction transaction(m_database);
    QList<int> students;
    {
        // The enclosing block ends this reading query before the first insert runs.
        SqlQuery query = m_database.prepare(QStringLiteral("select id from studenci where [plan] = :p order by id"));
        query.bind(QStringLiteral("p"), planId).execute();
        while (query.next())
            students.append(query.toInt(0));
    }
    SqlQuery insert = m_database.prepare(QStringLiteral("insert into nieodsetki (id, od, [do]) values (:ids, :od, :do)"));
    const int count = int(students.size());
    for (int position = 0; position < count; ++position) {
        insert.bind(QStringLiteral("ids"), students[position])
            .bind(QStringLiteral("od"), od)
            .bind(QStringLiteral("do"), to)
            .execute();
        // With three students the callback sees (1, 3), (2, 3) and (3, 3); a plan without students
        // gets no call and the result is 0.
        if (progress)
            progress(position + 1, count);
    }
    transaction.commit();
    return count;
}
