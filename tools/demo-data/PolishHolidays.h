#pragma once

#include <QDate>
#include <QList>

// The public holidays of Poland in a year (days off work besides Sundays).
namespace PolishHolidays {

QDate easterSunday(int year);
QList<QDate> daysOff(int year);

} // namespace PolishHolidays
