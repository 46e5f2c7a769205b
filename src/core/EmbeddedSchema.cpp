/*
 * Brings an embedded database's schema up to date from the table lists in Schema, inside one
 * transaction. Each table is created when the driver reports no columns for it; an existing table
 * gets only the columns it lacks. The indexes of every table are then run, and reference rows only
 * when the first table did not exist before.
 */
#include "core/EmbeddedSchema.h"

#include "core/Database.h"
#include "core/Schema.h"

#include <QSet>
#include <QSqlRecord>

namespace EmbeddedSchema {

namespace {

// The lower-case column names of a table; empty when the table is missing.
QSet<QString> columnsOf(Database &database, const QString &table)
{
    // Read through the driver: the embedded engine's catalogue has no query
    // in the server's dialect.
    const QSqlRecord record = database.connection().record(table);
    // The driver returns an empty record for a missing table, so the set is empty then.
    QSet<QString> columns;
    for (int i = 0; i < record.count(); ++i)
        columns.insert(record.fieldName(i).toLower());
    return columns;
}

bool ensure(Database &database, const QList<Schema::SchemaTable> &tables, const QStringList &referenceRows)
{
    // Nothing to do: no transaction is opened and the schema is not treated as new.
    if (tables.isEmpty())
        return false;
    // Decided before anything is created: a missing first table marks a new file.
    const bool isNew = columnsOf(database, tables.constFirst().name).isEmpty();
    // A throwing statement leaves the transaction uncommitted, so it rolls back.
    Transaction transaction(database);
    for (const Schema::SchemaTable &table : tables) {
        const QSet<QString> present = columnsOf(database, table.name);
        if (present.isEmpty()) {
            database.executeNative(Schema::sqliteCreateTableStatement(table));
        } else {
            for (const Schema::SchemaColumn &column : table.columns) {
                // Column names are compared in lower case, so a column differing only by case
                // counts as present.
                if (!present.contains(column.name.toLower()))
                    database.executeNative(Schema::sqliteAddColumnStatement(table, column));
            }
        }
        for (const QString &statement : Schema::sqliteCreateIndexStatements(table))
            database.executeNative(statement);
    }
    if (isNew) {
        // Reference rows go only into a new database, so existing rows are never added to again.
        for (const QString &statement : referenceRows)
            database.executeNative(statement);
    }
    transaction.commit();
    return isNew;
}

} // namespace

bool ensureMain(Database &database)
{
    return ensure(database, Schema::mainTables(), Schema::referenceRowStatements());
}

bool ensureMessages(Database &database)
{
    return ensure(database, Schema::messageTables(), {});
}

} // namespace EmbeddedSchema
