#include "AccountFixture.h"

#include "accounts/BalanceEngine.h"
#include "accounts/BatchBalanceConsole.h"
#include "accounts/BatchBalanceRun.h"
#include "core/HolidayCalendar.h"

#include <QList>

namespace {

class BatchBalanceRunTest : public AccountFixture
{
};

TEST_F(BatchBalanceRunTest, RecomputesOnlyActiveStudentsAndGoesOnPastAFailure)
{
    const QDate due = QDate::currentDate().addDays(-40);
    const int active = addStudent(0);
    addCharge(active, due, "100.00");
    addPayment(active, due.addDays(-1), due.addDays(-1), "100.00");
    const int graduated = addStudent(6);
    addCharge(graduated, due, "100.00");
    const int noStatus = addStudent(QVariant());
    addCharge(noStatus, due, "100.00");
    const int broken = addStudent(0);
    addPayment(broken, due, QDate(), "50.00"); // no payment date: cannot be replayed
    const int last = addStudent(0);
    addPayment(last, due, due, "25.00");

    HolidayCalendar calendar;
    BalanceEngine engine(*m_db, InterestRateTable(), calendar);
    BatchBalanceRun batch(*m_db, engine);
    QList<int> stepped;
    batch.setAfterRecompute([&stepped](Database &, int studentId) { stepped.append(studentId); });
    QList<int> progress;
    batch.setProgress([&progress](int done, int total) {
        EXPECT_EQ(total, 5);
        progress.append(done);
    });

    const BatchBalanceRun::Summary summary = batch.run();

    EXPECT_EQ(summary.processed, 3);
    EXPECT_EQ(summary.failures, 1);
    EXPECT_EQ(progress, QList<int>({1, 2, 3, 4, 5}));
    EXPECT_EQ(stepped, QList<int>({active, last}));
    EXPECT_EQ(storedMoney(QStringLiteral("Saldo"), active), Money());
    EXPECT_EQ(storedMoney(QStringLiteral("odsetki"), active), Money());
    EXPECT_EQ(storedMoney(QStringLiteral("Saldo"), last), amount("25.00"));
    for (const int untouched : {graduated, noStatus, broken}) {
        EXPECT_EQ(storedMoney(QStringLiteral("Saldo"), untouched), Money::fromWhole(123));
        EXPECT_EQ(storedMoney(QStringLiteral("odsetki"), untouched), Money::fromWhole(45));
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from errorLog")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from studenci where DataSalda is not null")), 2);
}

TEST_F(BatchBalanceRunTest, AFailingStepCountsAsThatStudentsFailure)
{
    addStudent(0);
    addStudent(0);
    HolidayCalendar calendar;
    BalanceEngine engine(*m_db, InterestRateTable(), calendar);
    BatchBalanceRun batch(*m_db, engine);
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
    EXPECT_EQ(summary.text(), QStringLiteral("Przeliczono 1200 studentów, błędy: 2, czas: 2,5 s"));
}

} // namespace

namespace {

class BatchBalanceConsoleTest : public AccountFixture
{
};

TEST_F(BatchBalanceConsoleTest, EndsWithTheSummaryLineAndNoProgressOffATerminal)
{
    const int student = addStudent(0);
    addPayment(student, QDate::currentDate(), QDate::currentDate(), "10.00");
    std::FILE *out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    BatchBalanceConsole console(*m_db, out);
    const BatchBalanceRun::Summary summary = console.run();
    std::rewind(out);
    char buffer[256] = {};
    const size_t length = std::fread(buffer, 1, sizeof buffer - 1, out);
    std::fclose(out);
    EXPECT_EQ(QString::fromUtf8(buffer, qsizetype(length)), summary.text() + QLatin1Char('\n'));
    EXPECT_EQ(summary.processed, 1);
    EXPECT_EQ(storedMoney(QStringLiteral("Saldo"), student), amount("10.00"));
}

} // namespace
