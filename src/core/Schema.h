#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The database schema as data: every table and column the program reads or
// writes, the look-up indexes it relies on, the SQLite form of all of it and the
// rows a new embedded database starts with.
namespace Schema {

enum class ColumnType { Int, Money, Float, DateTime, Bit, VarChar, NVarChar, Text, NText };

struct SchemaColumn
{
    QString name;
    ColumnType type = ColumnType::Int;
    int length = 0;        // characters of a varchar/nvarchar; 0 for other types
    bool identity = false; // integer key filled by the server
};

struct SchemaTable
{
    QString name;
    QList<SchemaColumn> columns;
    QList<QStringList> indexes; // the columns of each look-up index, in key order
};

// Every table of the main database, columns in their server order.
const QList<SchemaTable> &mainTables();
// The tables of the service-message database.
const QList<SchemaTable> &messageTables();
// The table of that name in the main database (case-insensitive), or nullptr.
const SchemaTable *mainTable(const QString &tableName);

// The columns the student result set cannot open without, `ID` first.
const QList<SchemaColumn> &studentResultSetColumns();

// CREATE TABLE statements for SQLite, then the CREATE INDEX statements of the
// same tables. An identity becomes INTEGER PRIMARY KEY AUTOINCREMENT; money is
// declared MONEY, datetime DATETIME, bit BIT; text of every kind is
// TEXT COLLATE NOCASE. Every identifier is double-quoted.
QStringList sqliteCreateStatements(const QList<SchemaTable> &tables);
// The CREATE TABLE statement of one table, and its CREATE INDEX statements.
QString sqliteCreateTableStatement(const SchemaTable &table);
QStringList sqliteCreateIndexStatements(const SchemaTable &table);
// ALTER TABLE … ADD COLUMN for a column an older database file lacks. An
// identity added this way is a plain integer: SQLite adds no key to a table.
QString sqliteAddColumnStatement(const SchemaTable &table, const SchemaColumn &column);

// The reference rows of a new database: this program's row in `programs`, the
// permission names, the student statuses and the offered currencies.
QStringList referenceRowStatements();

// What a database lacks: "table" for a missing table, "table.column" for a
// missing column of a present one. `existingColumnsByLowerCaseTable` maps each
// lower-case table name to its column names in any case.
QStringList missingColumns(const QList<SchemaTable> &required,
                           const QHash<QString, QSet<QString>> &existingColumnsByLowerCaseTable);

} // namespace Schema
