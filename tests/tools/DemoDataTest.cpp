/*
 * Builds a small demo database of 150 students in a temporary home for each test. The tests then
 * check what it contains, that the same seed reproduces it, that holiday files exist for the years
 * used, and that the consistency check notices deliberate damage. The bank statement generator is
 * checked on the same database. A fixed `today` keeps the generated dates the same whatever day
 * the tests run.
 */
#include "DemoConsistencyCheck.h"
#include "DemoDataGenerator.h"
#include "StatementFileGenerator.h"

#include "core/Database.h"
#include "core/HolidayYearFile.h"
#include "core/SqlQuery.h"
#include "support/TempHome.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace {

const QDate today(2026, 12, 14);

// The default seed 7 is the one the fixture uses. Seed 8 serves as a different seed.
DemoDataGenerator::Options smallOptions(std::uint64_t seed = 7)
{
    DemoDataGenerator::Options options;
    options.students = 150;
    options.seed = seed;
    options.today = today;
    return options;
}

// A fingerprint of the money tables, for comparing two generated databases.
QByteArray fingerprint(Database &database)
{
    // Rows are hashed column by column with a '|' after each value, so shifted values change the
    // hash. Every query is ordered, so the same data always gives the same fingerprint.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString &sql :
         {QStringLiteral("select ID, Nazwisko, Imie, NumerAlbumu, status, RodzajPlatnosci from studenci order by ID"),
          QStringLiteral("select IDObciazenia, IDStudenta, Kwota, ZaCo, DataWymagalnosci, IDW from obciazenia order by 1"),
          QStringLiteral("select IDW, Kwota, DataZaplaty, ZaCo from wplaty order by 1"),
          QStringLiteral("select IDWplaty, Numer, status from faktury order by 1")}) {
        SqlQuery query = database.prepare(sql);
        query.execute();
        while (query.next())
            for (int column = 0; column < query.columnCount(); ++column)
                hash.addData(query.text(column).toUtf8() + '|');
    }
    return hash.result();
}

class DemoData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fresh `TempHome` per test means each test generates into, and opens, its own file.
        summary = DemoDataGenerator(smallOptions()).generate(home.filePath("demo.db"));
        database = Database::openSqlite(home.filePath("demo.db"));
    }

    int count(const QString &sql) { return database->scalar(sql).toInt(); }

    TempHome home;
    DemoDataGenerator::Summary summary;
    std::unique_ptr<Database> database;
};

TEST_F(DemoData, GeneratedDatabaseIsPopulatedAndConsistent)
{
    EXPECT_EQ(count("select count(*) from studenci"), 150);
    EXPECT_GT(summary.charges, 1000);
    EXPECT_GT(summary.payments, 500);
    EXPECT_EQ(count("select count(*) from wplaty"), summary.payments);
    // Rows with `zaplacone` null or 0 and `dodano` = 1 count as overdue charges.
    EXPECT_GT(count("select count(*) from obciazenia where isnull(zaplacone, 0) = 0 and dodano = 1"), 0)
        << "some charges are overdue";
    EXPECT_GT(count("select count(*) from faktury where status = 'N'"), 0) << "some interest notes";
    EXPECT_GT(count("select count(distinct status) from studenci"), 3);
    EXPECT_GT(count("select count(*) from studenci where Nazwisko like '%ł%' or Imie like '%ł%'"), 0);
    EXPECT_GT(count("select count(*) from procenty where od < '2022-01-01'"), 0);
    EXPECT_EQ(count("select count(*) from users"), 3);
    EXPECT_EQ(count("select count(*) from studenci where DataSalda is null"), 0) << "every balance computed";
    EXPECT_GT(count("select count(*) from studenci where Saldo < 0"), 0) << "some students owe money";

    const QStringList problems = DemoConsistencyCheck::problems(*database);
    EXPECT_TRUE(problems.isEmpty()) << problems.mid(0, 5).join('\n').toStdString();
}

// Compared against the fixture's database, which was made with seed 7. A second seed-7 run must
// hash the same, and a seed-8 run must not.
TEST_F(DemoData, SameSeedGivesTheSameDataAndAnotherSeedOther)
{
    TempHome other;
    DemoDataGenerator(smallOptions()).generate(other.filePath("same.db"));
    DemoDataGenerator(smallOptions(8)).generate(other.filePath("other.db"));
    auto same = Database::openSqlite(other.filePath("same.db"));
    auto different = Database::openSqlite(other.filePath("other.db"));
    EXPECT_EQ(fingerprint(*database), fingerprint(*same));
    EXPECT_NE(fingerprint(*database), fingerprint(*different));
}

TEST_F(DemoData, HolidayFilesCoverTheYearsUsed)
{
    for (int year = 2024; year <= 2027; ++year) {
        ASSERT_TRUE(HolidayYearFile::exists(year)) << year;
        const HolidayYearFile file = HolidayYearFile::read(year);
        EXPECT_TRUE(file.day(11, 11).holiday) << year;
        EXPECT_TRUE(file.day(5, 3).holiday) << year;
        // A holiday on the same date as `QDate(year, 7, 1)` is allowed only when that date falls
        // on a Sunday.
        EXPECT_FALSE(file.day(7, 1).holiday && QDate(year, 7, 1).dayOfWeek() != 7) << year;
    }
}

TEST_F(DemoData, ConsistencyCheckCatchesBrokenAccounts)
{
    struct Case { const char *damage; const char *reported; };
    const Case cases[] = {
        {"update wplaty set Kwota = Kwota + 1 where IDW = 1", "różna od sumy"},
        {"delete from faktury where IDWplaty = 2", "Wpłata bez dokumentu"},
        {"update faktury set Numer = 1 where IDWplaty in (select IDW from wplaty where DataZaplaty >= '2025-01-01' "
         "and DataZaplaty < '2026-01-01' and IDW in (select IDWplaty from faktury where status is null))",
         "Powtórzony numer"},
        {"update obciazenia set IDStudenta = IDStudenta + 1 where IDObciazenia = "
         "(select min(IDObciazenia) from obciazenia where Zaplacone = 1)",
         "bez wpłaty tego studenta"},
    };
    // Each damage runs inside a transaction, so the next case sees the undamaged data. The check
    // after the loop confirms that all the damage was undone.
    for (const Case &c : cases) {
        Transaction transaction(*database);
        database->execute(QString::fromUtf8(c.damage));
        const QStringList problems = DemoConsistencyCheck::problems(*database);
        EXPECT_TRUE(problems.join('\n').contains(QString::fromUtf8(c.reported))) << c.damage;
        // leaving the scope rolls the damage back
    }
    EXPECT_TRUE(DemoConsistencyCheck::problems(*database).isEmpty());
}

TEST_F(DemoData, StatementFileHasTransfersInTheBankFormat)
{
    StatementFileGenerator::Options options;
    options.transfers = 120;
    options.bookedOn = today;
    const QString text = StatementFileGenerator(options).generate(*database);
    // Lines end with CRLF. Only lines containing "na rachunek" count as transfers, and there must
    // be as many as `options.transfers` asks for.
    const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const QStringList transfers = lines.filter(QStringLiteral("na rachunek"));
    EXPECT_EQ(transfers.size(), 120);
    for (const QString &line : transfers) {
        EXPECT_TRUE(line.startsWith(QStringLiteral("2026-12-14,2026-12-14,\"Przelew przychodzący|"))) << qPrintable(line);
        // The quoted description must have exactly three fields separated by '|'.
        EXPECT_EQ(line.section(QLatin1Char('"'), 1, 1).count(QLatin1Char('|')), 2) << qPrintable(line);
    }
    EXPECT_FALSE(transfers.filter(QStringLiteral("|Rachunek wirtualny: ")).isEmpty());
    EXPECT_FALSE(transfers.filter(QStringLiteral("|Na rachunek wirtualny: ")).isEmpty());
    EXPECT_FALSE(transfers.filter(QStringLiteral("|ID=S")).isEmpty());
    // Generating again with the same options over the same database must give the identical text.
    EXPECT_EQ(StatementFileGenerator(options).generate(*database), text);
}

} // namespace
