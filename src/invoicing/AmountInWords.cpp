/*
 * Writes a Money amount in Polish or English words for documents. split drops the sign and rounds
 * the amount to whole units and cents. groupsOfThousand cuts the whole part into three-digit
 * groups, and each group that is not zero is spelled by the language's hundreds helper and
 * followed by its scale word. The cents always stay as digits over 100. The Polish text picks the
 * noun form with polishForm and defaults to złoty as the currency, while the English text adds a
 * currency word only when one is given.
 */
#include "invoicing/AmountInWords.h"

#include <QStringList>

#include <array>
#include <cstdint>

namespace {

// The amount without its sign, rounded half up to whole cents and split into
// the whole part and the two cent digits. Unsigned, so that the smallest
// amount of the range has an absolute value too.
struct WholeAndCents
{
    std::uint64_t whole = 0;
    int cents = 0;
};

WholeAndCents split(Money amount)
{
    const std::int64_t units = amount.units();
    // Negating in unsigned arithmetic gives the magnitude even for the most negative value; the
    // sign is simply dropped, so -12.34 reads the same as 12.34.
    const std::uint64_t absolute = units < 0 ? std::uint64_t(0) - std::uint64_t(units) : std::uint64_t(units);
    constexpr std::uint64_t unitsPerCent = Money::unitsPerWhole / 100;
    // Adding half a cent before dividing rounds halves up: 12.345 becomes 1234.5 cents, plus 0.5
    // gives 1235, so whole 12 and cents 35.
    const std::uint64_t cents = (absolute + unitsPerCent / 2) / unitsPerCent;
    return {cents / 100, int(cents % 100)};
}

QString centsText(int cents)
{
    // The field is padded to two digits with zeros, so 5 cents gives "05/100".
    return QStringLiteral("%1/100").arg(cents, 2, 10, QLatin1Char('0'));
}

// The groups of three digits, the lowest first.
QList<int> groupsOfThousand(std::uint64_t whole)
{
    QList<int> groups;
    // The do-while gives 0 a single group instead of an empty list; 1234 gives [234, 1].
    do {
        groups.append(int(whole % 1000));
        whole /= 1000;
    } while (whole != 0);
    return groups;
}

// --- Polish -----------------------------------------------------------------

const std::array<const char *, 10> plUnits = {"",     "jeden", "dwa",   "trzy",  "cztery",
                                              "pięć", "sześć", "siedem", "osiem", "dziewięć"};
// Indexed by the unit digit when the tens digit is 1, so 10 gives "dziesięć" and 12 gives
// "dwanaście".
const std::array<const char *, 10> plTeens = {"dziesięć",    "jedenaście",    "dwanaście",     "trzynaście",
                                              "czternaście", "piętnaście",    "szesnaście",    "siedemnaście",
                                              "osiemnaście", "dziewiętnaście"};
const std::array<const char *, 10> plTens = {"",
                                             "",
                                             "dwadzieścia",
                                             "trzydzieści",
                                             "czterdzieści",
                                             "pięćdziesiąt",
                                             "sześćdziesiąt",
                                             "siedemdziesiąt",
                                             "osiemdziesiąt",
                                             "dziewięćdziesiąt"};
const std::array<const char *, 10> plHundreds = {"",        "sto",     "dwieście", "trzysta", "czterysta",
                                                 "pięćset", "sześćset", "siedemset", "osiemset", "dziewięćset"};

// The three forms a counted noun takes: one, a few (2–4, but not 12–14), many.
struct PolishForms
{
    const char *one;
    const char *few;
    const char *many;
};

// Indexed by the group's position: 0 is the lowest group, which has no scale word.
const std::array<PolishForms, 5> plGroupNames = {{
    {"", "", ""},
    {"tysiąc", "tysiące", "tysięcy"},
    {"milion", "miliony", "milionów"},
    {"miliard", "miliardy", "miliardów"},
    {"bilion", "biliony", "bilionów"},
}};

const PolishForms zloty = {"złoty", "złote", "złotych"};

// The form follows the last two digits, except for exactly 1. So 2 gives "few", 12 gives "many",
// 22 gives "few", and 21 or 0 give "many".
QString polishForm(std::uint64_t number, const PolishForms &forms)
{
    if (number == 1)
        return QString::fromUtf8(forms.one);
    const std::uint64_t lastTwo = number % 100;
    const std::uint64_t last = number % 10;
    if (last >= 2 && last <= 4 && !(lastTwo >= 12 && lastTwo <= 14))
        return QString::fromUtf8(forms.few);
    return QString::fromUtf8(forms.many);
}

void appendPolishHundreds(QStringList &words, int number)
{
    const int hundreds = number / 100;
    const int tens = number / 10 % 10;
    const int units = number % 10;
    if (hundreds > 0)
        words.append(QString::fromUtf8(plHundreds[hundreds]));
    // From 10 to 19 there is a single word, so the units digit must not be added again.
    if (tens == 1) {
        words.append(QString::fromUtf8(plTeens[units]));
        return;
    }
    if (tens > 1)
        words.append(QString::fromUtf8(plTens[tens]));
    if (units > 0)
        words.append(QString::fromUtf8(plUnits[units]));
}

QStringList polishNumber(std::uint64_t whole)
{
    if (whole == 0)
        return {QStringLiteral("zero")};
    const QList<int> groups = groupsOfThousand(whole);
    QStringList words;
    for (qsizetype index = groups.size() - 1; index >= 0; --index) {
        const int group = groups.at(index);
        // Groups that are zero are skipped entirely, so 1000000 reads "jeden milion" with no word
        // for the empty thousands.
        if (group == 0)
            continue;
        // "jeden tysiąc", "jeden milion": the documents keep the "jeden".
        appendPolishHundreds(words, group);
        if (index > 0)
            words.append(polishForm(std::uint64_t(group), plGroupNames[size_t(index)]));
    }
    return words;
}

// --- English ----------------------------------------------------------------

const std::array<const char *, 20> enUnder20 = {
    "zero",    "one",     "two",       "three",    "four",     "five",    "six",
    "seven",   "eight",   "nine",      "ten",      "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen",  "seventeen", "eighteen", "nineteen"};
const std::array<const char *, 10> enTens = {"",      "",      "twenty",  "thirty", "forty",
                                             "fifty", "sixty", "seventy", "eighty", "ninety"};
const std::array<const char *, 5> enGroupNames = {"", "thousand", "million", "billion", "trillion"};

void appendEnglishHundreds(QStringList &words, int number)
{
    const int hundreds = number / 100;
    const int rest = number % 100;
    if (hundreds > 0) {
        // The hundreds digit is 1 to 9 here, so it indexes the under-20 table directly.
        words.append(QString::fromLatin1(enUnder20[hundreds]));
        words.append(QStringLiteral("hundred"));
    }
    if (rest == 0)
        return;
    if (rest < 20) {
        words.append(QString::fromLatin1(enUnder20[rest]));
        return;
    }
    QString tens = QString::fromLatin1(enTens[rest / 10]);
    // Tens with a nonzero unit are joined by a hyphen, so 34 gives "thirty-four" and 40 gives
    // "forty".
    if (rest % 10 != 0)
        tens += QLatin1Char('-') + QString::fromLatin1(enUnder20[rest % 10]);
    words.append(tens);
}

QStringList englishNumber(std::uint64_t whole)
{
    if (whole == 0)
        return {QStringLiteral("zero")};
    const QList<int> groups = groupsOfThousand(whole);
    QStringList words;
    for (qsizetype index = groups.size() - 1; index >= 0; --index) {
        const int group = groups.at(index);
        if (group == 0)
            continue;
        appendEnglishHundreds(words, group);
        if (index > 0)
            words.append(QString::fromLatin1(enGroupNames[size_t(index)]));
    }
    return words;
}

} // namespace

QString liczbanaslownie(const QString &currency, Money amount)
{
    const WholeAndCents parts = split(amount);
    QStringList words = polishNumber(parts.whole);
    const QString currencyWord = currency.trimmed();
    // Without a currency, the złoty form agrees with the whole number. For example, 1234.05 gives
    // "jeden tysiąc dwieście trzydzieści cztery złote 05/100", and 0 gives "zero złotych 00/100".
    words.append(currencyWord.isEmpty() ? polishForm(parts.whole, zloty) : currencyWord);
    words.append(centsText(parts.cents));
    return words.join(QLatin1Char(' '));
}

QString AmountInWordsEN(const QString &currency, Money amount)
{
    const WholeAndCents parts = split(amount);
    QStringList words = englishNumber(parts.whole);
    const QString currencyWord = currency.trimmed();
    // With no currency given, the English text has none, so 1234.05 reads "one thousand two
    // hundred thirty-four 05/100".
    if (!currencyWord.isEmpty())
        words.append(currencyWord);
    words.append(centsText(parts.cents));
    return words.join(QLatin1Char(' '));
}
