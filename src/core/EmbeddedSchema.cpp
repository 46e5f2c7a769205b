#include "core/EmbeddedSchema.h"

#include "core/Database.h"
#include "core/Schema.h"

namespace EmbeddedSchema {

namespace {

bool hasTable(Database &database, const QString &table)
{
    return database
        .scalar(QStringLiteral("select count(*) from sqlite_master where type = 'table' and name = :name"),
                {{QStringLiteral("name"), table}})
        .toInt() > 0;
}

bool create(Database &database, const QList<Schema::SchemaTable> &tables, const QStringList &referenceRows)
{
    if (tables.isEmpty() || hasTable(database, tables.constFirst().name))
        return false;
    Transaction transaction(database);
    for (const QString &statement : Schema::sqliteCreateStatements(tables))
        database.executeNative(statement);
    for (const QString &statement : referenceRows)
        database.executeNative(statement);
    transaction.commit();
    return true;
}

} // namespace

bool ensureMain(Database &database)
{
    return create(database, Schema::mainTables(), Schema::referenceRowStatements());
}

bool ensureMessages(Database &database)
{
    return create(database, Schema::messageTables(), {});
}

} // namespace EmbeddedSchema
