/*
 * Reads and edits rows of CzesneStudent. It reuses SemesterTuition's row shape and its
 * amountParameters(), so the insert and the update bind the same semester and amount names, and
 * only the key parameter is added here.
 */
#include "charging/StudentTuition.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

StudentTuition::StudentTuition(Database &database)
    : m_database(database)
{
}

QList<StudentTuition::Row> StudentTuition::rows(int studentId)
{
    SqlQuery query = m_database.prepare(QStringLiteral(
        "select idstc, idstudent, semestr, CzesneM, CzesneS, CzesneR from CzesneStudent where idstudent = :s "
        "order by idstc"));
    query.bind(QStringLiteral("s"), studentId).execute();
    QList<Row> result;
    while (query.next()) {
        result.append(
            {query.toInt(0), query.toInt(1), query.text(2), query.money(3), query.money(4), query.money(5)});
    }
    return result;
}

int StudentTuition::add(const Row &row)
{
    // idspec supplies the student and idsc is never bound. The database assigns idstc, which is
    // returned narrowed to int.
    QVariantHash parameters = SemesterTuition::amountParameters(row);
    parameters.insert(QStringLiteral("student"), row.idspec);
    return int(m_database.insertReturningId(
        QStringLiteral("insert into CzesneStudent (idstudent, semestr, CzesneM, CzesneS, CzesneR) "
                       "values (:student, :semestr, :m, :s, :r)"),
        parameters));
}

void StudentTuition::change(const Row &row)
{
    QVariantHash parameters = SemesterTuition::amountParameters(row);
    // The row is found by idsc. idstudent is not in the update, so a row cannot be moved to
    // another student.
    parameters.insert(QStringLiteral("idstc"), row.idsc);
    m_database.execute(QStringLiteral("update CzesneStudent set semestr = :semestr, CzesneM = :m, CzesneS = :s, "
                                      "CzesneR = :r where idstc = :idstc"),
                       parameters);
}

void StudentTuition::remove(int idstc)
{
    m_database.execute(QStringLiteral("delete from CzesneStudent where idstc = :idstc"),
                       {{QStringLiteral("idstc"), idstc}});
}
