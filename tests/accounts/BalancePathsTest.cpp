// The batch run over the register and the recompute of one account read the
// rows in their own ways; on the same accounts they must store the same.

#include "AccountFixture.h"

#include "accounts/BalanceEngine.h"
#include "accounts/BalanceError.h"
#include "accounts/BatchBalanceRun.h"
#include "core/HolidayCalendar.h"
#include "core/HolidayYearFile.h"
#include "core/SqlQuery.h"

#include <QHash>
#include <QList>

#include <array>
#include <random>

namespace {

// A fixed clock shared by the generator and both paths, so every run builds the same rows and both
// paths work to the same moment; the batch must store it as DataSalda.
const QDateTime now(QDate(2026, 11, 20), QTime(12, 0));

// The three columns a balance run writes for a student; the defaulted == lets one EXPECT_EQ
// compare a whole row, and QHash::value yields a default Stored for a missing id.
struct Stored
{
    Money saldo;
    Money odsetki;
    QDateTime dataSalda;
    bool operator==(const Stored &) const = default;
};

class BalancePathsTest : public AccountFixture
{
protected:
    // Writes holiday files for every year from the earliest account start through the year of now,
    // with Sundays and two fixed days marked, before any HolidayCalendar in the test is built.
    BalancePathsTest()
    {
        for (int year = 2007; year <= 2026; ++year) {
            HolidayYearFile file(year);
            file.markSundays();
            file.day(5, 3).holiday = true;
            file.day(12, 24).holiday = true;
            file.write();
        }
    }

    // Taken right after the batch and before any single recompute, so the comparison sees what the
    // batch alone wrote.
    QHash<int, Stored> stored()
    {
        QHash<int, Stored> result;
        SqlQuery query = m_db->prepare(QStringLiteral("select ID, Saldo, odsetki, DataSalda from studenci"));
        query.execute();
        while (query.next())
            result.insert(query.toInt(0), {query.money(1), query.money(2), query.dateTime(3)});
        return result;
    }

    // Students of every kind of account, with the rows drawn from a fixed seed.
    QList<int> generate(int students)
    {
        // The seed fixes every draw; some picks happen only on certain branches, so adding or
        // reordering a pick changes every student after it.
        std::mt19937 random(26);
        // uniform_int_distribution is inclusive at both ends, so pick(0, 9) < 7 holds for 7 values
        // in 10.
        const auto pick = [&random](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
        const auto someDay = [&pick](const QDate &from, int span) { return from.addDays(pick(0, span)); };
        addRate(QDate(2021, 10, 1), QDate(2022, 12, 31), 8.25);
        addRate(QDate(2023, 1, 1), QDate(2023, 6, 30), 0.0);
        addRate(QDate(2023, 9, 1), QDate(2099, 12, 31), 11.25); // July and August 2023 uncovered

        QList<int> ids;
        for (int s = 0; s < students; ++s) {
            // Seven in ten students are active (status 0); the rest split evenly between status 3
            // and null, both of which the test expects the batch to skip.
            const QVariant status = pick(0, 9) < 7 ? QVariant(0) : (pick(0, 1) ? QVariant(3) : QVariant());
            const QVariant od = std::array{QVariant(), QVariant(true), QVariant(false)}[pick(0, 2)];
            // One student in five gets an ileu amount between 0.00 and 50.00.
            const QVariant ileu = pick(0, 4) == 0 ? QVariant::fromValue(Money::fromCents(pick(0, 5000))) : QVariant();
            const int id = addStudent(status, od, ileu);
            ids.append(id);
            // Accounts starting before the 2007/2008 shift, before and after the rate table.
            const QDate start = std::array{QDate(2007, 9, 1), QDate(2019, 2, 1), QDate(2024, 9, 1)}[pick(0, 2)];
            const int span = int(start.daysTo(now.date())) + 60; // some rows after today
            for (int c = pick(0, 12); c > 0; --c) {
                const QString title = std::array{QStringLiteral("Czesne"), QStringLiteral("Czesne"),
                                                 QStringLiteral("Odsetki"), QStringLiteral("Opłata *")}[pick(0, 3)];
                addCharge(id, someDay(start, span), pick(0, 9) ? "850.00" : "123.45", title, pick(0, 9) ? 0 : 4);
            }
            for (int p = pick(0, 10); p > 0; --p) {
                const QDate booked = someDay(start, span);
                // One payment in six gets a paid date up to 20 days either side of its booking
                // date.
                const QDate paid = pick(0, 5) ? booked : booked.addDays(pick(-20, 20)); // some out of order
                // One payment in six also covers interest, and half of those get a document.
                const bool interest = pick(0, 5) == 0;
                const int payment = addPayment(id, booked, paid, pick(0, 1) ? "850.00" : "77.70",
                                               interest ? QStringLiteral("Czesne, Odsetki") : QStringLiteral("Czesne"));
                if (interest && pick(0, 1))
                    addDocument(payment, pick(0, 1) ? QStringLiteral("NK") : QStringLiteral("K"));
            }
            for (int f = pick(0, 2); f > 0; --f) {
                const QDate from = someDay(start, span);
                addFreePeriod(id, from, from.addDays(pick(0, 90)));
            }
        }
        return ids;
    }
};

TEST_F(BalancePathsTest, TheBatchRunStoresWhatTheRecomputeOfEachAccountStores)
{
    const QList<int> ids = generate(150);
    // Forced active so the failing student is processed whatever status it drew; the charge
    // without a due date then makes it the run's only failure.
    const int broken = ids.at(40);
    m_db->execute(QStringLiteral("update studenci set status = 0 where ID = :id"), {{QStringLiteral("id"), broken}});
    addCharge(broken, QDate(), "10.00"); // no due date: this student alone fails

    HolidayCalendar calendar;
    BatchBalanceRun batch(*m_db, InterestRateTable::load(*m_db), calendar);
    // 150 students in blocks of 7 make 22 blocks, the last holding 3.
    batch.setBlockSize(7); // many blocks, students without rows at their edges
    const BatchBalanceRun::Summary summary = batch.run(now);
    const QHash<int, Stored> byBatch = stored();

    BalanceEngine engine(*m_db, InterestRateTable::load(*m_db), calendar);
    int active = 0;
    int interestAccounts = 0;
    for (const int id : ids) {
        SCOPED_TRACE(id);
        const QVariant status =
            m_db->scalar(QStringLiteral("select status from studenci where ID = :id"), {{QStringLiteral("id"), id}});
        // Skipped students must keep the values they had before the run and get no balance date.
        if (status.isNull() || status.toInt() != 0) {
            EXPECT_EQ(byBatch.value(id), (Stored{Money::fromWhole(123), Money::fromWhole(45), QDateTime()}));
            continue;
        }
        ++active;
        // The failing student must also throw on its own recompute, and the batch must have left
        // its row as it was.
        if (id == broken) {
            EXPECT_THROW(engine.recompute(id, now), BalanceError);
            EXPECT_EQ(byBatch.value(id), (Stored{Money::fromWhole(123), Money::fromWhole(45), QDateTime()}));
            continue;
        }
        const BalanceEngine::Result single = engine.recompute(id, now);
        // Same saldo and odsetki as the single recompute, with DataSalda set to the time passed to
        // run.
        EXPECT_EQ(byBatch.value(id), (Stored{single.saldo, single.odsetki, now}));
        interestAccounts += single.odsetki.isZero() ? 0 : 1;
    }
    // processed counts every active student, the failing one included.
    EXPECT_EQ(summary.processed, active);
    EXPECT_EQ(summary.failures, 1);
    // Guards against generated data that leaves interest at zero, where matching results would
    // prove little.
    EXPECT_GT(interestAccounts, active / 2) << "the accounts should exercise the interest";
    // The missing due date must reach the error log exactly once.
    EXPECT_EQ(count(QStringLiteral("select count(*) from errorLog where eMessage like '%terminu płatności%'")), 1);
}

} // namespace
