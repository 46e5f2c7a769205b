/*
 * Lists the selectable years and fills a combo box with them, selecting the current year.
 */
#include "app/YearSelector.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace YearSelector {

QStringList items(int currentYear)
{
    QStringList result;
    for (int year = 2005; year <= 2015; ++year)
        result << QString::number(year);
    for (int year = 2019; year <= currentYear + 1; ++year)
        result << QString::number(year);
    return result;
}

void fill(QComboBox &selector, int currentYear)
{
    // The blocker silences signals while the box is cleared, refilled and set.
    const QSignalBlocker quiet(selector);
    selector.clear();
    selector.addItems(items(currentYear));
    selector.setCurrentIndex(selector.findText(QString::number(currentYear)));
}

} // namespace YearSelector
