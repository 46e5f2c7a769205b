/*
 * Reads the choice lists of the charge and instalment dialogs straight from the database, with a
 * fresh query on every call.
 */
#include "charging/ChargeFormChoices.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

namespace ChargeFormChoices {

QList<Currency> currencies(Database &database)
{
    QList<Currency> list;
    SqlQuery query = database.prepare(QStringLiteral("select name, code from lcid"));
    query.execute();
    while (query.next())
        list.append({query.text(0), query.toInt(1)});
    return list;
}

QStringList chargeTitles(Database &database)
{
    QStringList titles;
    SqlQuery query = database.prepare(QStringLiteral("select distinct zaco from obciazenia order by zaco"));
    query.execute();
    while (query.next())
        titles.append(query.text(0));
    return titles;
}

} // namespace ChargeFormChoices
