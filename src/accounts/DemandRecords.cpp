/*
 * Reads and writes a student's rows in `wezwania`, and the two `studenci` columns behind the
 * no-print setting. Each method runs one statement on the Database, with no transaction. change
 * and remove match the record id and the student together, so an id belonging to another student's
 * record changes nothing.
 */
#include "accounts/DemandRecords.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

DemandRecords::DemandRecords(Database &database)
    : m_database(database)
{
}

QList<DemandRecords::Record> DemandRecords::of(int studentId)
{
    SqlQuery query = m_database.prepare(
        QStringLiteral("select idwez, data, NaKwote from wezwania where idstudenta = :s order by data, idwez"));
    query.bind(QStringLiteral("s"), studentId).execute();
    QList<Record> records;
    while (query.next())
        records << Record{query.toInt(0), query.dateTime(1), query.money(2)};
    return records;
}

int DemandRecords::add(int studentId, const QDateTime &data, Money naKwote)
{
    return int(m_database.insertReturningId(
        QStringLiteral("insert into wezwania (data, idstudenta, NaKwote) values (:d, :s, :k)"),
        {{QStringLiteral("d"), data}, {QStringLiteral("s"), studentId}, {QStringLiteral("k"), QVariant::fromValue(naKwote)}}));
}

void DemandRecords::change(int studentId, int id, const QDateTime &data, Money naKwote)
{
    // Because the student is also in the where clause, a mismatched id updates no row instead of
    // failing.
    m_database.execute(QStringLiteral("update wezwania set data = :d, NaKwote = :k where idwez = :i and idstudenta = :s"),
                       {{QStringLiteral("d"), data},
                        {QStringLiteral("k"), QVariant::fromValue(naKwote)},
                        {QStringLiteral("i"), id},
                        {QStringLiteral("s"), studentId}});
}

void DemandRecords::remove(int studentId, int id)
{
    m_database.execute(QStringLiteral("delete from wezwania where idwez = :i and idstudenta = :s"),
                       {{QStringLiteral("i"), id}, {QStringLiteral("s"), studentId}});
}

DemandRecords::NoPrint DemandRecords::noPrint(int studentId)
{
    SqlQuery query = m_database.prepare(QStringLiteral("select niedrukuj, data from studenci where id = :s"));
    query.bind(QStringLiteral("s"), studentId).execute();
    // A missing student gives the defaults: not enabled and an invalid date.
    if (!query.next())
        return {};
    return NoPrint{query.toBool(0), query.date(1)};
}

void DemandRecords::setNoPrint(int studentId, const NoPrint &noPrint)
{
    // An invalid `until` is written as NULL. `enabled` is written as given, so a date may stay
    // stored while the flag is false.
    m_database.execute(QStringLiteral("update studenci set niedrukuj = :n, data = :d where id = :s"),
                       {{QStringLiteral("n"), noPrint.enabled},
                        {QStringLiteral("d"), noPrint.until.isValid() ? QVariant(noPrint.until) : QVariant()},
                        {QStringLiteral("s"), studentId}});
}
