#include "app/LookupFilters.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

#include <QComboBox>

namespace LookupFilters {

namespace {

// The second column of each row: the name beside the key.
void fill(QComboBox &filter, Database &database, const QString &sql, const QString &firstItem)
{
    filter.clear();
    filter.addItem(firstItem);
    SqlQuery query = database.prepare(sql);
    query.execute();
    while (query.next())
        filter.addItem(query.text(1));
    filter.setCurrentIndex(0);
}

} // namespace

void fillStatuses(QComboBox &filter, Database &database)
{
    fill(filter, database, QStringLiteral("select * from statusy order by idstatusu"), QStringLiteral("Każdy"));
}

void fillCities(QComboBox &filter, Database &database, const QString &firstItem)
{
    fill(filter, database, QStringLiteral("select * from miasta order by miasto"), firstItem);
}

} // namespace LookupFilters
