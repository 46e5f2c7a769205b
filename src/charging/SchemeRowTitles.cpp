/*
 * Tidies row titles before they are stored. A single title is tidied at once, while a series is
 * filled by SeriesTitles::rows, with a non-standard template tidied before filling and standard
 * titles tidied after.
 */
#include "charging/SchemeRowTitles.h"

namespace {

QString singleSpaced(QString text)
{
    // This is one pass over non-overlapping pairs, so three spaces become two, and so do four.
    return text.replace(QStringLiteral("  "), QStringLiteral(" "));
}

QString standardTitle(QString title)
{
    // Only the first hyphen goes: "A - B - C" becomes "A B - C".
    const qsizetype hyphen = title.indexOf(QLatin1Char('-'));
    if (hyphen >= 0)
        title.remove(hyphen, 1);
    return singleSpaced(title);
}

} // namespace

namespace SchemeRowTitles {

SeriesTitles::SeriesRow single(SchemeFamily family, const QDate &date, const QString &title)
{
    return {date, family == SchemeFamily::Standard ? standardTitle(title) : singleSpaced(title)};
}

QList<SeriesTitles::SeriesRow> series(SchemeFamily family, const QString &templateText, const QDate &first, int count)
{
    if (family == SchemeFamily::NonStandard)
        return SeriesTitles::rows(singleSpaced(templateText), first, count);
    QList<SeriesTitles::SeriesRow> rows = SeriesTitles::rows(templateText, first, count);
    for (SeriesTitles::SeriesRow &row : rows)
        row.title = standardTitle(row.title);
    return rows;
}

} // namespace SchemeRowTitles
