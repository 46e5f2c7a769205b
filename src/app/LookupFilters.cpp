#include "app/LookupFilters.h"

#include <QComboBox>

namespace LookupFilters {

void fill(QComboBox &filter, const QString &firstItem, const QStringList &names)
{
    filter.clear();
    filter.addItem(firstItem);
    filter.addItems(names);
    filter.setCurrentIndex(0);
}

} // namespace LookupFilters
