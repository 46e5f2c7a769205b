/*
 * Exercises BatchBalanceRun and BatchBalanceConsole against the fixture database. The run goes
 * through every student of the register, recomputes only those with status 0, writes their
 * balances in blocks and, after a write is committed, calls the afterRecompute hook per student;
 * progress ticks once per student read. A failing recompute, a throwing hook or a rejected block
 * write counts as failure, is logged once in errorLog, and the run goes on. The summary's counts
 * and text and the console's output off a terminal are checked last.
 */
#include "AccountFixture.h"

#include "accounts/BatchBalanceConsole.h"
#include "accounts/BatchBalanceRun.h"
#include "core/HolidayCalendar.h"
#include "core/SqlValue.h"

#include <QList>

namespace {

class BatchBalanceRunTest : public AccountFixture
{
};

TEST_F(BatchBalanceRunTest, RecomputesOnlyActiveStudentsAndGoesOnPastAFailure)
{
    // Dates are relative to the current date because run() is called here without a time.
    const QDate due = QDate::currentDate().addDays(-40);
    const int active = addStudent(0);
    addCharge(active, due, "100.00");
    // Paid in full the day before it fell due, so this student must end with zero balance and zero
    // interest.
    addPayment(active, due.addDays(-1), due.addDays(-1), "100.00");
    // Status 6 and a null status both count as not active, so neither of these must be written.
    const int graduated = addStudent(6);
    addCharge(graduated, due, "100.00");
    const int noStatus = addStudent(QVariant());
    addCharge(noStatus, due, "100.00");
    const int broken = addStudent(0);
    addPayment(broken, due, QDate(), "50.00"); // no payment date: cannot be replayed
    const int last = addStudent(0);
    addPayment(last, due, due, "25.00");

    HolidayCalendar calendar;
    // A default-constructed rate table is passed; the expected values rest on charges and payments
    // alone.
    BatchBalanceRun batch(*m_db, InterestRateTable(), calendar);
    QList<int> stepped;
    batch.setAfterRecompute([&stepped](Database &, int studentId) { stepped.append(studentId); });
    QList<int> progress;
    // total is every student in the register, the skipped ones included, which is why it is 5
    // while processed is 3.
    batch.setProgress([&progress](int done, int total) {
        EXPECT_EQ(total, 5);
        progress.append(done);
    });

    const BatchBalanceRun::Summary summary = batch.run();

    EXPECT_EQ(summary.processed, 3);
    EXPECT_EQ(summary.failures, 1);
    EXPECT_EQ(progress, QList<int>({1, 2, 3, 4, 5}));
    // The hook runs only for students whose write succeeded: not for the failing one, not for the
    // skipped ones.
    EXPECT_EQ(stepped, QList<int>({active, last}));
    EXPECT_EQ(storedMoney(QStringLiteral("Saldo"), active), Money());
    EXPECT_EQ(storedMoney(QStringLiteral("odsetki"), active), Money());
    // The one payment of 25.00 with no charges leaves a positive balance of 25.00.
    EXPECT_EQ(storedMoney(QStringLiteral("Saldo"), last), amount("25.00"));
    // 123 and 45 are what a student holds before any run writes it.
    for (const int untouched : {graduated, noStatus, broken}) {
        EXPECT_EQ(storedMoney(QStringLiteral("Saldo"), untouched), Money::fromWhole(123));
        EXPECT_EQ(storedMoney(QStringLiteral("odsetki"), untouched), Money::fromWhole(45));
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from errorLog")), 1);
    // Only the two written students get a balance date.
    EXPECT_EQ(count(QStringLiteral("select count(*) from studenci where DataSalda is not null")), 2);
}

// The first hook call throws, yet the second student is still handled; processed stays at 2 and
// the throw counts as one failure whose message lands in errorLog.
TEST_F(BatchBalanceRunTest, AFailingStepCountsAsThatStudentsFailure)
{
    addStudent(0);
    addStudent(0);
    HolidayCalendar calendar;
    BatchBalanceRun batch(*m_db, InterestRateTable(), calendar);
    int calls = 0;
    batch.setAfterRecompute([&calls](Database &, int) {
        if (++calls == 1)
            throw std::runtime_error("serwer poczty niedostępny");
    });
    const BatchBalanceRun::Summary summary = batch.run();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(summary.processed, 2);
    EXPECT_EQ(summary.failures, 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from errorLog where eMessage like '%poczty%'")), 1);
}

TEST(BatchBalanceSummary, NamesCountsAndTime)
{
    BatchBalanceRun::Summary summary;
    summary.processed = 1200;
    summary.failures = 2;
    summary.elapsedMs = 2540;
    // 2540 ms is shown to one decimal with a comma, giving 2,5 s.
    EXPECT_EQ(summary.text(), QStringLiteral("Przeliczono 1200 studentów, błędy: 2, czas: 2,5 s"));
}

} // namespace

namespace {

class BatchBalanceConsoleTest : public AccountFixture
{
};

// Written to a temporary file, the console's output is not a terminal, so the file must hold only
// the summary line and a newline.
TEST_F(BatchBalanceConsoleTest, EndsWithTheSummaryLineAndNoProgressOffATerminal)
{
    const int student = addStudent(0);
    addPayment(student, QDate::currentDate(), QDate::currentDate(), "10.00");
    std::FILE *out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    BatchBalanceConsole console(*m_db, out);
    const BatchBalanceRun::Summary summary = console.run();
    std::rewind(out);
    // The buffer starts zeroed and one byte is held back; the string is built from the length
    // fread returned.
    char buffer[256] = {};
    const size_t length = std::fread(buffer, 1, sizeof buffer - 1, out);
    std::fclose(out);
    EXPECT_EQ(QString::fromUtf8(buffer, qsizetype(length)), summary.text() + QLatin1Char('\n'));
    EXPECT_EQ(summary.processed, 1);
    EXPECT_EQ(storedMoney(QStringLiteral("Saldo"), student), amount("10.00"));
}

} // namespace

namespace {

class BatchBalanceBlockTest : public AccountFixture
{
protected:
    // Six active students, each with one payment of its id in złoty.
    QList<int> addStudents()
    {
        QList<int> ids;
        for (int i = 0; i < 6; ++i) {
            const int id = addStudent(0);
            // Each balance equals its own id, so a value written to the wrong student would show.
            addPayment(id, QDate(2026, 1, 5), QDate(2026, 1, 5), QByteArray::number(id).constData());
            ids.append(id);
        }
        return ids;
    }
};

TEST_F(BatchBalanceBlockTest, AFailedWriteLosesItsBlockAloneAndSkipsItsStudentsSteps)
{
    const QList<int> ids = addStudents();
    // The trigger aborts any update of the third student's row, which falls in the second block
    // below.
    m_db->executeNative(QStringLiteral("create trigger no_saldo before update on studenci when new.ID = %1 "
                                       "begin select raise(abort, 'zapis zablokowany'); end")
                            .arg(ids.at(2)));
    HolidayCalendar calendar;
    BatchBalanceRun batch(*m_db, InterestRateTable(), calendar);
    // Blocks of two: {0,1}, {2,3}, {4,5}. The aborted write undoes the second block whole, so both
    // its students count as failures and skip the hook and one errorLog row records it, while
    // progress and processed still count all six.
    batch.setBlockSize(2);
    QList<int> stepped;
    batch.setAfterRecompute([&stepped](Database &, int studentId) { stepped.append(studentId); });
    QList<int> progress;
    batch.setProgress([&progress](int done, int) { progress.append(done); });

    const BatchBalanceRun::Summary summary = batch.run();

    EXPECT_EQ(summary.processed, 6);
    EXPECT_EQ(summary.failures, 2);
    EXPECT_EQ(stepped, QList<int>({ids.at(0), ids.at(1), ids.at(4), ids.at(5)}));
    EXPECT_EQ(progress, QList<int>({1, 2, 3, 4, 5, 6}));
    for (const int id : {ids.at(0), ids.at(1), ids.at(4), ids.at(5)})
        EXPECT_EQ(storedMoney(QStringLiteral("Saldo"), id), Money::fromWhole(id));
    for (const int id : {ids.at(2), ids.at(3)})
        EXPECT_EQ(storedMoney(QStringLiteral("Saldo"), id), Money::fromWhole(123)) << "the whole block is undone";
    EXPECT_EQ(count(QStringLiteral("select count(*) from errorLog where eMessage like '%zapis zablokowany%'")), 1);
}

TEST_F(BatchBalanceBlockTest, EachStudentsStepSeesItsResultCommitted)
{
    const QList<int> ids = addStudents();
    // Another connection sees only what is committed.
    auto other = Database::openSqlite(m_home.filePath(QStringLiteral("konta.db")));
    HolidayCalendar calendar;
    BatchBalanceRun batch(*m_db, InterestRateTable(), calendar);
    // The first block holds four students; each hook call must already see its own student's value
    // through the second connection, so the block is committed before its hooks run.
    batch.setBlockSize(4);
    QList<Money> seen;
    batch.setAfterRecompute([&](Database &, int studentId) {
        seen.append(SqlValue::toMoney(
            other->scalar(QStringLiteral("select Saldo from studenci where ID = :id"), {{QStringLiteral("id"), studentId}})));
    });
    batch.run();
    QList<Money> expected;
    for (const int id : ids)
        expected.append(Money::fromWhole(id));
    EXPECT_EQ(seen, expected);
}

} // namespace

namespace {

TEST_F(BatchBalanceBlockTest, AStudentWhoLeavesTheActiveOnesDuringTheBlockIsNotWritten)
{
    const QList<int> ids = addStudents();
    // Writing the first student ends the second one's studies, after the block was read.
    m_db->executeNative(QStringLiteral("create trigger leaves after update of Saldo on studenci when new.ID = %1 "
                                       "begin update studenci set status = 3 where ID = %2; end")
                            .arg(ids.at(0))
                            .arg(ids.at(1)));
    HolidayCalendar calendar;
    BatchBalanceRun batch(*m_db, InterestRateTable(), calendar);
    QList<int> stepped;
    batch.setAfterRecompute([&stepped](Database &, int studentId) { stepped.append(studentId); });

    const BatchBalanceRun::Summary summary = batch.run();

    // The student who left is neither written nor counted as a failure and gets no hook call,
    // leaving five calls.
    EXPECT_EQ(summary.failures, 0);
    EXPECT_EQ(storedMoney(QStringLiteral("Saldo"), ids.at(1)), Money::fromWhole(123));
    EXPECT_FALSE(stepped.contains(ids.at(1)));
    EXPECT_EQ(stepped.size(), 5);
}

} // namespace
