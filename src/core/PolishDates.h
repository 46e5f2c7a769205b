#pragma once

#include <QDate>
#include <QString>

// Polish month names and dates written out in words.
namespace PolishDates {

// "Styczeń" … "Grudzień" for 1–12; empty for any other number.
QString monthName(int month);
// "stycznia" … "grudnia" for 1–12; empty for any other number.
QString monthNameGenitive(int month);
// The nominative name of the current month.
QString currentMonthName();
// Day without a leading zero, genitive month name, four-digit year:
// "5 marca 2024". Empty for an invalid date.
QString dateInWords(const QDate &date);

} // namespace PolishDates
