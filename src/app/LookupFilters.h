#pragma once

#include <QStringList>

class QComboBox;

// The register's lookup filters: a first item that stands for all, then the names.
namespace LookupFilters {

// `firstItem`: "Każdy" for the statuses, "Każde" for the city filter,
// "Wszystkie" for the branch filter.
void fill(QComboBox &filter, const QString &firstItem, const QStringList &names);

} // namespace LookupFilters
