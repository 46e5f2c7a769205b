#include "accounts/InterestRatePeriods.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

InterestRatePeriods::InterestRatePeriods(Database &database)
    : m_database(database)
{
}

QList<InterestRatePeriods::Row> InterestRatePeriods::rows()
{
    SqlQuery query = m_database.prepare(QStringLiteral("select idp, od, [do], procent from procenty order by idp"));
    query.execute();
    QList<Row> result;
    while (query.next())
        result.append({query.toInt(0), query.date(1), query.date(2), query.value(3).toDouble()});
    return result;
}

int InterestRatePeriods::add(const QDate &od, const QDate &to, double procent)
{
    return int(m_database.insertReturningId(
        QStringLiteral("insert into procenty (od, [do], procent) values (:od, :do, :procent)"),
        {{QStringLiteral("od"), od}, {QStringLiteral("do"), to}, {QStringLiteral("procent"), procent}}));
}

void InterestRatePeriods::change(int idp, const QDate &od, const QDate &to, double procent)
{
    m_database.execute(QStringLiteral("update procenty set od = :od, [do] = :do, procent = :procent where idp = :idp"),
                       {{QStringLiteral("od"), od},
                        {QStringLiteral("do"), to},
                        {QStringLiteral("procent"), procent},
                        {QStringLiteral("idp"), idp}});
}

void InterestRatePeriods::remove(int idp)
{
    m_database.execute(QStringLiteral("delete from procenty where idp = :idp"), {{QStringLiteral("idp"), idp}});
}
