/*
 * Table-driven tests of the due-date rules, all measured against a contract signed 2025-09-15
 * 10:30. Three parameterised suites cover different functions: forTuitionPage by the scheme viewed
 * and the page title, forStudent by scheme kind, title and city, and baseDate by city and the
 * current moment. Wherever no rule applies, the expected result is the row's own date of
 * 2030-01-01 passed through unchanged. Each case carries a name that gtest uses as the test's
 * suffix.
 */
#include "charging/ChargeDueDates.h"

#include <gtest/gtest.h>

namespace {

// Worked offsets from this contract used below: 2025-09-29 is 14 days later, 2025-11-14 is 60,
// 2026-01-13 is 120 and 2026-03-14 is 180.
const QDateTime contract(QDate(2025, 9, 15), QTime(10, 30));
const QDateTime rowDate(QDate(2030, 1, 1), QTime(0, 0));

// Keeps the contract's 10:30 time, so the expected values compare equal only if the rules shift
// whole days and keep the time of day.
QDateTime at(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(10, 30));
}

struct PageCase
{
    const char *name;
    SchemeKind viewed;
    const char16_t *title;
    QDateTime due;
};

class TuitionPageDueDate : public ::testing::TestWithParam<PageCase>
{
};

TEST_P(TuitionPageDueDate, FollowsTheSubPageViewed)
{
    const PageCase &c = GetParam();
    EXPECT_EQ(ChargeDueDates::forTuitionPage(c.viewed, QString::fromUtf16(c.title), contract, rowDate), c.due);
}

// The names and expectations show the matching behaviour. "Rata 12" gets the first instalment's
// date, and a title naming two instalments gets the later one's date. The all-caps "RATA 2"
// matches nothing. Yearly and six-instalment pages fall back to the row date for instalment
// titles.
INSTANTIATE_TEST_SUITE_P(
    Rules, TuitionPageDueDate,
    ::testing::Values(PageCase{"MonthlyFirst", SchemeKind::Monthly, u"Rata 1", at(2025, 9, 29)},
                      PageCase{"MonthlySecond", SchemeKind::Monthly, u"Rata 2", at(2025, 11, 14)},
                      PageCase{"MonthlyThird", SchemeKind::Monthly, u"Rata 3", at(2026, 1, 13)},
                      PageCase{"MonthlyFourth", SchemeKind::Monthly, u"Rata 4", at(2026, 3, 14)},
                      PageCase{"TwelfthContainsFirst", SchemeKind::Monthly, u"Rata 12", at(2025, 9, 29)},
                      PageCase{"LastMatchWins", SchemeKind::Monthly, u"Rata 2 i rata 3", at(2026, 1, 13)},
                      PageCase{"Enrolment", SchemeKind::Monthly, u"Opłata wpisowe", at(2025, 9, 29)},
                      PageCase{"CaseCounts", SchemeKind::Monthly, u"RATA 2", rowDate},
                      PageCase{"SemesterSecond", SchemeKind::Semester, u"Rata 2", at(2026, 1, 13)},
                      PageCase{"SemesterHasNoThird", SchemeKind::Semester, u"Rata 3", rowDate},
                      PageCase{"Yearly", SchemeKind::Yearly, u"Opłata roczne", at(2025, 9, 29)},
                      PageCase{"YearlyIgnoresInstalments", SchemeKind::Yearly, u"Rata 1", rowDate},
                      PageCase{"SixHasNoRule", SchemeKind::SixInstalments, u"Rata 1", rowDate}),
    [](const auto &info) { return std::string(info.param.name); });

struct StudentCase
{
    const char *name;
    SchemeKind kind;
    const char16_t *title;
    const char16_t *city;
    QDateTime due;
};

class StudentDueDate : public ::testing::TestWithParam<StudentCase>
{
};

TEST_P(StudentDueDate, FollowsTheKindAndTheCity)
{
    const StudentCase &c = GetParam();
    const QString city = QString::fromUtf16(c.city);
    // Passing the contract as "now" as well means the base date here is the contract itself, so
    // every expectation in this table is an offset from 2025-09-15.
    const QDateTime base = ChargeDueDates::baseDate(contract, city, contract);
    EXPECT_EQ(ChargeDueDates::forStudent(c.kind, QString::fromUtf16(c.title), contract, base, city, rowDate), c.due);
}

// The city selects a different schedule. For Kraków the second instalment falls at +74 days
// (2025-11-28). For KQPromo2021 the dates are +44, +74 and +104 days, and for the summer EMBA
// edition +30, +60 and +90 days. The Semester second stays at +120 days in all three cities.
// Enrolment is due one day after the contract, and IOS access on the contract moment itself.
INSTANTIATE_TEST_SUITE_P(
    Rules, StudentDueDate,
    ::testing::Values(StudentCase{"First", SchemeKind::Monthly, u"1 rata", u"Kraków", at(2025, 9, 29)},
                      StudentCase{"Second", SchemeKind::Monthly, u"2 rata", u"Kraków", at(2025, 11, 28)},
                      StudentCase{"Third", SchemeKind::Monthly, u"3 rata", u"Kraków", at(2026, 1, 13)},
                      StudentCase{"Fourth", SchemeKind::Monthly, u"4 rata", u"Kraków", at(2026, 3, 14)},
                      StudentCase{"PromoSecond", SchemeKind::Monthly, u"2 rata", u"KQPromo2021", at(2025, 10, 29)},
                      StudentCase{"PromoThird", SchemeKind::Monthly, u"3 rata", u"KQPromo2021", at(2025, 11, 28)},
                      StudentCase{"PromoFourth", SchemeKind::Monthly, u"4 rata", u"KQPromo2021", at(2025, 12, 28)},
                      StudentCase{"SummerSecond", SchemeKind::Monthly, u"2 Rata", u"Letnia edycja EMBA",
                                  at(2025, 10, 15)},
                      StudentCase{"SummerThird", SchemeKind::Monthly, u"3 Rata", u"Letnia edycja EMBA",
                                  at(2025, 11, 14)},
                      StudentCase{"SummerFourth", SchemeKind::Monthly, u"4 Rata", u"Letnia edycja EMBA",
                                  at(2025, 12, 14)},
                      StudentCase{"Ios", SchemeKind::SixInstalments, u"Dostęp IOS", u"Kraków", contract},
                      StudentCase{"Certificate", SchemeKind::SixInstalments, u"Certyfikat", u"Kraków",
                                  at(2025, 9, 29)},
                      StudentCase{"SixInstalmentOwnDate", SchemeKind::SixInstalments, u"1 rata", u"Kraków", rowDate},
                      StudentCase{"Enrolment", SchemeKind::Monthly, u"Opłata rekrutacyjna", u"Kraków",
                                  at(2025, 9, 16)},
                      StudentCase{"InstalmentAfterIos", SchemeKind::Monthly, u"IOS 1 rata", u"Kraków",
                                  at(2025, 9, 29)},
                      StudentCase{"SemesterSecond", SchemeKind::Semester, u"2 Rata", u"Kraków", at(2026, 1, 13)},
                      StudentCase{"PromoSemester", SchemeKind::Semester, u"2 rata", u"KQPromo2021",
                                  at(2025, 11, 28)},
                      StudentCase{"SummerSemester", SchemeKind::Semester, u"Rata 2", u"Letnia edycja EMBA",
                                  at(2026, 1, 13)},
                      StudentCase{"YearlyOnce", SchemeKind::Yearly, u"Płatność jednorazowa", u"Kraków",
                                  at(2025, 9, 29)},
                      StudentCase{"NoRuleKeepsRowDate", SchemeKind::Monthly, u"Czesne", u"Kraków", rowDate}),
    [](const auto &info) { return std::string(info.param.name); });

struct BaseCase
{
    const char *name;
    const char16_t *city;
    QDateTime now;
    QDateTime base;
};

class StudentBaseDate : public ::testing::TestWithParam<BaseCase>
{
};

TEST_P(StudentBaseDate, CountsFromNowInTheLaterCities)
{
    const BaseCase &c = GetParam();
    // Comparing whole QDateTime values also checks the time of day, which matters because the
    // clamped case below expects midnight rather than 10:30.
    EXPECT_EQ(ChargeDueDates::baseDate(contract, QString::fromUtf16(c.city), c.now), c.base);
}

const QDateTime later(QDate(2026, 2, 3), QTime(8, 0));
const QDateTime early(QDate(2020, 2, 3), QTime(8, 0));

// The expectations show what each city counts from. Warsaw and Łódź count from now. Gdańsk also
// counts from now, but never earlier than 2021-08-18 00:00. Kraków keeps the contract date. City
// names are compared exactly, so the lowercase "warszawa" falls back to the contract.
INSTANTIATE_TEST_SUITE_P(
    Cities, StudentBaseDate,
    ::testing::Values(BaseCase{"Warsaw", u"Warszawa", later, later},
                      BaseCase{"Lodz", u"Łódź", later, later},
                      BaseCase{"NotBeforeTheStartOfThePolicy", u"Gdańsk", early,
                               QDateTime(QDate(2021, 8, 18), QTime(0, 0))},
                      BaseCase{"Krakow", u"Kraków", later, contract},
                      BaseCase{"CityCompared Exactly", u"warszawa", later, contract}),
    [](const auto &info) {
        std::string name = info.param.name;
        // gtest requires parameter names made only of letters, digits and underscores, so the
        // space in "CityCompared Exactly" is removed.
        std::erase(name, ' ');
        return name;
    });

TEST(StudentDueDateFromNow, CountsFromTheBaseDate)
{
    const QString city = QStringLiteral("Warszawa");
    const QDateTime base = ChargeDueDates::baseDate(contract, city, later);
    // For Warsaw the base is "later" (2026-02-03 08:00), so the second instalment keeps the same
    // 74-day offset that puts Kraków's at 2025-11-28, but counts it from that moment.
    EXPECT_EQ(ChargeDueDates::forStudent(SchemeKind::Monthly, QStringLiteral("2 rata"), contract, base, city, rowDate),
              later.addDays(74));
}

} // namespace
