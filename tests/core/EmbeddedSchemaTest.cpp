/*
 * Checks that EmbeddedSchema builds the main and message databases in an SQLite file and brings an
 * older file up to date, and that ErrorLog writes into the result. ensureMain returns true when it
 * had to create the schema and false when the file already has it. MainDatabase::openEmbedded
 * performs the same upgrade when it opens the file. Table and column lists are compared with
 * Schema::mainTables(), which serves as the expected layout.
 */
#include "core/Database.h"
#include "core/EmbeddedSchema.h"
#include "core/ErrorLog.h"
#include "core/MainDatabase.h"
#include "core/Schema.h"
#include "core/SqlQuery.h"
#include "support/TempHome.h"

#include <QFileInfo>
#include <QSqlRecord>
#include <gtest/gtest.h>

namespace {

// Reads column names in table order from the driver's record; a table that does not exist gives an
// empty list.
QStringList columnsOf(Database &database, const QString &table)
{
    const QSqlRecord record = database.connection().record(table);
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

TEST(EmbeddedSchema, NewFileGetsEveryTableAndColumnAndASecondStartReusesIt)
{
    TempHome home;
    const QString path = home.filePath(QStringLiteral("orvenda.db"));
    {
        auto database = Database::openSqlite(path);
        EXPECT_TRUE(EmbeddedSchema::ensureMain(*database));
        for (const Schema::SchemaTable &table : Schema::mainTables()) {
            QStringList expected;
            for (const Schema::SchemaColumn &column : table.columns)
                expected << column.name;
            // Column order must match the schema list exactly, not only the set of names.
            EXPECT_EQ(columnsOf(*database, table.name), expected) << table.name.toStdString();
        }
        database->execute(QStringLiteral("insert into studenci (Nazwisko) values (:n)"), {{"n", "Nowak"}});
    }
    const qint64 sizeAfterFirstStart = QFileInfo(path).size();
    auto database = Database::openSqlite(path);
    // A second start finds the schema in place, reports nothing created, and the row written
    // earlier survives.
    EXPECT_FALSE(EmbeddedSchema::ensureMain(*database));
    EXPECT_EQ(database->scalar(QStringLiteral("select count(*) from studenci")).toInt(), 1);
    // The reference row in programs was written on the first start.
    EXPECT_EQ(database->scalar(QStringLiteral("select progname from programs")).toString(), "Orvenda");
    // Reopening never shrinks the file.
    EXPECT_GE(QFileInfo(path).size(), sizeAfterFirstStart);
}

// A file made by an earlier build lacks what the program learnt since.
TEST(EmbeddedSchema, FileFromAnOlderBuildGainsMissingTablesAndColumnsAndKeepsItsRows)
{
    TempHome home;
    const QString path = home.filePath(QStringLiteral("orvenda.db"));
    {
        auto database = Database::openSqlite(path);
        EmbeddedSchema::ensureMain(*database);
        database->execute(QStringLiteral("insert into obciazenia (IDStudenta, Kwota, ZaCo) values (7, :k, 'Czesne')"),
                          {{"k", QVariant::fromValue(Money::fromWhole(450))}});
        // Dropping a table and a column imitates a file made before they existed.
        database->executeNative(QStringLiteral("drop table nieodsetki"));
        database->executeNative(QStringLiteral("alter table obciazenia drop column KwotaKor"));
        ASSERT_FALSE(columnsOf(*database, "obciazenia").contains("KwotaKor"));
    }
    // Opening through MainDatabase adds the missing table and column back without touching
    // existing rows.
    auto database = MainDatabase::openEmbedded(path);
    EXPECT_TRUE(columnsOf(*database, "obciazenia").contains("KwotaKor"));
    EXPECT_FALSE(columnsOf(*database, "nieodsetki").isEmpty());
    // The restored column can be written to, so it really exists.
    database->execute(QStringLiteral("update obciazenia set KwotaKor = 0"));
    EXPECT_EQ(database->scalar(QStringLiteral("select count(*) from nieodsetki")).toInt(), 0);
    EXPECT_EQ(database->scalar(QStringLiteral("select ZaCo from obciazenia where IDStudenta = 7")).toString(), "Czesne");
    EXPECT_EQ(database->scalar(QStringLiteral("select count(*) from programs")).toInt(), 1)
        << "reference rows are written to a new file only";
}

TEST(EmbeddedSchema, StudentTableStartsWithItsIdentityKey)
{
    TempHome home;
    auto database = Database::openSqlite(home.filePath(QStringLiteral("orvenda.db")));
    EmbeddedSchema::ensureMain(*database);
    const qint64 first = database->insertReturningId(
        QStringLiteral("insert into studenci (Nazwisko, [E-mail]) values (:n, :e)"),
        {{"n", "Kowalska"}, {"e", "k@example.org"}});
    // The statement uses SQL Server syntax (top, bracketed names, with (nolock)), and the test
    // expects it to run on the embedded file.
    SqlQuery query = database->prepare(QStringLiteral("select top 1 * from studenci with (nolock) where id = :id"));
    query.bind("id", first).execute();
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.columnName(0), "ID");
    // Columns can be read by name regardless of case, since the schema spells this one E-mail.
    EXPECT_EQ(query.text("e-mail"), "k@example.org");
}

TEST(EmbeddedSchema, MessageDatabaseHoldsServiceMessages)
{
    TempHome home;
    auto database = Database::openSqlite(home.filePath(QStringLiteral("wiadomosci.db")));
    EXPECT_TRUE(EmbeddedSchema::ensureMessages(*database));
    EXPECT_TRUE(columnsOf(*database, "Message2").contains("Temat"));
}

TEST(ErrorLog, SaveErrorLogWritesOneRowForTheUser)
{
    TempHome home;
    auto database = Database::openSqlite(home.filePath(QStringLiteral("orvenda.db")));
    EmbeddedSchema::ensureMain(*database);
    ErrorLog log(*database);
    log.setUserName(QStringLiteral("jkowalski"));
    // One second of slack keeps the check independent of how finely the stored time keeps
    // fractions of a second.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    log.SaveErrorLog(QStringLiteral("Nie udało się zapisać salda"), QStringLiteral("EDatabaseError"));
    SqlQuery query = database->prepare(QStringLiteral("select eWho, eMessage, eData, eClass from errorLog"));
    query.execute();
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.text(0), "jkowalski");
    EXPECT_EQ(query.text(1), "Nie udało się zapisać salda");
    EXPECT_GE(query.dateTime(2), before);
    EXPECT_EQ(query.text(3), "EDatabaseError");
    EXPECT_FALSE(query.next());
}

} // namespace
