#pragma once

class Database;
class QComboBox;
class QString;

// The register's lookup filters, filled from the database.
namespace LookupFilters {

// "Każdy" and the statuses in the order of their numbers.
void fillStatuses(QComboBox &filter, Database &database);
// `firstItem` ("Każde" for the city filter, "Wszystkie" for the branch
// filter) and the cities in alphabetical order.
void fillCities(QComboBox &filter, Database &database, const QString &firstItem);

} // namespace LookupFilters
