/*
 * Implements Money's rounding, parsing and display on top of a signed count of 1/10 000 units.
 * Intermediate products and quotients are taken in 128-bit integers and rounded half to even by
 * divideHalfEven, and toUnits throws std::overflow_error when a result leaves the 64-bit range.
 * fromDouble works from the shortest decimal text of a double, parse reads user text with grouped
 * digits, and figures rounds an amount for display before joined lays out its digits.
 */
#include "core/Money.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

using Int128 = __int128;

// Called only with exponents 0 to 4 here, so the product stays small.
constexpr std::uint64_t powerOfTen(int exponent)
{
    std::uint64_t result = 1;
    while (exponent-- > 0)
        result *= 10;
    return result;
}

// a / b rounded half to even; b != 0.
Int128 divideHalfEven(Int128 a, Int128 b)
{
    // Division truncates toward zero and the remainder takes the sign of a. For 7/2 the quotient
    // is 3 and twice the rest equals 2; 3 is odd, so it becomes 4. 5/2 stays 2, and −7/2 moves
    // away from zero to −4.
    Int128 quotient = a / b;
    const Int128 remainder = a % b;
    const Int128 twiceRest = 2 * (remainder < 0 ? -remainder : remainder);
    const Int128 divisor = b < 0 ? -b : b;
    if (twiceRest > divisor || (twiceRest == divisor && quotient % 2 != 0))
        quotient += ((a < 0) != (b < 0)) ? -1 : 1;
    return quotient;
}

std::int64_t toUnits(Int128 value)
{
    if (value > INT64_MAX || value < INT64_MIN)
        throw std::overflow_error("money amount out of range");
    return std::int64_t(value);
}

bool isBlank(QChar c)
{
    // A plain space, a no-break space and a narrow no-break space all separate digit groups.
    return c == u' ' || c == QChar(0x00A0) || c == QChar(0x202F);
}

bool isMinus(QChar c)
{
    // Accepts both the ASCII hyphen-minus and the Unicode minus sign.
    return c == u'-' || c == QChar(0x2212);
}

// Removes a trailing currency word ("zł", "PLN") set off by a blank.
QStringView withoutCurrencyWord(QStringView text)
{
    qsizetype end = text.size();
    // end walks back over trailing letters. The word is dropped only when letters end the text,
    // something comes before them and a space sets them off: "12 zł" gives "12", while "12zł" and
    // "zł" stay as they are.
    while (end > 0 && text[end - 1].isLetter())
        --end;
    if (end == text.size() || end == 0 || !text[end - 1].isSpace())
        return text;
    return text.left(end).trimmed();
}

} // namespace

std::int64_t divideRoundHalfEven(std::int64_t a, std::int64_t b)
{
    if (b == 0)
        throw std::invalid_argument("division of money by zero");
    // The int64 minimum divided by −1 is the one quotient that does not fit, and toUnits throws
    // for it.
    return toUnits(divideHalfEven(a, b));
}

Money Money::fromDouble(double value)
{
    if (!std::isfinite(value))
        throw std::overflow_error("money amount out of range");
    // The value is taken as the shortest decimal that reads back as the same double, so that
    // 0.00005 is the tie it looks like and not the binary fraction a little above it.
    char text[400];
    // With no precision given, fixed format writes the shortest digits that read back as the same
    // double; 400 characters hold the longest fixed form of any finite double.
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (error != std::errc())
        throw std::overflow_error("money amount out of range");

    const char *c = text;
    const bool negative = *c == '-';
    if (negative)
        ++c;
    Int128 magnitude = 0;
    // Holds −1 while in the whole part, then the count of kept decimals up to 4, and 5 once the
    // first dropped digit has been taken.
    int decimals = -1;
    int firstDropped = 0;
    bool restDropped = false;
    for (; c != end; ++c) {
        if (*c == '.') {
            decimals = 0;
        } else if (decimals < 4) {
            magnitude = magnitude * 10 + (*c - '0');
            if (decimals >= 0)
                ++decimals;
            // One above INT64_MAX is allowed for the negative minimum; toUnits rejects it for a
            // positive value.
            if (magnitude > Int128(INT64_MAX) + 1)
                throw std::overflow_error("money amount out of range");
        } else if (decimals == 4) {
            firstDropped = *c - '0';
            decimals = 5;
        } else {
            // Digits after the fifth decimal only tell whether anything lies beyond an exact half.
            restDropped = restDropped || *c != '0';
        }
    }
    // Scales to units: 1.5 has one decimal, so 15 becomes 15 000.
    for (int d = std::max(decimals, 0); d < 4; ++d)
        magnitude *= 10;
    // Half to even on the dropped part: for 0.00015 the magnitude is 1 and the first dropped digit
    // 5 with nothing after it; 1 is odd, so the result is 2 units, while 0.00005 stays 0.
    if (firstDropped > 5 || (firstDropped == 5 && (restDropped || magnitude % 2 != 0)))
        ++magnitude;
    return Money(toUnits(negative ? -magnitude : magnitude));
}

std::optional<Money> Money::parse(QStringView text)
{
    const QStringView s = withoutCurrencyWord(text.trimmed());
    qsizetype i = 0;
    bool negative = false;
    if (i < s.size() && (isMinus(s[i]) || s[i] == u'+')) {
        negative = isMinus(s[i]);
        ++i;
    }

    std::uint64_t magnitude = 0;
    // Fails on unsigned overflow, so a run of too many digits is refused instead of wrapping.
    const auto addDigit = [&magnitude](QChar c) {
        return !__builtin_mul_overflow(magnitude, 10u, &magnitude)
            && !__builtin_add_overflow(magnitude, std::uint64_t(c.unicode() - u'0'), &magnitude);
    };

    // Whole part: digits, optionally grouped by threes with single blanks.
    int groupDigits = 0;
    int wholeDigits = 0;
    bool grouped = false;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c >= u'0' && c <= u'9') {
            if (!addDigit(c))
                return std::nullopt;
            ++groupDigits;
            ++wholeDigits;
            if (grouped && groupDigits > 3)
                return std::nullopt;
        } else if (isBlank(c)) {
            // A blank must follow a first group of one to three digits or a later group of exactly
            // three: "1 234" passes, "1234 567" and "1  234" fail.
            if (groupDigits == 0 || (grouped ? groupDigits != 3 : groupDigits > 3))
                return std::nullopt;
            grouped = true;
            groupDigits = 0;
        } else {
            break;
        }
    }
    // The last group after a blank must also have three digits, so "1 23" is refused.
    if (wholeDigits == 0 || (grouped && groupDigits != 3))
        return std::nullopt;

    int decimals = 0;
    if (i < s.size() && (s[i] == u'.' || s[i] == u',')) {
        for (++i; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i) {
            // Decimal digits go into the same magnitude; a fifth decimal is refused rather than
            // rounded.
            if (++decimals > 4 || !addDigit(s[i]))
                return std::nullopt;
        }
        // A point with no digits after it, as in "12.", is no amount.
        if (decimals == 0)
            return std::nullopt;
    }
    if (i != s.size())
        return std::nullopt;
    // Scales to units: "1 234,50" has two decimals, so 123 450 times 100 gives 12 345 000 units.
    if (__builtin_mul_overflow(magnitude, powerOfTen(4 - decimals), &magnitude))
        return std::nullopt;

    // A negative amount may reach one more than the largest positive, the int64 minimum, which 0 −
    // magnitude in unsigned arithmetic converts to.
    const std::uint64_t limit = negative ? std::uint64_t(INT64_MAX) + 1 : std::uint64_t(INT64_MAX);
    if (magnitude > limit)
        return std::nullopt;
    return Money(negative ? std::int64_t(0 - magnitude) : std::int64_t(magnitude));
}

Money::Figures Money::figures(int decimals) const
{
    if (decimals < 0 || decimals > 4)
        throw std::invalid_argument("money is shown with 0 to 4 decimals");
    // Taken unsigned so that the int64 minimum can be negated without overflow.
    const std::uint64_t magnitude = m_units < 0 ? 0 - std::uint64_t(m_units) : std::uint64_t(m_units);
    const std::uint64_t step = powerOfTen(4 - decimals);
    std::uint64_t count = magnitude / step;
    const std::uint64_t rest = magnitude % step;
    // Half to even on the dropped units: 1.2345 at two decimals has step 100, count 123 and rest
    // 45, giving 1.23; 1.2350 has rest 50 and an odd count, giving 1.24.
    if (step > 1 && (rest > step / 2 || (rest == step / 2 && count % 2 != 0)))
        ++count;

    Figures result;
    // An amount that rounds to zero is shown without a sign: −0.0001 at two decimals gives 0.00.
    result.negative = m_units < 0 && count != 0;
    const std::uint64_t scale = powerOfTen(decimals);
    result.whole = QString::number(count / scale);
    if (decimals > 0)
        result.fraction = QStringLiteral("%1").arg(count % scale, decimals, 10, QLatin1Char('0'));
    return result;
}

QString Money::Figures::joined(QStringView groupSeparator, QStringView decimalPoint) const
{
    QString text;
    text.reserve(whole.size() * (1 + groupSeparator.size()) / 3 + whole.size() + 1 + fraction.size());
    for (qsizetype i = 0; i < whole.size(); ++i) {
        // A separator goes before a digit when the number of digits left is a multiple of three:
        // 1234567 becomes 1 234 567.
        if (i > 0 && (whole.size() - i) % 3 == 0)
            text += groupSeparator;
        text += whole[i];
    }
    if (!fraction.isEmpty()) {
        text += decimalPoint;
        text += fraction;
    }
    return text;
}

QString Money::toPlainString(int decimals) const
{
    const Figures f = figures(decimals);
    return (f.negative ? QStringLiteral("-") : QString()) + f.joined(QStringView(), u".");
}

QString Money::toPolishString(int decimals) const
{
    const Figures f = figures(decimals);
    return (f.negative ? QStringLiteral("-") : QString()) + f.joined(u"\u00A0", u",");
}

Money Money::roundedToCents() const
{
    // Computed in 128 bits; multiplying back by 100 can leave the range only at its ends, which
    // toUnits reports.
    return Money(toUnits(divideHalfEven(m_units, 100) * 100));
}

Money Money::roundedToCentsByThousandths() const
{
    // Integer division truncates toward zero, so negative amounts never round up in magnitude:
    // −12.3456 gives thousandths −12 345, cents −1234 and a last digit of −5, which is below 5.
    const std::int64_t thousandths = m_units / 10;
    std::int64_t cents = thousandths / 10;
    if (thousandths % 10 >= 5)
        ++cents;
    return Money(cents * 100);
}

Money Money::multipliedByRatio(std::int64_t numerator, std::int64_t denominator) const
{
    if (denominator == 0)
        throw std::invalid_argument("division of money by zero");
    // The product is formed in 128 bits, so only the final quotient has to fit in 64 bits.
    return Money(toUnits(divideHalfEven(Int128(m_units) * numerator, denominator)));
}

Money Money::dividedBy(std::int64_t divisor) const
{
    // Shares the zero check and the half-even rounding of divideRoundHalfEven.
    return Money(divideRoundHalfEven(m_units, divisor));
}
