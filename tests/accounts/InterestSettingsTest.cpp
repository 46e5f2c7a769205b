/*
 * Checks StudentInterestSettings and that what it and the rate and free-period editors save is
 * read by the next BalanceEngine built on the database.
 */
#include "AccountFixture.h"

#include "accounts/BalanceEngine.h"
#include "accounts/InterestFreePeriods.h"
#include "accounts/InterestRatePeriods.h"
#include "accounts/StudentInterestSettings.h"
#include "core/HolidayCalendar.h"

namespace {

class InterestSettingsTest : public AccountFixture
{
};

TEST_F(InterestSettingsTest, ChangingTheTuitionNamesTheUser)
{
    StudentInterestSettings::Values values;
    values.ktozmienil = QStringLiteral("Jan");
    // A missing amount leaves the recorded changer as it was; an amount replaces it with the given
    // user.
    StudentInterestSettings::setJakieSaldo(values, std::nullopt, QStringLiteral("Ewa"));
    EXPECT_EQ(values.ktozmienil, QStringLiteral("Jan"));
    StudentInterestSettings::setJakieSaldo(values, Money::fromWhole(4500), QStringLiteral("Ewa"));
    EXPECT_EQ(values.ktozmienil, QStringLiteral("Ewa"));
    EXPECT_EQ(values.jakiesaldo, Money::fromWhole(4500));
}

TEST_F(InterestSettingsTest, SavedSettingsReadBackAndSteerTheEngine)
{
    const int student = addStudent();
    addCharge(student, QDate(2019, 3, 11), "100.00");
    StudentInterestSettings settings(*m_db);
    StudentInterestSettings::Values values = settings.load(student);
    // A student with no saved settings loads with od set and no jakiesaldo.
    EXPECT_TRUE(values.od);
    EXPECT_FALSE(values.jakiesaldo.has_value());

    values.od = false;
    values.ileu = amount("0.75");
    values.jakieodsetki = 1;
    settings.save(student, values);
    const StudentInterestSettings::Values stored = settings.load(student);
    EXPECT_FALSE(stored.od);
    EXPECT_EQ(stored.ileu, amount("0.75"));
    EXPECT_EQ(stored.jakieodsetki, 1);
    EXPECT_FALSE(stored.jakiesaldo.has_value());
    EXPECT_EQ(StudentInterestSettings::interestKindText(stored.jakieodsetki), QStringLiteral("Odsetki ustawowe"));

    HolidayCalendar calendar;
    BalanceEngine engine(*m_db, InterestRateTable::load(*m_db), calendar);
    // The expected -0.75 is the saved ileu with its sign turned, so the saved settings, not the
    // defaults, steer the recompute.
    EXPECT_EQ(engine.recompute(student, QDateTime(QDate(2019, 3, 20), QTime(9, 0))).odsetki, amount("-0.75"));
}

TEST_F(InterestSettingsTest, EditedPeriodsReachTheNextRun)
{
    const int student = addStudent();
    addCharge(student, QDate(2021, 10, 15), "1000.00");
    InterestRatePeriods rates(*m_db);
    const int rate = rates.add(QDate(2021, 10, 1), QDate(2021, 12, 31), 10.0);
    InterestFreePeriods free(*m_db);
    const int period = free.add(student, QDate(2021, 10, 15), QDate(2021, 10, 15));
    ASSERT_EQ(free.rows(student).size(), 1);

    const QDateTime now(QDate(2021, 10, 16), QTime(9, 0));
    HolidayCalendar calendar;
    auto run = [&] { return BalanceEngine(*m_db, InterestRateTable::load(*m_db), calendar).recompute(student, now); };
    // At 10% on 1000.00 one day accrues 1000 × 0.10 / 365 ≈ 0.2740, rounded to 0.27; the free day
    // covers the due day itself.
    EXPECT_EQ(run().odsetki, amount("0.27")); // only 16 October
    free.change(period, QDate(2021, 10, 1), QDate(2021, 10, 1));
    EXPECT_EQ(run().odsetki, amount("0.55")); // 2 × 0.2740
    // The changed rate is read back and reaches the next run.
    rates.change(rate, QDate(2021, 10, 1), QDate(2021, 12, 31), 20.0);
    EXPECT_EQ(rates.rows().at(0).procent, 20.0);
    EXPECT_EQ(run().odsetki, amount("1.10")); // 2 × 0.5479
    free.remove(period);
    rates.remove(rate);
    EXPECT_TRUE(free.rows(student).isEmpty());
    // With the free period and the rate both removed no rate covers the days, so no interest
    // accrues.
    EXPECT_EQ(run().odsetki, Money());
}

} // namespace
