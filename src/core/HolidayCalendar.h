#pragma once

#include "core/HolidayYearFile.h"

#include <QDate>
#include <QDateTime>
#include <QList>

#include <optional>

// The program's holiday calendar: which days are not working days, and the
// year the holidays page shows and edits.
//
// Look-ups keep one year in memory (initially 1990) and read another year's
// file when asked about that year. A Sunday is always a holiday; other days
// only when the year's file marks them. The holidays page edits its own copy
// of the shown year, so an edit never disturbs the look-ups nor is lost by
// them; editing or saving sets the "edited" mark, which makes the next look-up
// read the file again, so saved holidays count from then on.
class HolidayCalendar
{
public:
    HolidayCalendar();

    // The calendar shared by the whole program.
    static HolidayCalendar &instance();

    // The year the look-ups hold in memory.
    int heldYear() const { return m_held.year(); }
    bool isEdited() const { return m_edited; }

    bool isHoliday(const QDate &date);
    // The date itself when it is a working day, otherwise the first working day after it.
    QDate nextWorkingDay(const QDate &date);
    // As above, keeping the time of day.
    QDateTime nextWorkingDay(const QDateTime &moment);

    // The holidays page.

    // Saves the year being left (rewriting its file, edited or not), then
    // loads the file of the new year; without a file every Sunday of the year
    // is marked and nothing is written until the year is left. Throws
    // std::runtime_error when a file cannot be written or read; the shown
    // year then stays as it was.
    void showYear(int year);
    bool hasShownYear() const { return m_shown.has_value(); }
    // Only valid once a year is shown.
    const HolidayYearFile &shownYear() const { return *m_shown; }
    // Toggles the holiday flag of the given days of the shown year and paints
    // them red; days of other years are left alone.
    void toggleHolidays(const QList<QDate> &days);
    // Makes one day of the shown year a red holiday.
    void markHoliday(const QDate &day);
    // Records which days of the shown year are selected in the calendar.
    void setSelection(const QList<QDate> &days);
    // Writes the shown year's file; throws std::runtime_error on failure.
    void saveShownYear();

private:
    HolidayDay *shownDay(const QDate &date);
    void writeShownYear();

    HolidayYearFile m_held;
    bool m_edited = false;
    std::optional<HolidayYearFile> m_shown;
};
