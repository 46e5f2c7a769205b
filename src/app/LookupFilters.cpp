#include "app/LookupFilters.h"

#include <QComboBox>

namespace LookupFilters {

void fill(QComboBox &filter, const QString &firstItem, const QStringList &names)
{
    filter.clear();
    filter.addItem(firstItem);
    filter.addItems(names);
    filter.setCurrentIndex(0);
    // A long name must not widen the page; the open list shows it whole.
    filter.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    filter.setMinimumContentsLength(16);
}

} // namespace LookupFilters
