/*
 * Turns the schema tables into SQLite text: a column definition from each column's type and
 * identity flag, CREATE TABLE and CREATE INDEX statements, and ALTER TABLE for one added column.
 * It also compares the required columns with those a database reports. Every identifier goes
 * through one quoting helper, and tables and columns are matched by name without regard to case.
 */
#include "core/Schema.h"

namespace Schema {

namespace {

// Each double quote inside the name is doubled before the name is enclosed, so a"b becomes "a""b".
// A name holding a hyphen or a reserved word still reads as one identifier.
QString quoted(const QString &identifier)
{
    QString inner = identifier;
    inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

QString sqliteColumnDefinition(const SchemaColumn &column, bool asKey = true)
{
    // An identity becomes the table's key only when it is created with the table. Called with
    // asKey false, it falls through to the plain INTEGER of its Int type.
    if (column.identity && asKey)
        return quoted(column.name) + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
    switch (column.type) {
    case ColumnType::Int:
        return quoted(column.name) + QStringLiteral(" INTEGER");
    case ColumnType::Money:
        return quoted(column.name) + QStringLiteral(" MONEY");
    case ColumnType::Float:
        return quoted(column.name) + QStringLiteral(" REAL");
    case ColumnType::DateTime:
        return quoted(column.name) + QStringLiteral(" DATETIME");
    case ColumnType::Bit:
        return quoted(column.name) + QStringLiteral(" BIT");
    case ColumnType::VarChar:
    case ColumnType::NVarChar:
    case ColumnType::Text:
    case ColumnType::NText:
        break;
    }
    // Only the four text types reach this line. Their declared length is not carried over, since
    // SQLite does not enforce lengths.
    return quoted(column.name) + QStringLiteral(" TEXT COLLATE NOCASE");
}

QString createIndex(const SchemaTable &table, const QStringList &key)
{
    QStringList columns;
    for (const QString &column : key)
        columns.append(quoted(column));
    // For table miesiace with key rok, miesiac, the index is named ix_miesiace_rok_miesiac. IF NOT
    // EXISTS then skips an index of that name that is already present.
    const QString name = QStringLiteral("ix_%1_%2").arg(table.name, key.join(u'_'));
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
        .arg(quoted(name), quoted(table.name), columns.join(QStringLiteral(", ")));
}

} // namespace

QString sqliteCreateTableStatement(const SchemaTable &table)
{
    QStringList definitions;
    for (const SchemaColumn &column : table.columns)
        definitions.append(sqliteColumnDefinition(column));
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
        .arg(quoted(table.name), definitions.join(QStringLiteral(", ")));
}

const SchemaTable *mainTable(const QString &tableName)
{
    for (const SchemaTable &table : mainTables()) {
        if (table.name.compare(tableName, Qt::CaseInsensitive) == 0)
            return &table;
    }
    return nullptr;
}

QStringList sqliteCreateStatements(const QList<SchemaTable> &tables)
{
    QStringList statements;
    for (const SchemaTable &table : tables)
        statements.append(sqliteCreateTableStatement(table));
    // Indexes follow all the tables, so each CREATE INDEX finds its table when the statements run
    // in order.
    for (const SchemaTable &table : tables)
        statements += sqliteCreateIndexStatements(table);
    return statements;
}

QStringList sqliteCreateIndexStatements(const SchemaTable &table)
{
    QStringList statements;
    for (const QStringList &key : table.indexes)
        statements.append(createIndex(table, key));
    return statements;
}

QString sqliteAddColumnStatement(const SchemaTable &table, const SchemaColumn &column)
{
    return QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoted(table.name), sqliteColumnDefinition(column, false));
}

QStringList missingColumns(const QList<SchemaTable> &required,
                           const QHash<QString, QSet<QString>> &existingColumnsByLowerCaseTable)
{
    QStringList missing;
    for (const SchemaTable &table : required) {
        // A table absent from the map is reported by name alone, with none of its columns listed.
        // For a present table, the reported names are lower-cased first, so the comparison ignores
        // case.
        const auto existing = existingColumnsByLowerCaseTable.constFind(table.name.toLower());
        if (existing == existingColumnsByLowerCaseTable.constEnd()) {
            missing.append(table.name);
            continue;
        }
        QSet<QString> present;
        for (const QString &name : *existing)
            present.insert(name.toLower());
        for (const SchemaColumn &column : table.columns) {
            if (!present.contains(column.name.toLower()))
                missing.append(table.name + u'.' + column.name);
        }
    }
    return missing;
}

} // namespace Schema
