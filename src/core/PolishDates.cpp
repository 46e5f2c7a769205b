/*
 * Looks up Polish month names in two fixed tables, nominative and genitive, through one
 * bounds-checked helper, and builds a date in words from the genitive form.
 */
#include "core/PolishDates.h"

#include <array>

namespace PolishDates {

namespace {
const std::array<const char *, 12> nominative = {
    "Styczeń", "Luty", "Marzec", "Kwiecień", "Maj", "Czerwiec",
    "Lipiec", "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};

const std::array<const char *, 12> genitive = {
    "stycznia", "lutego", "marca", "kwietnia", "maja", "czerwca",
    "lipca", "sierpnia", "września", "października", "listopada", "grudnia"};

QString nameOf(const std::array<const char *, 12> &names, int month)
{
    // Both tables are guarded here, so 0 or 13 yields an empty string instead of a read outside
    // the array.
    if (month < 1 || month > 12)
        return {};
    return QString::fromUtf8(names[month - 1]);
}
} // namespace

QString monthName(int month)
{
    return nameOf(nominative, month);
}

QString monthNameGenitive(int month)
{
    return nameOf(genitive, month);
}

QString currentMonthName()
{
    return monthName(QDate::currentDate().month());
}

QString dateInWords(const QDate &date)
{
    if (!date.isValid())
        return {};
    // The year 987 is padded to "0987"; rightJustified does not cut a longer year, so 12345 stays
    // whole.
    return QStringLiteral("%1 %2 %3")
        .arg(QString::number(date.day()), monthNameGenitive(date.month()),
             QString::number(date.year()).rightJustified(4, QLatin1Char('0')));
}

} // namespace PolishDates
