#pragma once

#include <QDate>
#include <QHash>

class HolidayCalendar;

// The next working day on or after a date, remembered for the length of a
// run: the calendar reads a year file whenever the year asked about changes,
// and a run asks about the same due dates over and over.
class WorkingDays
{
public:
    explicit WorkingDays(HolidayCalendar &calendar);

    // Julian day numbers in and out.
    qint64 onOrAfter(qint64 julianDay);

private:
    HolidayCalendar &m_calendar;
    QHash<qint64, qint64> m_known;
};
