/*
 * Pins down Money as a signed 64-bit count of units, where the cases show one whole is 10000 units
 * and one cent is 100 units. The tests cover exact arithmetic and comparison, and refusal to wrap
 * at either end of the int64 range. They also cover QVariant round trips, half-to-even rounding
 * from double, in ratios, in division and to cents, and a separate thousandths-based cent
 * rounding. Parsing and formatting of plain and Polish texts are checked, and the last test ties
 * them together by parsing formatted text back.
 */
#include "core/Money.h"

#include <QVariant>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// largest and smallest sit exactly at the int64 limits, so the overflow and formatting tests probe
// the very edge of the range.
constexpr Money largest = Money::fromUnits(std::numeric_limits<std::int64_t>::max());
constexpr Money smallest = Money::fromUnits(std::numeric_limits<std::int64_t>::min());

} // namespace

TEST(Money, AddsSubtractsMultipliesAndComparesExactly)
{
    // 0.10 + 0.20 must equal 0.30 exactly, which binary doubles would not give.
    Money total = Money::parse(u"0.10").value();
    total += Money::parse(u"0.20").value();
    EXPECT_EQ(total, Money::parse(u"0.30").value());
    // 0.30 is 3000 units, and taking away 45 cents (4500 units) leaves -1500.
    total -= Money::fromCents(45);
    EXPECT_EQ(total.units(), -1500);
    EXPECT_TRUE(total.isNegative());
    EXPECT_EQ((-total).units(), 1500);
    // fromWhole(3) is 30000 units, and times -7 it gives -210000.
    EXPECT_EQ((Money::fromWhole(3) * -7).units(), -210000);
    EXPECT_EQ(Money::fromWhole(1) - Money::fromUnits(1), Money::fromUnits(9999));
    EXPECT_LT(Money::fromUnits(-1), Money());
    EXPECT_GT(Money::fromCents(1), Money::fromUnits(99));
    // Five cents is 500 units, so the difference is exactly zero.
    EXPECT_TRUE((Money::fromCents(5) - Money::fromUnits(500)).isZero());
}

TEST(Money, RefusesToWrapAroundTheRange)
{
    // Each step past the range must throw rather than wrap. Negating smallest throws because its
    // positive counterpart is one past largest.
    EXPECT_THROW(largest + Money::fromUnits(1), std::overflow_error);
    EXPECT_THROW(smallest - Money::fromUnits(1), std::overflow_error);
    EXPECT_THROW(-smallest, std::overflow_error);
    EXPECT_THROW(largest * 2, std::overflow_error);
    // 1e15 wholes would need 1e19 units, above the int64 maximum of about 9.22e18.
    EXPECT_THROW(Money::fromWhole(1'000'000'000'000'000), std::overflow_error);
    // Subtracting largest from itself stays in range and gives the default zero.
    EXPECT_EQ(largest - largest, Money());
}

TEST(Money, TravelsInQVariant)
{
    const Money amount = Money::fromUnits(-123456);
    const QVariant value = QVariant::fromValue(amount);
    EXPECT_EQ(value.value<Money>(), amount);
    // QVariant equality must compare the held amounts, so equal values in separate variants match
    // and a flipped sign does not.
    EXPECT_EQ(value, QVariant::fromValue(Money::fromUnits(-123456)));
    EXPECT_NE(value, QVariant::fromValue(Money::fromUnits(123456)));
}

TEST(Money, FromDoubleRoundsHalfToEven)
{
    struct Case { double value; std::int64_t units; };
    // Ties at half a unit go to the even neighbour: 0.00005 is 0.5 units and gives 0, 0.00015 is
    // 1.5 and gives 2, and 0.00025 is 2.5 and also gives 2. Values just off a tie, such as
    // 0.000051, round to the nearer unit.
    const Case cases[] = {
        {0.00005, 0},     {0.00015, 2},      {0.00025, 2},    {0.000051, 1},
        {0.000049, 0},    {-0.00005, 0},     {-0.00015, -2},  {-0.000051, -1},
        {0.00035, 4},     {2.00005, 20000},  {2.00015, 20002}, {1.23456789, 12346},
        {-1234.5, -12345000}, {5e-324, 0},   {-0.0, 0},       {123456789012.34567, 1234567890123457},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Money::fromDouble(c.value).units(), c.units) << c.value;
    // NaN, values beyond the range and infinity all throw overflow_error rather than yield a
    // number.
    EXPECT_THROW(Money::fromDouble(std::nan("")), std::overflow_error);
    EXPECT_THROW(Money::fromDouble(1e15), std::overflow_error);
    EXPECT_THROW(Money::fromDouble(-1e300), std::overflow_error);
    EXPECT_THROW(Money::fromDouble(std::numeric_limits<double>::infinity()), std::overflow_error);
}

TEST(Money, ProductsAndQuotientsRoundHalfToEven)
{
    struct Ratio { std::int64_t units, numerator, denominator, expected; };
    // Each row is units times numerator over denominator, rounded half to even. For example, 3 *
    // 1/2 = 1.5 gives 2, 5 * 1/2 = 2.5 also gives 2, and 7/3 ≈ 2.33 gives 2. A negative numerator
    // or denominator flips the result's sign.
    const Ratio ratios[] = {
        {1, 1, 2, 0},   {3, 1, 2, 2},    {5, 1, 2, 2},   {-3, 1, 2, -2},  {-5, 1, 2, -2},
        {7, 1, 3, 2},   {8, 1, 3, 3},    {10000, 1, -2, -5000},   {15, -1, 10, -2},
        // The product leaves 64 bits before the division brings it back.
        {std::numeric_limits<std::int64_t>::max(), 3, 3, std::numeric_limits<std::int64_t>::max()},
    };
    for (const Ratio &r : ratios)
        EXPECT_EQ(Money::fromUnits(r.units).multipliedByRatio(r.numerator, r.denominator).units(), r.expected)
            << r.units << " * " << r.numerator << " / " << r.denominator;

    struct Quotient { std::int64_t units, divisor, expected; };
    // Division uses the same tie rule: 11 / 4 = 2.75 gives 3, -11 / -4 gives 3, and -3 / 2 = -1.5
    // gives -2.
    const Quotient quotients[] = {
        {1, 2, 0}, {3, 2, 2}, {-1, 2, 0}, {-3, 2, -2}, {10, -4, -2}, {11, 4, 3}, {-11, -4, 3}, {100, 3, 33},
    };
    for (const Quotient &q : quotients)
        EXPECT_EQ(Money::fromUnits(q.units).dividedBy(q.divisor).units(), q.expected) << q.units << " / " << q.divisor;

    // A zero divisor or denominator throws invalid_argument. smallest / -1 and largest * 3/2 throw
    // overflow_error because their results leave the range.
    EXPECT_THROW(Money::fromWhole(1).dividedBy(0), std::invalid_argument);
    EXPECT_THROW(Money::fromWhole(1).multipliedByRatio(1, 0), std::invalid_argument);
    EXPECT_THROW(smallest.dividedBy(-1), std::overflow_error);
    EXPECT_THROW(largest.multipliedByRatio(3, 2), std::overflow_error);
}

TEST(Money, RoundsToCentsHalfToEven)
{
    struct Case { std::int64_t units, expected; };
    // Only whole cents, that is multiples of 100 units, remain. 123450 is exactly half a cent past
    // 1234 cents, which is even, so it goes down, while 123550 goes up to the even 1236. The
    // maximum ends in 07 units, under half a cent, so it rounds down.
    const Case cases[] = {
        {123450, 123400}, {123550, 123600}, {123451, 123500}, {123449, 123400},
        {-123450, -123400}, {-123550, -123600}, {-50, 0}, {-51, -100},
        {std::numeric_limits<std::int64_t>::max(), 9223372036854775800},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Money::fromUnits(c.units).roundedToCents().units(), c.expected) << c.units;
}

TEST(Money, RoundsInterestToCentsByTheThousandths)
{
    struct Case { const char16_t *value; const char16_t *expected; };
    // The pairs show this rounding looks only at the thousandths digit: 12.3449 and 12.3440 keep
    // 12.34, while 12.3450 and 12.3499 both reach 12.35. The negative cases all move toward zero,
    // for example -12.3456 gives -12.34 and -0.0050 gives 0.00.
    const Case cases[] = {
        {u"12.3456", u"12.35"},  {u"12.3449", u"12.34"},  {u"-12.3456", u"-12.34"},
        {u"12.3450", u"12.35"},  {u"12.3499", u"12.35"},  {u"12.3440", u"12.34"},
        {u"-12.3499", u"-12.34"}, {u"0.0049", u"0.00"},   {u"0.0050", u"0.01"},
        {u"-0.0050", u"0.00"},   {u"0.9950", u"1.00"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Money::parse(c.value)->roundedToCentsByThousandths(), Money::parse(c.expected).value())
            << QStringView(c.value).toString().toStdString();
}

TEST(Money, ParsesPlainAndPolishTexts)
{
    struct Case { const char16_t *text; std::int64_t units; };
    // Accepted forms include a dot or comma for decimals, and a space, no-break space or narrow
    // no-break space between groups of three. They also include an optional trailing zł or PLN, a
    // leading plus, minus or Unicode minus, leading zeros and surrounding spaces. The last two
    // rows are exactly the int64 limits written to four decimals.
    const Case cases[] = {
        {u"1234.50", 12345000},          {u"-12,3456", -123456},        {u"1 234,50", 12345000},
        {u"1\u00A0234,50 zł", 12345000}, {u"1\u202F234,5", 12345000},   {u"1 234 567,89 PLN", 12345678900},
        {u"+5", 50000},                  {u" 0,0001 ", 1},              {u"007", 70000},
        {u"\u22123,5", -35000},          {u"-0", 0},                    {u"999 999", 9999990000},
        {u"922337203685477.5807", std::numeric_limits<std::int64_t>::max()},
        {u"-922 337 203 685 477,5808", std::numeric_limits<std::int64_t>::min()},
    };
    for (const Case &c : cases) {
        const std::optional<Money> parsed = Money::parse(c.text);
        ASSERT_TRUE(parsed.has_value()) << QStringView(c.text).toString().toStdString();
        EXPECT_EQ(parsed->units(), c.units) << QStringView(c.text).toString().toStdString();
    }
}

TEST(Money, RefusesTextsThatAreNoAmount)
{
    // Refused forms include empty or sign-only text, more than four decimals, and a separator with
    // no digit on one side. Also refused are dot decimals after comma grouping, groups not of
    // three digits, doubled spaces, a sign apart from or after the digits, and a currency stuck to
    // the digits or given twice. Exponent and hex forms and anything one unit past the range are
    // refused too.
    const char16_t *texts[] = {
        u"", u" ", u"-", u"zł", u"abc", u"12,34567", u"0.00001", u"1.2.3", u"1,", u",5", u"1,234.50",
        u"12 34", u"1234 567", u"1  234", u" 1 234 5", u"1 2345", u"- 5", u"5-", u"12zł", u"12e3", u"0x10",
        u"1 234,50 zł zł", u"922337203685477.5808", u"-922337203685477.5809", u"99999999999999999999",
        u"18446744073709551616",
    };
    for (const char16_t *text : texts)
        EXPECT_FALSE(Money::parse(text).has_value()) << QStringView(text).toString().toStdString();
}

TEST(Money, FormatsPlainAndPolishWithRoundingHalfToEven)
{
    struct Case { Money amount; int decimals; const char16_t *plain; const char16_t *polish; };
    // Formatting to fewer decimals rounds half to even, so 150 units (0.015) and 250 units (0.025)
    // both give 0.02, and -1 unit at two decimals gives 0.00 without a minus. Polish text uses a
    // comma and separates thousands with a no-break space. At zero decimals largest gives ...478,
    // because its fraction .5807 is more than half.
    const Case cases[] = {
        {Money::fromUnits(1), 4, u"0.0001", u"0,0001"},
        {Money::fromUnits(-1), 4, u"-0.0001", u"-0,0001"},
        {Money::fromUnits(-1), 2, u"0.00", u"0,00"},
        {Money::fromUnits(150), 2, u"0.02", u"0,02"},
        {Money::fromUnits(250), 2, u"0.02", u"0,02"},
        {Money::fromUnits(-250), 2, u"-0.02", u"-0,02"},
        {Money::fromUnits(15000), 0, u"2", u"2"},
        {Money::fromUnits(25000), 0, u"2", u"2"},
        {Money::fromUnits(12345000), 2, u"1234.50", u"1\u00A0234,50"},
        {Money::fromUnits(-1234567891), 3, u"-123456.789", u"-123\u00A0456,789"},
        {Money::fromUnits(9990000), 1, u"999.0", u"999,0"},
        {largest, 2, u"922337203685477.58", u"922\u00A0337\u00A0203\u00A0685\u00A0477,58"},
        {largest, 0, u"922337203685478", u"922\u00A0337\u00A0203\u00A0685\u00A0478"},
        {smallest, 4, u"-922337203685477.5808", u"-922\u00A0337\u00A0203\u00A0685\u00A0477,5808"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.amount.toPlainString(c.decimals), QStringView(c.plain)) << c.amount.units();
        EXPECT_EQ(c.amount.toPolishString(c.decimals), QStringView(c.polish)) << c.amount.units();
    }
    // Without a decimals argument the plain form shows two places, as in -0.05, and asking for
    // five places throws invalid_argument.
    EXPECT_EQ(Money::fromCents(-5).toPlainString(), QStringLiteral("-0.05"));
    EXPECT_THROW(Money().toPlainString(5), std::invalid_argument);
}

TEST(Money, PolishTextReadsBackToTheSameAmount)
{
    // Four decimals carry every unit, so both formats must parse back to the identical amount,
    // including the int64 limits and zero.
    for (const Money amount : {largest, smallest, Money::fromUnits(-1), Money::fromUnits(1000000), Money()}) {
        EXPECT_EQ(Money::parse(amount.toPolishString(4)), amount) << amount.units();
        EXPECT_EQ(Money::parse(amount.toPlainString(4)), amount) << amount.units();
    }
}
