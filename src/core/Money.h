#pragma once

#include <QMetaType>
#include <QString>
#include <QStringView>

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>

// An amount of money exact to 1/10 000, the database's money type
// (−922 337 203 685 477.5808 to 922 337 203 685 477.5807).
// All business arithmetic goes through this type; double never does.
// Arithmetic that would leave the range throws std::overflow_error instead of wrapping.
class Money
{
public:
    static constexpr std::int64_t unitsPerWhole = 10000;

    // The amount rounded half to even to a number of decimals, split for display.
    struct Figures
    {
        bool negative = false; // false when the rounded amount is zero
        QString whole;         // "1234"
        QString fraction;      // "50"; empty for no decimals
        // The digits without a sign, the whole part grouped by threes: "1 234,50".
        QString joined(QStringView groupSeparator, QStringView decimalPoint) const;
    };

    constexpr Money() = default;

    static constexpr Money fromUnits(std::int64_t units) { return Money(units); }
    static constexpr Money fromWhole(std::int64_t whole) { return Money(checkedMul(whole, unitsPerWhole)); }
    static constexpr Money fromCents(std::int64_t cents) { return Money(checkedMul(cents, 100)); }
    // Rounds a floating-point value, read as the shortest decimal that stands for it
    // (0.00005, not the binary fraction just above), to the nearest 1/10 000, a half
    // going to the even neighbour. Only for values that are computed in floating point
    // by definition (rates read from the database); never for amounts.
    // Throws std::overflow_error for NaN, infinities and values outside the range.
    static Money fromDouble(double value);
    // "1234.50", "-12,3456", "1 234,50", "1 234,50 zł": a sign, digits with blanks
    // (also non-breaking) between groups of three as group separators, "." or "," as
    // the decimal point, at most four decimals, an optional trailing currency word.
    // Nothing when the text is no amount or too large.
    static std::optional<Money> parse(QStringView text);

    constexpr std::int64_t units() const { return m_units; }
    constexpr bool isZero() const { return m_units == 0; }
    constexpr bool isNegative() const { return m_units < 0; }
    double toDouble() const { return double(m_units) / unitsPerWhole; }

    // Rounded half to even to 0–4 decimals (std::invalid_argument otherwise).
    // Works also at the ends of the range, where the rounded value may lie outside it.
    Figures figures(int decimals) const;
    // Plain text with a point and the given number of decimals (0–4), rounded half
    // to even when decimals are dropped: "1234.50", "-0.0001".
    QString toPlainString(int decimals = 2) const;
    // Polish form with grouped thousands: "1 234,50" (the blank is U+00A0).
    QString toPolishString(int decimals = 2) const;

    // Rounding to whole cents, a half going to the even neighbour.
    Money roundedToCents() const;
    // The cents rule of late-payment interest: truncate toward zero to thousandths,
    // drop the thousandths digit and add a cent when it was 5 or more (for positive
    // values only): 12.3456 → 12.35, 12.3449 → 12.34, −12.3456 → −12.34.
    Money roundedToCentsByThousandths() const;

    // Product with a ratio numerator/denominator, rounded to 1/10 000 half to even.
    // Throws std::invalid_argument for a zero denominator.
    Money multipliedByRatio(std::int64_t numerator, std::int64_t denominator) const;
    // Division by a whole number, rounded to 1/10 000 half to even.
    // Throws std::invalid_argument for a zero divisor.
    Money dividedBy(std::int64_t divisor) const;

    constexpr Money operator-() const { return Money(checkedSub(0, m_units)); }
    constexpr Money operator+(Money other) const { return Money(checkedAdd(m_units, other.m_units)); }
    constexpr Money operator-(Money other) const { return Money(checkedSub(m_units, other.m_units)); }
    constexpr Money operator*(std::int64_t factor) const { return Money(checkedMul(m_units, factor)); }
    constexpr Money &operator+=(Money other) { return *this = *this + other; }
    constexpr Money &operator-=(Money other) { return *this = *this - other; }
    constexpr auto operator<=>(const Money &) const = default;

private:
    constexpr explicit Money(std::int64_t units) : m_units(units) {}

    static constexpr std::int64_t checkedAdd(std::int64_t a, std::int64_t b)
    {
        std::int64_t r = 0;
        if (__builtin_add_overflow(a, b, &r))
            throw std::overflow_error("money amount out of range");
        return r;
    }
    static constexpr std::int64_t checkedSub(std::int64_t a, std::int64_t b)
    {
        std::int64_t r = 0;
        if (__builtin_sub_overflow(a, b, &r))
            throw std::overflow_error("money amount out of range");
        return r;
    }
    static constexpr std::int64_t checkedMul(std::int64_t a, std::int64_t b)
    {
        std::int64_t r = 0;
        if (__builtin_mul_overflow(a, b, &r))
            throw std::overflow_error("money amount out of range");
        return r;
    }

    std::int64_t m_units = 0;
};

// Divides a by b (b > 0 or < 0), rounding the quotient half to even.
// Throws std::invalid_argument when b is 0 and std::overflow_error when the
// quotient does not fit (only the minimum divided by −1).
std::int64_t divideRoundHalfEven(std::int64_t a, std::int64_t b);

Q_DECLARE_METATYPE(Money)
