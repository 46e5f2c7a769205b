/*
 * Reads and writes the per-semester amounts of a specialisation, three Money amounts per row.
 * add() and change() build their bindings from amountParameters(), and each adds only its own key:
 * idspec for a new row, idsc for an existing one.
 */
#include "charging/SemesterTuition.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

const QStringList SemesterTuition::semesters = {QStringLiteral("I"),  QStringLiteral("II"), QStringLiteral("III"),
                                                QStringLiteral("IV"), QStringLiteral("V"),  QStringLiteral("VI")};

QVariantHash SemesterTuition::amountParameters(const Row &row)
{
    return {{QStringLiteral("semestr"), row.semestr},
            {QStringLiteral("m"), QVariant::fromValue(row.czesneM)},
            {QStringLiteral("s"), QVariant::fromValue(row.czesneS)},
            {QStringLiteral("r"), QVariant::fromValue(row.czesneR)}};
}

SemesterTuition::SemesterTuition(Database &database)
    : m_database(database)
{
}

QList<SemesterTuition::Row> SemesterTuition::rows(int idspec)
{
    SqlQuery query = m_database.prepare(QStringLiteral(
        "select idsc, idspec, semestr, CzesneM, CzesneS, CzesneR from CzesneSpecjalnosc where idspec = :idspec "
        "order by idsc"));
    // The rows are ordered by idsc.
    query.bind(QStringLiteral("idspec"), idspec).execute();
    QList<Row> result;
    while (query.next()) {
        result.append(
            {query.toInt(0), query.toInt(1), query.text(2), query.money(3), query.money(4), query.money(5)});
    }
    return result;
}

int SemesterTuition::add(const Row &row)
{
    QVariantHash parameters = amountParameters(row);
    // Only a new row binds idspec, so change() never moves a row to another specialisation.
    parameters.insert(QStringLiteral("idspec"), row.idspec);
    return int(m_database.insertReturningId(
        QStringLiteral("insert into CzesneSpecjalnosc (idspec, semestr, CzesneM, CzesneS, CzesneR) "
                       "values (:idspec, :semestr, :m, :s, :r)"),
        parameters));
}

void SemesterTuition::change(const Row &row)
{
    QVariantHash parameters = amountParameters(row);
    // The idsc selects the row; its idspec is not bound, so it stays as it was.
    parameters.insert(QStringLiteral("idsc"), row.idsc);
    m_database.execute(QStringLiteral("update CzesneSpecjalnosc set semestr = :semestr, CzesneM = :m, CzesneS = :s, "
                                      "CzesneR = :r where idsc = :idsc"),
                       parameters);
}

void SemesterTuition::remove(int idsc)
{
    // The row is deleted by its id alone, whatever specialisation it belongs to.
    m_database.execute(QStringLiteral("delete from CzesneSpecjalnosc where idsc = :idsc"),
                       {{QStringLiteral("idsc"), idsc}});
}
