#include "charging/SeriesTitles.h"

namespace SeriesTitles {

QList<SeriesRow> rows(const QString &templateText, const QDate &first, int count)
{
    QList<SeriesRow> result;
    for (int i = 1; i <= count; ++i) {
        // From the first date each time, so that 31.10 gives 31.12 and not 30.12.
        const QDate date = first.addMonths(i - 1);
        QString title = templateText;
        title.replace(QStringLiteral("$n"), QString::number(i));
        title.replace(QStringLiteral("$m"), QString::number(date.month()));
        title.replace(QStringLiteral("$r"), QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')));
        result.append({date, title});
    }
    return result;
}

} // namespace SeriesTitles
