/*
 * Computes Poland's public days off for a year, taking the movable feasts from Easter Sunday.
 */
#include "PolishHolidays.h"

namespace PolishHolidays {

QDate easterSunday(int year)
{
    // Anonymous Gregorian algorithm.
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    // The value h + l - 7m + 114 holds month and day together: dividing by 31 gives 3 or 4 (March
    // or April), and the remainder plus one gives the day.
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(year, month, day);
}

QList<QDate> daysOff(int year)
{
    const QDate easter = easterSunday(year);
    // The movable days fall 1, 49 and 60 days after Easter: Easter Monday, Pentecost Sunday and
    // Corpus Christi.
    QList<QDate> days = {QDate(year, 1, 1),  QDate(year, 1, 6),   easter,
                         easter.addDays(1),  QDate(year, 5, 1),   QDate(year, 5, 3),
                         easter.addDays(49), easter.addDays(60),  QDate(year, 8, 15),
                         QDate(year, 11, 1), QDate(year, 11, 11), QDate(year, 12, 25),
                         QDate(year, 12, 26)};
    // Christmas Eve is a day off only for years from 2025 on.
    if (year >= 2025)
        days << QDate(year, 12, 24);
    // The Easter-based dates fall between different fixed dates each year, so the list is sorted
    // to keep it in date order.
    std::sort(days.begin(), days.end());
    return days;
}

} // namespace PolishHolidays
