/*
 * Checks InterestRatePeriods, which keeps rate periods in the procenty table, against two periods:
 * one that ends and one that runs to the far future. overlapWith reports which stored period a new
 * or changed period would overlap and whether that is the open-ended one, which can be ended the
 * day before; saveEndingOpenPeriod does that ending together with the save, and
 * InterestRateTable::load reads the result.
 */
#include "AccountFixture.h"

#include "accounts/InterestRatePeriods.h"
#include "accounts/InterestRateTable.h"
#include "core/DatabaseError.h"

namespace {

class InterestRatePeriodsTest : public AccountFixture
{
protected:
    InterestRatePeriodsTest()
        : periods(*m_db)
    {
        closed = periods.add(QDate(2021, 10, 1), QDate(2022, 12, 31), 7.0);
        openEnded = periods.add(QDate(2023, 1, 1), QDate(2099, 12, 31), 11.25);
    }

    InterestRatePeriods periods;
    int closed = 0;
    int openEnded = 0;
};

TEST_F(InterestRatePeriodsTest, FindsTheOverlappedPeriodAndWhetherItCanBeEnded)
{
    // None: no overlap; Closed: the closed period overlaps; OpenEndedRefused: the open-ended
    // period overlaps but nothing of it would remain; OpenEndedToEnd: it can be ended before the
    // new start.
    enum Expected { None, Closed, OpenEndedRefused, OpenEndedToEnd };
    struct Case
    {
        const char *what;
        QDate od;
        QDate to;
        bool changingTheClosedOne;
        Expected expected;
    };
    const Case cases[] = {
        {"before every period", QDate(2020, 1, 1), QDate(2021, 9, 30), false, None},
        {"inside the closed period", QDate(2022, 6, 1), QDate(2022, 6, 30), false, Closed},
        {"sharing only the closed period's last day", QDate(2022, 12, 31), QDate(2022, 12, 31), false, Closed},
        {"across both: the one that cannot be ended comes first", QDate(2022, 12, 1), QDate(2023, 6, 30), false,
         Closed},
        {"a new rate later in the open-ended period", QDate(2026, 3, 1), QDate(2099, 12, 31), false,
         OpenEndedToEnd},
        {"a short period later in the open-ended one", QDate(2026, 3, 1), QDate(2026, 6, 30), false, OpenEndedToEnd},
        {"starting with the open-ended period: nothing would be left of it", QDate(2023, 1, 1), QDate(2099, 12, 31),
         false, OpenEndedRefused},
        {"the closed period changed within its own days", QDate(2021, 11, 1), QDate(2022, 12, 31), true, None},
        {"the closed period stretched into the open-ended one", QDate(2021, 10, 1), QDate(2023, 1, 1), true,
         OpenEndedRefused},
    };
    for (const Case &c : cases) {
        // The third argument names the period being changed, so its own days do not count; 0 means
        // a new period.
        const std::optional<InterestRatePeriods::Overlap> overlap
            = periods.overlapWith(c.od, c.to, c.changingTheClosedOne ? closed : 0);
        if (c.expected == None) {
            EXPECT_FALSE(overlap) << c.what;
            continue;
        }
        ASSERT_TRUE(overlap) << c.what;
        EXPECT_EQ(overlap->period.idp, c.expected == Closed ? closed : openEnded) << c.what;
        EXPECT_EQ(overlap->openEnded, c.expected == OpenEndedToEnd) << c.what;
    }
}

TEST_F(InterestRatePeriodsTest, AStoredPeriodWithoutEndRunsOnForever)
{
    // A null end is stored as no end, so a period well past the far-future date still overlaps it.
    periods.change(openEnded, QDate(2023, 1, 1), QDate(), 11.25);
    const std::optional<InterestRatePeriods::Overlap> overlap
        = periods.overlapWith(QDate(2150, 1, 1), QDate(2150, 1, 2));
    ASSERT_TRUE(overlap);
    EXPECT_EQ(overlap->period.idp, openEnded);
    EXPECT_TRUE(overlap->openEnded);
}

TEST_F(InterestRatePeriodsTest, EndingTheOpenPeriodPutsTheNewRateInForceFromItsFirstDay)
{
    const QDate start(2026, 3, 1);
    // Id 0 adds a new row; the open period ends the day before the new start, and the new period
    // no longer overlaps once excluded by its own id.
    const int added = periods.saveEndingOpenPeriod(openEnded, {0, start, QDate(2099, 12, 31), 9.75});
    const QList<InterestRatePeriods::Row> rows = periods.rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(1).to, QDate(2026, 2, 28));
    EXPECT_EQ(rows.at(2).idp, added);
    EXPECT_FALSE(periods.overlapWith(start, QDate(2099, 12, 31), added));

    const InterestRateTable table = InterestRateTable::load(*m_db);
    // The loaded table switches from the old rate to the new one exactly at the new start.
    EXPECT_EQ(table.percentOn(start.addDays(-1).toJulianDay()), 11.25);
    EXPECT_EQ(table.percentOn(start.toJulianDay()), 9.75);
}

TEST_F(InterestRatePeriodsTest, EndingTheOpenPeriodWhileChangingAnotherOne)
{
    // A nonzero id changes that period instead of adding one and is returned; the open period
    // again ends the day before the changed period's new start.
    EXPECT_EQ(periods.saveEndingOpenPeriod(openEnded, {closed, QDate(2030, 1, 1), QDate(2099, 12, 31), 5.0}), closed);
    const QList<InterestRatePeriods::Row> rows = periods.rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0).od, QDate(2030, 1, 1));
    EXPECT_EQ(rows.at(0).procent, 5.0);
    EXPECT_EQ(rows.at(1).to, QDate(2029, 12, 31));
}

TEST_F(InterestRatePeriodsTest, TheOpenPeriodStaysAsItWasWhenTheNewOneCannotBeSaved)
{
    m_db->executeNative(QStringLiteral("create trigger refuse_rate before insert on procenty "
                                       "begin select raise(abort, 'odmowa'); end"));
    // The refused insert makes the whole call throw and leaves the open period's end as it was, so
    // ending and saving go together.
    EXPECT_THROW(periods.saveEndingOpenPeriod(openEnded, {0, QDate(2026, 3, 1), QDate(2099, 12, 31), 9.75}),
                 DatabaseError);
    EXPECT_EQ(periods.rows().at(1).to, QDate(2099, 12, 31));
}

} // namespace
