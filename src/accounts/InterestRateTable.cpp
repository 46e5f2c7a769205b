/*
 * Turns the `procenty` rows into inclusive day ranges once, so percentOn can find a day's rate
 * without a query. A missing end becomes the qint64 limit on that side. The ranges keep the given
 * order, and the lookup returns the first match, so of two overlapping periods the earlier one
 * counts.
 */
#include "accounts/InterestRateTable.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

#include <limits>

namespace {
// A missing end leaves the period open on that side.
qint64 dayOrLimit(const QDate &date, qint64 limit)
{
    return date.isValid() ? date.toJulianDay() : limit;
}
} // namespace

InterestRateTable::InterestRateTable(const QList<Period> &periods)
{
    m_ranges.reserve(periods.size());
    for (const Period &period : periods)
        m_ranges.append({dayOrLimit(period.from, std::numeric_limits<qint64>::min()),
                         dayOrLimit(period.to, std::numeric_limits<qint64>::max()), period.percent});
}

InterestRateTable InterestRateTable::load(Database &database)
{
    SqlQuery query = database.prepare(QStringLiteral("select od, [do], procent from procenty"));
    query.execute();
    QList<Period> periods;
    while (query.next())
        periods.append({query.date(0), query.date(1), query.value(2).toDouble()});
    return InterestRateTable(periods);
}

double InterestRateTable::percentOn(qint64 julianDay) const
{
    for (const Range &range : m_ranges) {
        // A linear scan; for example, day 150 against the ranges 100–200 and 140–300 returns the
        // first range's rate.
        if (range.from <= julianDay && julianDay <= range.to)
            return range.percent;
    }
    return 0.0;
}
