/*
 * Keeps the calendar's next working day for each Julian day number asked about, for as long as
 * this object lives.
 */
#include "accounts/WorkingDays.h"

#include "core/HolidayCalendar.h"

WorkingDays::WorkingDays(HolidayCalendar &calendar)
    : m_calendar(calendar)
{
}

qint64 WorkingDays::onOrAfter(qint64 julianDay)
{
    const auto known = m_known.constFind(julianDay);
    if (known != m_known.cend())
        return *known;
    // On a miss the calendar is asked once and its answer is stored.
    const qint64 working = m_calendar.nextWorkingDay(QDate::fromJulianDay(julianDay)).toJulianDay();
    m_known.insert(julianDay, working);
    return working;
}
