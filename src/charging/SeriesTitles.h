#pragma once

#include <QDate>
#include <QList>
#include <QString>

// The rows of a series of instalments typed as a first date, a number of
// months and a title template. Row i (from 1) falls i−1 calendar months after
// the first date (the day clamped to the month's last day: 31.10 → 30.11 →
// 31.12) and its title is the template with every "$n" replaced by i, every
// "$m" by the row's month without a leading zero and every "$r" by its year.
// Titles are not cleaned further; a scheme that tidies them does so itself.
namespace SeriesTitles {

struct SeriesRow
{
    QDate date;
    QString title;
};

QList<SeriesRow> rows(const QString &templateText, const QDate &first, int count);

} // namespace SeriesTitles
