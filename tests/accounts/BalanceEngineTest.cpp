/*
 * Tests the recomputation of a student's saldo and odsetki by replaying charges and payments day
 * by day up to a given moment and saving both into the student's row. A table of cases, each on a
 * fresh student, pins the rules: due-date shifts to working days, the 0.2 % daily rate before
 * October 2021 and the rate table after it, free periods, the interest switch, written-off
 * amounts, interest payments and their documents, excluded charges, rounding and the 2007/2008
 * shift. Further tests cover the stored timestamp, an unreplayable account, a blocked save and one
 * engine reused across students.
 */
#include "AccountFixture.h"

#include "accounts/BalanceEngine.h"
#include "accounts/BalanceError.h"
#include "core/DatabaseError.h"
#include "core/HolidayCalendar.h"
#include "core/HolidayYearFile.h"
#include "core/SqlValue.h"

#include <functional>

namespace {

QDate day(const char *iso)
{
    return QDate::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

class BalanceEngineTest : public AccountFixture
{
protected:
    // Runs before each test in the temporary home, so the calendar each recompute builds also sees
    // the marked Sundays of 2019.
    BalanceEngineTest()
    {
        // 3 May 2019, a Friday, is a marked holiday; the Saturday after it is not.
        HolidayYearFile year2019(2019);
        year2019.markSundays();
        year2019.day(5, 3).holiday = true;
        year2019.write();
    }

    // A new rate table and calendar on each call pick up rates that a case has just added. Noon is
    // fixed so that the stored DataSalda can be compared exactly.
    BalanceEngine::Result recompute(int studentId, const QDate &today)
    {
        HolidayCalendar calendar;
        BalanceEngine engine(*m_db, InterestRateTable::load(*m_db), calendar);
        return engine.recompute(studentId, QDateTime(today, QTime(12, 0)));
    }
};

// od and ileu are passed to addStudent. In the cases, od false turns interest off and null leaves
// it on, and ileu is taken off the interest.
struct Case
{
    const char *name;
    std::function<void(AccountFixture &, int student)> rows;
    const char *today;
    const char *saldo;
    const char *odsetki;
    QVariant od = QVariant();
    QVariant ileu = QVariant();
};

const QList<Case> &cases()
{
    // Before October 2021, interest is 0.2 % of the overdue amount per day, counting both the
    // first day in arrears and today. A 100.00 charge due Sunday 10 March 2019 is in arrears from
    // Monday 11, so on 12 March it carries 2 × 0.20 = 0.40. On the Sunday it is in neither the
    // balance nor the interest.
    static const QList<Case> table = {
        {"no rows at all", [](AccountFixture &, int) {}, "2019-03-20", "0", "0"},
        {"charge due on a Sunday counts from the Monday",
         [](AccountFixture &f, int s) { f.addCharge(s, day("2019-03-10"), "100.00"); }, "2019-03-12", "-100.00",
         "0.40"},
        {"charge due on a Sunday is not yet in the balance on the Sunday",
         [](AccountFixture &f, int s) { f.addCharge(s, day("2019-03-10"), "100.00"); }, "2019-03-10", "0", "0"},
        {"charge due on a marked holiday counts from the day after",
         [](AccountFixture &f, int s) { f.addCharge(s, day("2019-05-03"), "100.00"); }, "2019-05-04", "-100.00",
         "0.20"},
        {"charge due on an unmarked Saturday counts on the Saturday",
         [](AccountFixture &f, int s) { f.addCharge(s, day("2019-03-09"), "100.00"); }, "2019-03-09", "-100.00",
         "0.20"},
        {"payment on the interest date prevents interest",
         [](AccountFixture &f, int s) {
             // A payment on the first day in arrears is applied before that day's interest, so
             // nothing accrues.
             f.addCharge(s, day("2019-03-10"), "100.00");
             f.addPayment(s, day("2019-03-11"), day("2019-03-11"), "100.00");
         },
         "2019-03-20", "0", "0"},
        {"0.2 % a day before 1 October 2021",
         [](AccountFixture &f, int s) { f.addCharge(s, day("2021-09-15"), "1000.00"); }, "2021-09-15", "-1000.00",
         "2.00"},
        {"the rate table from 1 October 2021",
         [](AccountFixture &f, int s) {
             // Days up to 30 September 2021 still use 0.2 %, so 29 and 30 September give 2.00
             // each. On 1 October, 10 % gives 1000 × 0.10 / 365 = 0.2740, and 4.2740 rounds to
             // 4.27.
             f.addRate(day("2021-10-01"), day("2030-12-31"), 10.0);
             f.addCharge(s, day("2021-09-29"), "1000.00");
         },
         "2021-10-01", "-1000.00", "4.27"},
        {"10 % on 15 October 2021",
         [](AccountFixture &f, int s) {
             f.addRate(day("2021-10-01"), day("2030-12-31"), 10.0);
             f.addCharge(s, day("2021-10-15"), "1000.00");
         },
         "2021-10-15", "-1000.00", "0.27"},
        {"each day's rate-table interest is kept to four decimals (200 × 0.2740)",
         [](AccountFixture &f, int s) {
             // 15 October 2021 to 2 May 2022 inclusive is 200 days, and 200 × 0.2740 = 54.80. The
             // unrounded daily 0.273972… would sum to 54.79.
             f.addRate(day("2021-10-01"), day("2030-12-31"), 10.0);
             f.addCharge(s, day("2021-10-15"), "1000.00");
         },
         "2022-05-02", "-1000.00", "54.80"},
        {"the first period covering the day gives the rate",
         [](AccountFixture &f, int s) {
             // Both periods cover 15 October. The one added first, at 10 %, is used, giving 0.27
             // rather than the 0.55 that 20 % would give.
             f.addRate(day("2021-10-01"), day("2021-12-31"), 10.0);
             f.addRate(day("2021-10-01"), day("2021-12-31"), 20.0);
             f.addCharge(s, day("2021-10-15"), "1000.00");
         },
         "2021-10-15", "-1000.00", "0.27"},
        {"no period or a rate of 0 accrues nothing",
         [](AccountFixture &f, int s) {
             // From October 2021, a day with no covering period accrues nothing and does not fall
             // back to 0.2 %. Here 15 and 17 October have no period and 16 October has a rate of
             // 0.
             f.addRate(day("2021-10-16"), day("2021-10-16"), 0.0);
             f.addCharge(s, day("2021-10-15"), "1000.00");
         },
         "2021-10-17", "-1000.00", "0"},
        {"interest-free days accrue nothing, the overdue amount stays",
         [](AccountFixture &f, int s) {
             // 11 to 20 March is ten days. The free days 13 to 15 March leave seven, and 7 × 0.20
             // = 1.40.
             f.addCharge(s, day("2019-03-11"), "100.00");
             f.addFreePeriod(s, day("2019-03-13"), day("2019-03-15"));
         },
         "2019-03-20", "-100.00", "1.40"},
        {"interest off: minus the interest payments and the written-off amount",
         [](AccountFixture &f, int s) {
             // With interest off nothing accrues. The 5.00 interest payment and the written-off 1
             // are subtracted, giving −6.00, and the payment leaves the balance untouched.
             f.addCharge(s, day("2019-03-11"), "100.00");
             f.addPayment(s, day("2019-03-15"), day("2019-03-15"), "5.00", QStringLiteral("Odsetki"));
         },
         "2019-03-20", "-100.00", "-6.00", false, QVariant::fromValue(Money::fromWhole(1))},
        {"interest off without interest payments gives zero",
         [](AccountFixture &f, int s) { f.addCharge(s, day("2019-03-11"), "100.00"); }, "2019-03-20", "-100.00",
         "0", false},
        {"interest on when the column is null",
         [](AccountFixture &f, int s) { f.addCharge(s, day("2019-03-11"), "100.00"); }, "2019-03-20", "-100.00",
         "2.00", QVariant()},
        {"written-off interest is subtracted",
         [](AccountFixture &f, int s) { f.addCharge(s, day("2019-03-11"), "100.00"); }, "2019-03-20", "-100.00",
         "1.50", true, QVariant::fromValue(AccountFixture::amount("0.50"))},
        {"an \"NK\" document keeps its interest payment from reducing the interest",
         [](AccountFixture &f, int s) {
             // Only the 0.30 payment under a K document is subtracted, so 2.00 − 0.30 = 1.70. The
             // 0.50 payment under an NK document is ignored, and neither payment enters the
             // balance.
             f.addCharge(s, day("2019-03-11"), "100.00");
             const int cancelled = f.addPayment(s, day("2019-03-15"), day("2019-03-15"), "0.50",
                                                      QStringLiteral("Odsetki"));
             f.addDocument(cancelled, QStringLiteral("NK"));
             const int kept = f.addPayment(s, day("2019-03-16"), day("2019-03-16"), "0.30",
                                                 QStringLiteral("Odsetki"));
             f.addDocument(kept, QStringLiteral("K"));
         },
         "2019-03-20", "-100.00", "1.70"},
        {"a payment for tuition and interest together is left out of the balance",
         [](AccountFixture &f, int s) {
             // The whole 50.00 counts as an interest payment, so 2.00 − 50.00 = −48.00, while the
             // balance keeps the full −100.00.
             f.addCharge(s, day("2019-03-11"), "100.00");
             f.addPayment(s, day("2019-03-15"), day("2019-03-15"), "50.00", QStringLiteral("Czesne, Odsetki"));
         },
         "2019-03-20", "-100.00", "-48.00"},
        {"\"*\", tranche and interest charges take no part",
         [](AccountFixture &f, int s) {
             // Only the first 100.00 counts. A title with "*", a charge with tranche id 7 and a
             // charge titled "Odsetki" change neither result.
             f.addCharge(s, day("2019-03-11"), "100.00");
             f.addCharge(s, day("2019-03-11"), "500.00", QStringLiteral("Opłata *"));
             f.addCharge(s, day("2019-03-11"), "300.00", QStringLiteral("Stypendium"), 7);
             f.addCharge(s, day("2019-03-11"), "9.00", QStringLiteral("Odsetki"));
         },
         "2019-03-20", "-100.00", "2.00"},
        {"future charges are not in the balance",
         [](AccountFixture &f, int s) {
             f.addCharge(s, day("2019-03-11"), "100.00");
             f.addCharge(s, day("2019-04-11"), "200.00");
         },
         "2019-03-20", "-100.00", "2.00"},
        {"cents by thousandths: 0.4938 gives 0.49",
         [](AccountFixture &f, int s) { f.addCharge(s, day("2019-03-11"), "123.45"); }, "2019-03-12", "-123.45",
         "0.49"},
        {"cents by thousandths: 0.2469 gives 0.25",
         [](AccountFixture &f, int s) { f.addCharge(s, day("2019-03-11"), "123.45"); }, "2019-03-11", "-123.45",
         "0.25"},
        {"a payment booked before the first charge starts the replay",
         [](AccountFixture &f, int s) {
             // The 30.00 paid on 1 March reduces the 100.00 before it falls due, so ten days at
             // 0.14 give 1.40.
             f.addCharge(s, day("2019-03-11"), "100.00");
             f.addPayment(s, day("2019-03-01"), day("2019-03-01"), "30.00");
         },
         "2019-03-20", "-70.00", "1.40"},
        {"a payment dated before the start day still counts",
         [](AccountFixture &f, int s) {
             f.addCharge(s, day("2019-03-11"), "100.00");
             f.addPayment(s, day("2019-03-05"), day("2019-03-01"), "30.00");
         },
         "2019-03-20", "-70.00", "1.40"},
        {"a payment out of the order of its payment date counts on the day it is reached",
         [](AccountFixture &f, int s) {
             // Payments are reached in booking order, so the one dated 14 March waits behind the
             // one dated 16 March and both take effect on the 16th. The full 100.00 is overdue
             // from 11 to 15 March, giving 5 × 0.20 = 1.00.
             f.addCharge(s, day("2019-03-11"), "100.00");
             f.addPayment(s, day("2019-03-12"), day("2019-03-16"), "50.00");
             f.addPayment(s, day("2019-03-13"), day("2019-03-14"), "50.00");
         },
         "2019-03-20", "0", "1.00"},
        {"a payment after today is not yet in the balance",
         [](AccountFixture &f, int s) {
             // This payment is dated 25 March, after today, so all ten days of interest, 2.00,
             // still accrue.
             f.addCharge(s, day("2019-03-11"), "100.00");
             f.addPayment(s, day("2019-03-12"), day("2019-03-25"), "100.00");
         },
         "2019-03-20", "-100.00", "2.00"},
        {"2007/2008: interest from five days after the due date",
         [](AccountFixture &f, int s) { f.addCharge(s, day("2007-10-01"), "100.00"); }, "2007-10-08", "-100.00",
         "0.60"},
        {"2007/2008: 16 February 2008 is still shifted",
         [](AccountFixture &f, int s) { f.addCharge(s, day("2008-02-16"), "100.00"); }, "2008-02-21", "-100.00",
         "0.20"},
        {"2007/2008: a shifted charge out of order counts when reached",
         [](AccountFixture &f, int s) {
             // A charge due 1 October 2007 accrues on 6 to 8 October, giving 0.60. Here the 16
             // February charge, shifted to 21 February and reached first, holds back the later one
             // until then, so each accrues one day: 0.20 + 0.20 = 0.40.
             f.addCharge(s, day("2008-02-16"), "100.00"); // interest from 21 February
             f.addCharge(s, day("2008-02-18"), "100.00"); // interest from 18 February
         },
         "2008-02-21", "-200.00", "0.40"},
    };
    return table;
}

TEST_F(BalanceEngineTest, ReplaysEachCase)
{
    for (const Case &c : cases()) {
        SCOPED_TRACE(c.name);
        // Without this, rate rows added by an earlier case would still cover later cases' days.
        m_db->execute(QStringLiteral("delete from procenty")); // the rate table is shared by all students
        const int student = addStudent(0, c.od, c.ileu);
        c.rows(*this, student);
        const BalanceEngine::Result result = recompute(student, day(c.today));
        EXPECT_EQ(result.saldo, amount(c.saldo));
        EXPECT_EQ(result.odsetki, amount(c.odsetki));
        // Both the returned and the stored values are checked, so a result that was computed but
        // not written fails here.
        EXPECT_TRUE(result.saved);
        EXPECT_EQ(storedMoney(QStringLiteral("Saldo"), student), amount(c.saldo));
        EXPECT_EQ(storedMoney(QStringLiteral("odsetki"), student), amount(c.odsetki));
    }
}

TEST_F(BalanceEngineTest, StoresTheTimeOfTheComputationAndLeavesOtherStudentsAlone)
{
    const int student = addStudent();
    const int other = addStudent();
    addCharge(student, day("2019-03-11"), "100.00");
    addCharge(other, day("2019-03-11"), "700.00");
    recompute(student, day("2019-03-20"));

    const QVariant dataSalda = m_db->scalar(QStringLiteral("select DataSalda from studenci where ID = :ids"),
                                            {{QStringLiteral("ids"), student}});
    EXPECT_EQ(SqlValue::toDateTime(dataSalda), QDateTime(day("2019-03-20"), QTime(12, 0)));
    // The other student's Saldo keeps the 123 it had before, so the update touches only the
    // recomputed row.
    EXPECT_EQ(storedMoney(QStringLiteral("Saldo"), other), Money::fromWhole(123));
}

TEST_F(BalanceEngineTest, SavesNothingWhenTheAccountCannotBeReplayed)
{
    const int student = addStudent();
    addCharge(student, day("2019-03-11"), "100.00");
    // A payment with no payment date stops the replay with BalanceError before anything is
    // written.
    addPayment(student, day("2019-03-12"), QDate(), "100.00");
    EXPECT_THROW(recompute(student, day("2019-03-20")), BalanceError);
    EXPECT_EQ(storedMoney(QStringLiteral("Saldo"), student), Money::fromWhole(123));
}

TEST_F(BalanceEngineTest, WritesAFailedSaveToTheErrorLog)
{
    const int student = addStudent();
    addCharge(student, day("2019-03-11"), "100.00");
    m_db->executeNative(QStringLiteral("create trigger no_saldo before update on studenci "
                                       "begin select raise(abort, 'zapis zablokowany'); end"));
    const BalanceEngine::Result result = recompute(student, day("2019-03-20"));
    // A failed save does not throw. The result reports it unsaved, keeps the computed saldo and
    // leaves one errorLog row with the trigger's message.
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.saldo, amount("-100.00"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from errorLog where eMessage like '%zapis zablokowany%'")), 1);
}

TEST_F(BalanceEngineTest, OneEngineServesSeveralStudents)
{
    const int first = addStudent();
    const int second = addStudent();
    addCharge(first, day("2019-03-11"), "100.00");
    // The free period covers every day in arrears, so the first student accrues nothing.
    addFreePeriod(first, day("2019-03-11"), day("2019-03-20"));
    addCharge(second, day("2019-03-11"), "100.00");
    addPayment(second, day("2019-03-01"), day("2019-03-01"), "10.00");

    HolidayCalendar calendar;
    BalanceEngine engine(*m_db, InterestRateTable::load(*m_db), calendar);
    const QDateTime now(day("2019-03-20"), QTime(8, 0));
    EXPECT_EQ(engine.recompute(first, now).odsetki, Money());
    const BalanceEngine::Result second1 = engine.recompute(second, now);
    // 10.00 paid before the due date leaves 90.00 overdue for ten days at 0.18 a day, giving 1.80.
    // Recomputing the first student afterwards shows that nothing carries over between students.
    EXPECT_EQ(second1.saldo, amount("-90.00"));
    EXPECT_EQ(second1.odsetki, amount("1.80"));
    EXPECT_EQ(engine.recompute(first, now).saldo, amount("-100.00"));
}

} // namespace
