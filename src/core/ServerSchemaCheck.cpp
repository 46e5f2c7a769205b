#include "core/ServerSchemaCheck.h"

#include "core/Database.h"
#include "core/Schema.h"
#include "core/SqlQuery.h"

namespace ServerSchemaCheck {

QStringList missing(Database &database)
{
    QHash<QString, QSet<QString>> existing;
    SqlQuery columns = database.prepare(
        QStringLiteral("select TABLE_NAME, COLUMN_NAME from INFORMATION_SCHEMA.COLUMNS"));
    columns.execute();
    while (columns.next())
        existing[columns.text(0).toLower()].insert(columns.text(1).toLower());
    return Schema::missingColumns(Schema::mainTables(), existing);
}

QString message(const QStringList &missing)
{
    return QStringLiteral("W bazie danych brakuje tabel lub kolumn potrzebnych programowi:\n\n%1\n\n"
                          "Skontaktuj się z administratorem bazy danych.")
        .arg(missing.join(QStringLiteral(", ")));
}

} // namespace ServerSchemaCheck
