#include "core/Schema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Schema;

namespace {

// A fresh in-memory SQLite database holding the given tables and, when asked,
// the reference rows.
class SchemaDatabase
{
public:
    // A UUID connection name keeps each instance's database apart from every other test's.
    explicit SchemaDatabase(const QList<SchemaTable> &tables, bool withReferenceRows = false)
        : m_name(QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(QStringLiteral(":memory:"));
        db.open();
        QStringList statements = sqliteCreateStatements(tables);
        if (withReferenceRows)
            statements += referenceRowStatements();
        for (const QString &statement : statements) {
            QSqlQuery query(db);
            // Each failure is stored with its statement and SQLite's message, and the later
            // statements still run.
            if (!query.exec(statement))
                failures.append(statement + QStringLiteral(" -> ") + query.lastError().text());
        }
    }
    ~SchemaDatabase() { QSqlDatabase::removeDatabase(m_name); }

    // Passing false stops QSqlDatabase::database from trying to open the connection again.
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

    QSqlQuery run(const QString &sql) const
    {
        QSqlQuery query(db());
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << ": "
                                     << query.lastError().text().toStdString();
        return query;
    }

    QVariant value(const QString &sql) const
    {
        QSqlQuery query = run(sql);
        // An empty result gives an invalid QVariant, whose toInt is 0.
        return query.next() ? query.value(0) : QVariant();
    }

    QStringList failures;

private:
    QString m_name;
};

struct DeclaredColumn
{
    QString name;
    QString type;
    bool primaryKey;
};

QList<DeclaredColumn> declaredColumns(const SchemaDatabase &database, const QString &table)
{
    QList<DeclaredColumn> columns;
    QSqlQuery query = database.run(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
    while (query.next())
        columns.append({query.value(1).toString(), query.value(2).toString(), query.value(5).toInt() > 0});
    return columns;
}

QString expectedDeclaredType(const SchemaColumn &column)
{
    // An identity column is expected as INTEGER whatever its declared type.
    if (column.identity)
        return QStringLiteral("INTEGER");
    switch (column.type) {
    case ColumnType::Int: return QStringLiteral("INTEGER");
    case ColumnType::Money: return QStringLiteral("MONEY");
    case ColumnType::Float: return QStringLiteral("REAL");
    case ColumnType::DateTime: return QStringLiteral("DATETIME");
    case ColumnType::Bit: return QStringLiteral("BIT");
    // Any type not listed, such as VarChar, is expected as TEXT.
    default: return QStringLiteral("TEXT");
    }
}

QList<SchemaTable> allTables() { return mainTables() + messageTables(); }

} // namespace

TEST(Schema, EveryTableAndColumnIsCreatedInOrderWithItsDeclaredType)
{
    const SchemaDatabase database(allTables());
    ASSERT_TRUE(database.failures.isEmpty()) << database.failures.join('\n').toStdString();

    // A second table of the same name would have been skipped silently.
    EXPECT_EQ(database.value(QStringLiteral(
                  "select count(*) from sqlite_master where type='table' and name<>'sqlite_sequence'")).toInt(),
              allTables().size());

    for (const SchemaTable &table : allTables()) {
        const QList<DeclaredColumn> declared = declaredColumns(database, table.name);
        // Checking sizes first keeps the index loop below in range for both lists.
        ASSERT_EQ(declared.size(), table.columns.size()) << table.name.toStdString();
        for (int i = 0; i < declared.size(); ++i) {
            const SchemaColumn &column = table.columns.at(i);
            EXPECT_EQ(declared.at(i).name, column.name) << table.name.toStdString();
            EXPECT_EQ(declared.at(i).type, expectedDeclaredType(column))
                << table.name.toStdString() << "." << column.name.toStdString();
            // A column must be a primary key exactly when it is an identity column.
            EXPECT_EQ(declared.at(i).primaryKey, column.identity)
                << table.name.toStdString() << "." << column.name.toStdString();
        }
    }
}

TEST(Schema, StudentTableKeepsTheServerColumnOrder)
{
    // Only the student table is created, so this check depends on no other table.
    const SchemaDatabase database({*mainTable(QStringLiteral("STUDENCI"))});
    ASSERT_TRUE(database.failures.isEmpty()) << database.failures.join('\n').toStdString();
    const QList<DeclaredColumn> columns = declaredColumns(database, QStringLiteral("studenci"));

    // The result-set columns, then the two ties to outside systems.
    ASSERT_EQ(studentResultSetColumns().size(), 371);
    // The 371 result-set columns plus id_zew and zew_system make 373.
    ASSERT_EQ(columns.size(), 373);
    struct Spot { int position; const char *name; const char *type; };
    // The spot checks cover the first and last columns, names with Polish letters or a hyphen, and
    // each expected type name.
    const Spot spots[] = {
        {0, "ID", "INTEGER"},           {1, "Nazwisko", "TEXT"},
        {12, "ImięOjca", "TEXT"},       {25, "Plan", "INTEGER"},
        {34, "E-mail", "TEXT"},         {38, "Saldo", "MONEY"},
        {44, "status", "INTEGER"},      {74, "KoncowaOcena", "REAL"},
        {189, "lcid", "INTEGER"},       {370, "ktoDodatkoweUwagi", "TEXT"},
        {371, "id_zew", "INTEGER"},     {372, "zew_system", "INTEGER"},
    };
    for (const Spot &spot : spots) {
        EXPECT_EQ(columns.at(spot.position).name, QString::fromUtf8(spot.name)) << spot.position;
        EXPECT_EQ(columns.at(spot.position).type, QString::fromUtf8(spot.type)) << spot.name;
    }
    EXPECT_TRUE(columns.at(0).primaryKey);
}

TEST(Schema, IdentityKeysAreFilledByTheDatabaseAndNeverReused)
{
    const SchemaDatabase database(allTables());
    for (const SchemaTable &table : allTables()) {
        // Only the first identity column of a table is used, and tables without one are skipped.
        const auto identity = std::find_if(table.columns.cbegin(), table.columns.cend(),
                                           [](const SchemaColumn &c) { return c.identity; });
        if (identity == table.columns.cend())
            continue;
        const QString name = table.name;
        const QString key = identity->name;
        // Rows 1 and 2 go in, row 2 is deleted, and another row goes in. A reused key would be 2,
        // so 3 shows keys keep rising past deleted rows. Every column must accept default values
        // for these inserts to succeed.
        database.run(QStringLiteral("insert into \"%1\" default values").arg(name));
        database.run(QStringLiteral("insert into \"%1\" default values").arg(name));
        database.run(QStringLiteral("delete from \"%1\" where \"%2\"=2").arg(name, key));
        QSqlQuery insert = database.run(QStringLiteral("insert into \"%1\" default values").arg(name));
        EXPECT_EQ(insert.lastInsertId().toInt(), 3) << name.toStdString();
        EXPECT_EQ(database.value(QStringLiteral("select max(\"%2\") from \"%1\"").arg(name, key)).toInt(), 3)
            << name.toStdString();
    }
}

TEST(Schema, TextComparesWithoutRegardToCase)
{
    const SchemaDatabase database(mainTables());
    // The table and column names are written in a different case from the query below, and so are
    // the values. A single match shows that both identifiers and text comparisons ignore case.
    database.run(QStringLiteral("insert into studenci (Nazwisko, NumerAlbumu) values ('Kowalski', 'ab12')"));
    EXPECT_EQ(database.value(QStringLiteral(
                  "select count(*) from STUDENCI where nazwisko='KOWALSKI' and numeralbumu='AB12'")).toInt(),
              1);
}

TEST(Schema, NewDatabaseGetsTheReferenceRows)
{
    const SchemaDatabase database(mainTables(), true);
    ASSERT_TRUE(database.failures.isEmpty()) << database.failures.join('\n').toStdString();

    EXPECT_EQ(database.value(QStringLiteral("select count(*) from programs where progname='Orvenda'")).toInt(), 1);
    // Fourteen distinct permission names are expected, and the loop checks that four of them
    // appear exactly once.
    EXPECT_EQ(database.value(QStringLiteral("select count(distinct pername) from PermissionNames")).toInt(), 14);
    for (const char *name : {"Logowanie", "Modyfikacja", "Tylko stypendia", "Diagnostyka"}) {
        EXPECT_EQ(database.value(QStringLiteral("select count(*) from PermissionNames where pername='%1'")
                                     .arg(QLatin1StringView(name))).toInt(), 1) << name;
    }

    QStringList statuses;
    QSqlQuery query = database.run(QStringLiteral("select idstatusu, opis from statusy order by idstatusu"));
    // Status keys must run 0, 1, 2 and on without gaps, so each row's key equals its position.
    for (int expected = 0; query.next(); ++expected) {
        EXPECT_EQ(query.value(0).toInt(), expected);
        statuses.append(query.value(1).toString());
    }
    ASSERT_EQ(statuses.size(), 9);
    EXPECT_EQ(statuses.at(0), QStringLiteral("Student"));
    EXPECT_EQ(statuses.at(3), QStringLiteral("Absolwent"));
    EXPECT_EQ(statuses.at(8), QStringLiteral("Skreślenie"));

    // The currency picker selects the first row: złoty.
    EXPECT_EQ(database.value(QStringLiteral("select code from lcid")).toInt(), 1045);
    // Each of the four locale codes must be present exactly once.
    for (int code : {1045, 1031, 1033, 2057})
        EXPECT_EQ(database.value(QStringLiteral("select count(*) from lcid where code=%1").arg(code)).toInt(), 1)
            << code;
}

TEST(Schema, MissingColumnsNamesWhatTheServerLacksIgnoringCase)
{
    // A small hand-made requirement with one table of two columns and a table whose name has a
    // hyphen and capitals.
    const QList<SchemaTable> required{
        {QStringLiteral("wplaty"), {{QStringLiteral("IDW"), ColumnType::Int, 0, true},
                                    {QStringLiteral("NeedInv"), ColumnType::Bit, 0, false}}, {}},
        {QStringLiteral("Polon-TypyPomocy"), {{QStringLiteral("Kod"), ColumnType::VarChar, 50, false}}, {}},
    };
    using Existing = QHash<QString, QSet<QString>>;
    struct Case { const char *what; Existing existing; QStringList missing; };
    // Names match without regard to case but are reported as required spells them. A missing table
    // is named alone rather than column by column, and results follow required's order.
    const Case cases[] = {
        {"complete, other case", {{"wplaty", {"idw", "NEEDINV", "Kwota"}}, {"polon-typypomocy", {"KOD"}}}, {}},
        {"missing column", {{"wplaty", {"IDW"}}, {"polon-typypomocy", {"Kod"}}}, {"wplaty.NeedInv"}},
        {"missing table", {{"wplaty", {"IDW", "NeedInv"}}}, {"Polon-TypyPomocy"}},
        {"nothing", {}, {"wplaty", "Polon-TypyPomocy"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(missingColumns(required, c.existing), c.missing) << c.what;
}
