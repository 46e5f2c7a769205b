#pragma once

#include <QMetaType>
#include <QString>
#include <QStringView>

#include <compare>
#include <cstdint>
#include <optional>

// An amount of money exact to 1/10 000, the database's money type.
// All business arithmetic goes through this type; double never does.
class Money
{
public:
    static constexpr std::int64_t unitsPerWhole = 10000;

    constexpr Money() = default;

    static constexpr Money fromUnits(std::int64_t units) { return Money(units); }
    static constexpr Money fromWhole(std::int64_t whole) { return Money(whole * unitsPerWhole); }
    static constexpr Money fromCents(std::int64_t cents) { return Money(cents * 100); }
    // Rounds a floating-point value to the nearest 1/10 000, a half going to the even
    // neighbour. Only for values that are computed in floating point by definition
    // (rates read from the database); never for amounts.
    static Money fromDouble(double value);
    // "1234.50", "-12,3456", "1 234,50", "1 234,50 zł": a sign, digits with blanks
    // (also non-breaking) as group separators, "." or "," as the decimal point,
    // at most four decimals, an optional trailing currency word. Nothing when the
    // text is no amount or too large.
    static std::optional<Money> parse(QStringView text);

    constexpr std::int64_t units() const { return m_units; }
    constexpr bool isZero() const { return m_units == 0; }
    constexpr bool isNegative() const { return m_units < 0; }
    double toDouble() const { return double(m_units) / unitsPerWhole; }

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
    Money multipliedByRatio(std::int64_t numerator, std::int64_t denominator) const;
    // Division by a whole number, rounded to 1/10 000 half to even.
    Money dividedBy(std::int64_t divisor) const;

    constexpr Money operator-() const { return Money(-m_units); }
    constexpr Money operator+(Money other) const { return Money(m_units + other.m_units); }
    constexpr Money operator-(Money other) const { return Money(m_units - other.m_units); }
    constexpr Money operator*(std::int64_t factor) const { return Money(m_units * factor); }
    constexpr Money &operator+=(Money other) { m_units += other.m_units; return *this; }
    constexpr Money &operator-=(Money other) { m_units -= other.m_units; return *this; }
    constexpr auto operator<=>(const Money &) const = default;

private:
    constexpr explicit Money(std::int64_t units) : m_units(units) {}

    std::int64_t m_units = 0;
};

// Divides a by b (b > 0 or < 0), rounding the quotient half to even.
std::int64_t divideRoundHalfEven(std::int64_t a, std::int64_t b);

Q_DECLARE_METATYPE(Money)
