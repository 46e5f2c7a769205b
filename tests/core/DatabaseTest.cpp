/*
 * Exercises Database, SqlQuery and Transaction against an SQLite file in a temporary home: money,
 * dates, identities, case-insensitive Polish text, engine error text, rollback, and two processes
 * sharing one file. Each test gets a fresh file with one table, wpisy, whose column types (MONEY,
 * DATETIME, BIT) use SQL Server names. The last pair of tests checks that a connection serves one
 * open result at a time. By default a second statement throws. Under the Report policy the clash
 * is passed to a reporter once the result closes.
 */
#include "core/Database.h"
#include "core/DatabaseError.h"
#include "core/SqlQuery.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

class DatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The file sits under the TempHome, so each test starts with an empty table.
        database = Database::openSqlite(home.filePath(QStringLiteral("test.db")));
        database->executeNative(QStringLiteral(
            "create table wpisy (id integer primary key autoincrement, kwota MONEY, data DATETIME, "
            "nazwa TEXT COLLATE NOCASE, flaga BIT)"));
    }

    // Binds the four named parameters from values and returns the id the insert produced; tests
    // pass only the keys they care about.
    qint64 insert(const QVariantHash &values)
    {
        return database->insertReturningId(
            QStringLiteral("insert into wpisy (kwota, data, nazwa, flaga) values (:kwota, :data, :nazwa, :flaga)"),
            values);
    }

    TempHome home;
    std::unique_ptr<Database> database;
};

TEST_F(DatabaseTest, MoneyRoundTripsExactly)
{
    // Large positive and negative values, a value built from cents and the default Money are each
    // stored and read back, and each must compare equal.
    const Money amounts[] = {Money::fromUnits(1), Money::fromUnits(-1), Money::fromUnits(9223372036854775),
                             Money::fromUnits(-9223372036854775), Money::fromCents(123450), Money()};
    for (const Money amount : amounts) {
        const qint64 id = insert({{"kwota", QVariant::fromValue(amount)}});
        SqlQuery query = database->prepare(QStringLiteral("select kwota from wpisy where id = :id"));
        query.bind("id", id).execute();
        ASSERT_TRUE(query.next());
        // On failure the amount is printed with four decimals.
        EXPECT_EQ(query.money(0), amount) << amount.toPlainString(4).toStdString();
    }
}

TEST_F(DatabaseTest, AResultThatBreaksOffMidwayIsAnErrorNotItsEnd)
{
    for (const char *name : {"a", "b", "c"})
        insert({{"data", QDate(2024, 3, 5)}, {"nazwa", name}});
    // This row's date is text that year() cannot read, so the loop below throws when it reaches
    // the row instead of simply ending.
    database->executeNative(QStringLiteral("insert into wpisy (data, nazwa) values ('no date', 'd')"));
    SqlQuery query = database->prepare(QStringLiteral("select nazwa, year(data) from wpisy"));
    query.execute();
    int rows = 0;
    EXPECT_THROW(
        while (query.next()) {
            EXPECT_EQ(query.toInt(1), 2024);
            ++rows;
        },
        DatabaseError);
    // Fewer than four rows were read before the error.
    EXPECT_LT(rows, 4);
    // The connection is free for the next statement.
    EXPECT_EQ(database->scalar(QStringLiteral("select count(*) from wpisy")).toInt(), 4);
}

TEST_F(DatabaseTest, DatesRoundTripAndCompareWithBoundDates)
{
    const QDateTime withTime(QDate(2024, 3, 5), QTime(14, 30, 15, 250));
    insert({{"data", QDate(2024, 3, 5)}, {"nazwa", "midnight"}});
    insert({{"data", withTime}, {"nazwa", "afternoon"}});
    insert({{"data", QDate(2023, 12, 31)}, {"nazwa", "last year"}});
    // A null QDate variant is stored as NULL, which fails the >= comparison and never appears in
    // the first result.
    insert({{"data", QVariant(QMetaType(QMetaType::QDate))}, {"nazwa", "no date"}});

    SqlQuery query = database->prepare(QStringLiteral(
        "select nazwa, data, year(data), month(data), day(data) from wpisy where data >= :od order by data"));
    query.bind("od", QDate(2024, 3, 5)).execute();
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.text(0), "midnight");
    // A date stored without a time reads back as midnight of that day.
    EXPECT_EQ(query.dateTime(1), QDate(2024, 3, 5).startOfDay());
    EXPECT_EQ(query.toInt(2), 2024);
    EXPECT_EQ(query.toInt(3), 3);
    EXPECT_EQ(query.toInt(4), 5);
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.text(0), "afternoon");
    EXPECT_EQ(query.dateTime(1), withTime);
    // The bound lower limit excludes both the 2023 row and the NULL row.
    EXPECT_FALSE(query.next());

    SqlQuery empty = database->prepare(QStringLiteral("select data from wpisy where nazwa = :n"));
    empty.bind("n", "no date").execute();
    ASSERT_TRUE(empty.next());
    EXPECT_TRUE(empty.isNull(0));
    // A NULL column gives an invalid QDate rather than throwing.
    EXPECT_FALSE(empty.date(0).isValid());
}

TEST_F(DatabaseTest, IdentityOfOwnInsertIsReadBack)
{
    const qint64 first = insert({{"nazwa", "a"}});
    const qint64 second = insert({{"nazwa", "b"}});
    // With autoincrement and no other writer, consecutive inserts get consecutive ids.
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(database->scalar(QStringLiteral("select nazwa from wpisy where id = :id"), {{"id", second}}).toString(),
              "b");
}

TEST_F(DatabaseTest, PolishTextComparesWithoutRegardToCase)
{
    insert({{"nazwa", "Żółkiewska"}});
    insert({{"nazwa", "Łukasz"}});
    const auto count = [&](const QString &where, const QString &value) {
        return database->scalar(QStringLiteral("select count(*) from wpisy where ") + where, {{"v", value}}).toInt();
    };
    EXPECT_EQ(count("nazwa = :v", "żółkiewska"), 1);
    // The pattern mixes cases in non-ASCII letters and still matches.
    EXPECT_EQ(count("nazwa like :v", "żÓŁ%"), 1);
    EXPECT_EQ(count("nazwa like :v", "ł%"), 1);
    // Ż and z differ by more than case, so no row starts with z.
    EXPECT_EQ(count("nazwa like :v", "z%"), 0);
}

TEST_F(DatabaseTest, FailuresCarryTheEngineText)
{
    try {
        database->execute(QStringLiteral("insert into brak (x) values (1)"));
        FAIL() << "no error";
    } catch (const DatabaseError &error) {
        // The engine's message names the missing table.
        EXPECT_TRUE(error.serverText().contains("brak")) << error.serverText().toStdString();
    }
}

TEST_F(DatabaseTest, TransactionLeftWithoutCommitLeavesNothing)
{
    try {
        // The throw destroys the Transaction without a commit, which undoes the insert.
        Transaction transaction(*database);
        insert({{"nazwa", "half"}});
        throw std::runtime_error("interrupted");
    } catch (const std::runtime_error &) {
    }
    EXPECT_EQ(database->scalar(QStringLiteral("select count(*) from wpisy")).toInt(), 0);
}

// Writes rows into the file named by ORVENDA_TEST_WRITER_DB; run by the test below
// as a second process.
TEST(DatabaseWriterProcess, WritesRows)
{
    // An empty value means a normal run, in which this test skips.
    const QString path = qEnvironmentVariable("ORVENDA_TEST_WRITER_DB");
    if (path.isEmpty())
        GTEST_SKIP() << "run only as the second process of SeveralProcessesShareOneFile";
    auto database = Database::openSqlite(path);
    for (int i = 0; i < 200; ++i)
        database->insertReturningId(QStringLiteral("insert into wpisy (nazwa) values (:n)"), {{"n", "child"}});
}

TEST_F(DatabaseTest, SeveralProcessesShareOneFile)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ORVENDA_TEST_WRITER_DB", home.filePath(QStringLiteral("test.db")));
    child.setProcessEnvironment(environment);
    // The child is this same test binary, filtered to the writer test, so both processes insert
    // 200 rows into one file at the same time.
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=DatabaseWriterProcess.WritesRows"});
    ASSERT_TRUE(child.waitForStarted());
    for (int i = 0; i < 200; ++i)
        insert({{"nazwa", "parent"}});
    // Waits up to 60000 ms, one minute, for the child to finish.
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
    EXPECT_EQ(database->scalar(QStringLiteral("select count(*) from wpisy where nazwa = 'child'")).toInt(), 200);
    EXPECT_EQ(database->scalar(QStringLiteral("select count(*) from wpisy where nazwa = 'parent'")).toInt(), 200);
    // 400 distinct ids mean neither process lost an insert or reused an id the other had taken.
    EXPECT_EQ(database->scalar(QStringLiteral("select count(distinct id) from wpisy")).toInt(), 400);
}

} // namespace

// The server serves one statement's rows at a time on a connection; the
// embedded engine would let a second statement through and hide the fault.
TEST_F(DatabaseTest, AStatementWhileAnotherResultIsOpenFails)
{
    insert({{"nazwa", "A"}});
    insert({{"nazwa", "B"}});
    SqlQuery rows = database->prepare(QStringLiteral("select id from wpisy order by id"));
    rows.execute();
    ASSERT_TRUE(rows.next());
    // While rows holds an open result, every other statement on the connection throws
    // DatabaseError, including starting a transaction.
    EXPECT_THROW(database->execute(QStringLiteral("update wpisy set flaga = 1")), DatabaseError);
    EXPECT_THROW(database->scalar(QStringLiteral("select count(*) from wpisy")), DatabaseError);
    EXPECT_THROW(database->beginTransaction(), DatabaseError);

    rows.finish();
    // finish() releases the connection, and the update then reports both rows changed.
    EXPECT_EQ(database->execute(QStringLiteral("update wpisy set flaga = 1")), 2);

    // Reading to the end releases the connection, as does the query going away.
    rows.execute();
    while (rows.next()) {
    }
    EXPECT_EQ(database->scalar(QStringLiteral("select count(*) from wpisy")).toInt(), 2);
    {
        SqlQuery unread = database->prepare(QStringLiteral("select id from wpisy"));
        unread.execute();
        // Moving the query keeps its result open, because moved owns it until the end of the
        // block.
        SqlQuery moved = std::move(unread);
        EXPECT_THROW(database->scalar(QStringLiteral("select 1")), DatabaseError);
    }
    // Destroying moved at the closing brace released the connection.
    EXPECT_EQ(database->scalar(QStringLiteral("select 1")).toInt(), 1);
}

TEST_F(DatabaseTest, InTheInstalledProgramAViolationIsReportedOnceTheResultIsClosed)
{
    QStringList reported;
    // The reporter runs a statement of its own, which works only if it is called after the result
    // has closed.
    database->setOpenResultReporter([&](const QString &text) {
        reported << text;
        database->execute(QStringLiteral("insert into wpisy (nazwa) values ('log')"));
    });
    struct ReportWhileInScope
    {
        // The policy is set through a static call, so it applies to every Database; the destructor
        // restores Throw even when an ASSERT ends the test early.
        ReportWhileInScope() { Database::setOpenResultPolicy(Database::OpenResultPolicy::Report); }
        ~ReportWhileInScope() { Database::setOpenResultPolicy(Database::OpenResultPolicy::Throw); }
    } report;
    insert({{"nazwa", "A"}});
    {
        SqlQuery rows = database->prepare(QStringLiteral("select id from wpisy"));
        rows.execute();
        ASSERT_TRUE(rows.next());
        // Under Report, the clashing update runs instead of throwing.
        EXPECT_NO_THROW(database->execute(QStringLiteral("update wpisy set flaga = 1")));
        EXPECT_TRUE(reported.isEmpty()) << "nothing is written while the result is still open";
    }
    // Leaving the block destroyed rows, which delivered exactly one report naming both the open
    // statement and the one that clashed with it.
    ASSERT_EQ(reported.size(), 1);
    EXPECT_TRUE(reported.first().contains("select id from wpisy"));
    EXPECT_TRUE(reported.first().contains("update wpisy set flaga = 1"));
    // The insert made inside the reporter went through.
    EXPECT_EQ(database->scalar(QStringLiteral("select count(*) from wpisy where nazwa = 'log'")).toInt(), 1);
}
