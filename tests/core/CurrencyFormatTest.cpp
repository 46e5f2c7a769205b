/*
 * Checks CurrFormatFromLCID and LocaleFromLCID. Money amounts are formatted in the currency of a
 * locale id, missing or invalid ids fall back to Polish zloty, an unknown id is written to the
 * day's log once, and Polish text parses back to the amount rounded to cents.
 */
#include "core/CurrencyFormat.h"

#include "core/FileLog.h"
#include "support/TempHome.h"

#include <QFile>
#include <QStringDecoder>
#include <gtest/gtest.h>

#include <limits>

namespace {

// The extreme int64 unit counts test formatting at both ends of the Money range.
constexpr Money largest = Money::fromUnits(std::numeric_limits<std::int64_t>::max());
constexpr Money smallest = Money::fromUnits(std::numeric_limits<std::int64_t>::min());

// Reads the log at FileLog::pathFor for today as UTF-16 little-endian text; a file that cannot be
// opened reads as empty.
QString todaysLog()
{
    QFile file(FileLog::pathFor(QDate::currentDate()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QStringDecoder(QStringDecoder::Utf16LE).decode(file.readAll());
}

} // namespace

TEST(CurrencyFormat, FormatsInTheLocalesCurrencyFromTheExactAmount)
{
    struct Case { int lcid; Money amount; const char16_t *expected; };
    // From these cases 10000 units make one cent of the currency unit's hundredth times a hundred,
    // i.e. 12345000 is 1234,50; halves round to even, so 250 gives 0,02 and -350 gives -0,04, and
    // 9999 gives 1,00; 1 and -1 give 0,00 with no minus; yen shows no decimals, 1234,5 becoming
    // 1,234 and 1235,5 becoming 1,236; some locales use U+2212 as the minus, before the amount or
    // the symbol.
    const Case cases[] = {
        {1045, Money::fromUnits(12345000), u"1\u00A0234,50\u00A0zł"},
        {1045, Money::fromUnits(-12345000), u"-1\u00A0234,50\u00A0zł"},
        {1045, Money::fromUnits(9999), u"1,00\u00A0zł"},
        {1045, Money::fromUnits(1), u"0,00\u00A0zł"},
        {1045, Money::fromUnits(-1), u"0,00\u00A0zł"},
        {1045, Money::fromUnits(250), u"0,02\u00A0zł"},
        {1045, Money::fromUnits(-350), u"-0,04\u00A0zł"},
        {1045, Money::fromUnits(12345678900), u"1\u00A0234\u00A0567,89\u00A0zł"},
        {1045, largest, u"922\u00A0337\u00A0203\u00A0685\u00A0477,58\u00A0zł"},
        {1045, smallest, u"-922\u00A0337\u00A0203\u00A0685\u00A0477,58\u00A0zł"},
        {1033, Money::fromUnits(12345000), u"$1,234.50"},
        {1033, Money::fromUnits(-12345000), u"-$1,234.50"},
        {2057, Money::fromUnits(-12345000), u"-£1,234.50"},
        {1031, Money::fromUnits(-12345000), u"-1.234,50\u00A0€"},
        {1036, Money::fromUnits(12345000), u"1\u202F234,50\u00A0€"},
        {2055, Money::fromUnits(12345000), u"1’234.50\u00A0CHF"},
        {1049, Money::fromUnits(12345000), u"1\u00A0234,50\u00A0₽"},
        {1058, Money::fromUnits(-12345000), u"-1\u00A0234,50\u00A0₴"},
        {1029, Money::fromUnits(12345000), u"1\u00A0234,50\u00A0Kč"},
        {1053, Money::fromUnits(-12345000), u"\u22121\u00A0234,50\u00A0kr"},
        {1044, Money::fromUnits(-12345000), u"\u2212kr\u00A01\u00A0234,50"},
        {3082, Money::fromUnits(12345000), u"1.234,50\u00A0€"},
        {1041, Money::fromUnits(12345000), u"￥1,234"},
        {1041, Money::fromUnits(12355000), u"￥1,236"},
        {1041, largest, u"￥922,337,203,685,478"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CurrFormatFromLCID(c.lcid, c.amount), QStringView(c.expected))
            << c.lcid << " " << c.amount.units();
}

// Zero, 99, negative ids and 1045 all give Polish; a null or invalid QVariant, an empty or
// non-numeric string do the same, while 1033 given as an int or as its digits in a string gives
// dollars.
TEST(CurrencyFormat, MissingIdsMeanPolishZloty)
{
    const Money amount = Money::fromUnits(-12345000);
    const QString polish = QStringLiteral(u"-1\u00A0234,50\u00A0zł");
    for (int lcid : {0, 99, -1, std::numeric_limits<int>::min()})
        EXPECT_EQ(CurrFormatFromLCID(lcid, amount), polish) << lcid;
    const QVariant ids[] = {QVariant(), QVariant(QMetaType::fromType<int>()), QVariant(QString()),
                            QVariant(QStringLiteral("zł")), QVariant(-1), QVariant(1045)};
    for (const QVariant &lcid : ids)
        EXPECT_EQ(CurrFormatFromLCID(lcid, amount), polish) << lcid.toString().toStdString();
    EXPECT_EQ(CurrFormatFromLCID(QVariant(1033), amount), QStringLiteral("-$1,234.50"));
    EXPECT_EQ(CurrFormatFromLCID(QVariant(QStringLiteral("1033")), amount), QStringLiteral("-$1,234.50"));
    EXPECT_EQ(LocaleFromLCID(2057).territory(), QLocale::UnitedKingdom);
    EXPECT_EQ(LocaleFromLCID(-1).language(), QLocale::Polish);
}

TEST(CurrencyFormat, UnknownIdFallsBackToPolishAndIsLoggedOnce)
{
    // The count of exactly one log entry below depends on running inside this TempHome.
    const TempHome home;
    const Money amount = Money::fromUnits(12345000);
    EXPECT_EQ(CurrFormatFromLCID(4242, amount), QStringLiteral(u"1\u00A0234,50\u00A0zł"));
    EXPECT_EQ(CurrFormatFromLCID(4242, amount), QStringLiteral(u"1\u00A0234,50\u00A0zł"));
    // Two calls with 4242 leave one log entry.
    EXPECT_EQ(todaysLog().count(QStringLiteral("4242")), 1);
    EXPECT_EQ(LocaleFromLCID(100).language(), QLocale::Polish);
    // LocaleFromLCID logs its unknown id too, in the form (lcid) 100;.
    EXPECT_EQ(todaysLog().count(QStringLiteral("(lcid) 100;")), 1);
}

TEST(CurrencyFormat, PolishTextReadsBackAsTheAmountInCents)
{
    // For example -12345678 units format as -1 234,57 and read back as that cent value, and 5
    // units come back as zero.
    for (const Money amount : {largest, smallest, Money::fromUnits(-12345678), Money::fromUnits(5)})
        EXPECT_EQ(Money::parse(CurrFormatFromLCID(1045, amount)), amount.roundedToCents()) << amount.units();
}
