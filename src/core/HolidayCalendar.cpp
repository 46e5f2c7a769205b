/*
 * Answers whether a day is a holiday from one held year read from its file, and keeps a separate
 * copy of the year the holidays page shows and edits. Page edits and writes set the edited mark,
 * and the next look-up then rereads the file of the year it is asked about, so saved holidays take
 * effect. All reading and writing of files goes through HolidayYearFile.
 */
#include "core/HolidayCalendar.h"

#include <stdexcept>

HolidayCalendar::HolidayCalendar()
    : m_held(1990)
{
}

HolidayCalendar &HolidayCalendar::instance()
{
    static HolidayCalendar calendar;
    return calendar;
}

bool HolidayCalendar::isHoliday(const QDate &date)
{
    if (!date.isValid())
        return false;
    const int year = date.year();
    // Reloads only when another year is asked or the page has edited since; without a file the
    // held year stays as it was, so the year test below fails and only Sundays count.
    if ((year != m_held.year() || m_edited) && HolidayYearFile::exists(year)) {
        try {
            // When the read throws, m_held and m_edited keep their old values, so the next look-up
            // tries the file again.
            m_held = HolidayYearFile::read(year);
            m_edited = false;
        } catch (const std::runtime_error &) {
            // A damaged file counts as no file: Sundays only. The holidays
            // page reports the damage when the year is shown there.
        }
    }
    if (date.dayOfWeek() == Qt::Sunday)
        return true;
    // The year is tested again because the read above may have been skipped or may have failed.
    return m_held.year() == year && m_held.day(date.month(), date.day()).holiday;
}

QDate HolidayCalendar::nextWorkingDay(const QDate &date)
{
    QDate day = date;
    // Steps one day at a time, and each step may read a year file when it crosses into another
    // year.
    while (isHoliday(day))
        day = day.addDays(1);
    return day;
}

QDateTime HolidayCalendar::nextWorkingDay(const QDateTime &moment)
{
    QDateTime result = moment;
    while (isHoliday(result.date()))
        result = result.addDays(1);
    return result;
}

void HolidayCalendar::writeShownYear()
{
    m_shown->write();
    // Set after every write, edited or not, so look-ups reread the saved file; when write throws,
    // the mark is not set.
    m_edited = true;
}

void HolidayCalendar::showYear(int year)
{
    // A failed write throws here, before the new year replaces the shown one.
    if (m_shown)
        writeShownYear();
    if (HolidayYearFile::exists(year)) {
        m_shown = HolidayYearFile::read(year);
    } else {
        HolidayYearFile fresh(year);
        fresh.markSundays();
        m_shown = fresh;
    }
}

HolidayDay *HolidayCalendar::shownDay(const QDate &date)
{
    if (!m_shown || !date.isValid() || date.year() != m_shown->year())
        return nullptr;
    // A valid QDate excludes days such as 30 February, so only real days reach a cell.
    return &m_shown->day(date.month(), date.day());
}

void HolidayCalendar::toggleHolidays(const QList<QDate> &days)
{
    for (const QDate &date : days) {
        if (HolidayDay *cell = shownDay(date)) {
            // A date listed twice is toggled twice: its flag ends as it began while its colour
            // stays red.
            cell->holiday = !cell->holiday;
            cell->colour = HolidayDay::markedColour;
            m_edited = true;
        }
    }
}

void HolidayCalendar::markHoliday(const QDate &day)
{
    if (HolidayDay *cell = shownDay(day)) {
        cell->holiday = true;
        cell->colour = HolidayDay::markedColour;
        m_edited = true;
    }
}

void HolidayCalendar::setSelection(const QList<QDate> &days)
{
    if (!m_shown)
        return;
    // Clears all 372 cells, days a month lacks included, before setting the listed ones.
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= HolidayYearFile::DaysPerMonth; ++day)
            m_shown->day(month, day).selected = false;
    for (const QDate &date : days) {
        if (HolidayDay *cell = shownDay(date))
            cell->selected = true;
    }
}

void HolidayCalendar::saveShownYear()
{
    if (m_shown)
        writeShownYear();
}
