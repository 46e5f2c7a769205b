/*
 * Edits the `procenty` rows and finds the stored period that a proposed one would overlap, so the
 * editor can refuse the proposal or end the open period first. Dates become Julian day numbers,
 * and a missing date becomes the lowest or highest qint64, so a stored period without an end runs
 * without limit on that side. saveEndingOpenPeriod pairs the shortening of the open period with
 * the save in one transaction.
 */
#include "accounts/InterestRatePeriods.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

#include <algorithm>
#include <limits>

namespace {
qint64 dayOrLimit(const QDate &date, qint64 limit)
{
    return date.isValid() ? date.toJulianDay() : limit;
}

qint64 firstDay(const QDate &od)
{
    return dayOrLimit(od, std::numeric_limits<qint64>::min());
}

qint64 lastDay(const QDate &to)
{
    return dayOrLimit(to, std::numeric_limits<qint64>::max());
}

bool overlaps(const InterestRatePeriods::Row &period, const QDate &od, const QDate &to)
{
    // Closed ranges overlap when each starts no later than the other ends. A period ending on day
    // 100 overlaps one starting on day 100; a period ending on day 99 does not.
    return firstDay(period.od) <= lastDay(to) && firstDay(od) <= lastDay(period.to);
}
} // namespace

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

std::optional<InterestRatePeriods::Overlap> InterestRatePeriods::overlapWith(const QDate &od, const QDate &to,
                                                                             int changedIdp)
{
    QList<Row> others = rows();
    others.removeIf([changedIdp](const Row &row) { return row.idp == changedIdp; });
    if (others.isEmpty())
        return std::nullopt;
    // The latest period is the one with the greatest start, with ties going to the higher idp; a
    // missing start counts as the earliest.
    const auto last = std::max_element(others.cbegin(), others.cend(), [](const Row &a, const Row &b) {
        return firstDay(a.od) != firstDay(b.od) ? firstDay(a.od) < firstDay(b.od) : a.idp < b.idp;
    });
    const Row latest = *last;
    others.erase(last);
    // Overlaps with the other periods are returned first, always with openEnded false, because
    // only the latest period is offered for ending.
    for (const Row &row : std::as_const(others)) {
        if (overlaps(row, od, to))
            return Overlap{row, false};
    }
    if (overlaps(latest, od, to))
        return Overlap{latest, firstDay(latest.od) < firstDay(od)};
    return std::nullopt;
}

int InterestRatePeriods::saveEndingOpenPeriod(int openEndedIdp, const Row &period)
{
    Transaction transaction(m_database);
    m_database.execute(QStringLiteral("update procenty set [do] = :do where idp = :idp"),
                       {{QStringLiteral("do"), period.od.addDays(-1)}, {QStringLiteral("idp"), openEndedIdp}});
    int idp = period.idp;
    // idp 0 adds a new row; any other idp updates that row.
    if (idp == 0)
        idp = add(period.od, period.to, period.procent);
    else
        change(idp, period.od, period.to, period.procent);
    transaction.commit();
    return idp;
}
