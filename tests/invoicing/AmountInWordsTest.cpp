// Amounts in words, Polish and English.

#include "invoicing/AmountInWords.h"

#include <gtest/gtest.h>

namespace {

// One table row: the decimal amount as text, the currency given to the converter (empty means
// złoty), and the expected words.
struct WordsCase
{
    const char *amount;
    const char *currency;
    const char *words;
};

Money amountOf(const char *text)
{
    // A text that Money::parse rejects records a failure and falls back to a default Money, so the
    // rest of the table still runs.
    const std::optional<Money> amount = Money::parse(QString::fromLatin1(text));
    if (!amount)
        ADD_FAILURE() << "not an amount: " << text;
    return amount.value_or(Money());
}

TEST(AmountInWordsTest, PolishFollowsTheGrammarOfNumbers)
{
    // The cases cover Polish plural forms. After one the singular is used. After numbers ending in
    // 2 to 4, except 12 to 14, the złote, tysiące and miliony forms are used. Otherwise the
    // genitive plural follows. 5.995 rounds up to six złoty, 0.005 rounds to one grosz and 0.0049
    // to none. A currency code replaces the unit word unchanged, and a negative amount is written
    // without its sign.
    const WordsCase cases[] = {
        {"0", "", "zero złotych 00/100"},
        {"1", "", "jeden złoty 00/100"},
        {"2", "", "dwa złote 00/100"},
        {"5", "", "pięć złotych 00/100"},
        {"12", "", "dwanaście złotych 00/100"},
        {"14", "", "czternaście złotych 00/100"},
        {"21", "", "dwadzieścia jeden złotych 00/100"},
        {"22", "", "dwadzieścia dwa złote 00/100"},
        {"112", "", "sto dwanaście złotych 00/100"},
        {"134", "", "sto trzydzieści cztery złote 00/100"},
        {"1000", "", "jeden tysiąc złotych 00/100"},
        {"1001", "", "jeden tysiąc jeden złotych 00/100"},
        {"2000", "", "dwa tysiące złotych 00/100"},
        {"12000", "", "dwanaście tysięcy złotych 00/100"},
        {"21000", "", "dwadzieścia jeden tysięcy złotych 00/100"},
        {"22000", "", "dwadzieścia dwa tysiące złotych 00/100"},
        {"101000", "", "sto jeden tysięcy złotych 00/100"},
        {"600000", "", "sześćset tysięcy złotych 00/100"},
        {"1000000", "", "jeden milion złotych 00/100"},
        {"2500000", "", "dwa miliony pięćset tysięcy złotych 00/100"},
        {"1234567.89", "",
         "jeden milion dwieście trzydzieści cztery tysiące pięćset sześćdziesiąt siedem złotych 89/100"},
        {"1002000000", "", "jeden miliard dwa miliony złotych 00/100"},
        {"1000000000000", "", "jeden bilion złotych 00/100"},
        {"5.995", "", "sześć złotych 00/100"},
        {"0.005", "", "zero złotych 01/100"},
        {"0.0049", "", "zero złotych 00/100"},
        {"12.50", "EUR", "dwanaście EUR 50/100"},
        {"2", "EUR", "dwa EUR 00/100"},
        {"-22.10", "", "dwadzieścia dwa złote 10/100"},
        // The ends of the range; the smallest amount has no opposite in Money.
        {"922337203685477.5807", "",
         "dziewięćset dwadzieścia dwa biliony trzysta trzydzieści siedem miliardów dwieście trzy miliony "
         "sześćset osiemdziesiąt pięć tysięcy czterysta siedemdziesiąt siedem złotych 58/100"},
        {"-922337203685477.5808", "",
         "dziewięćset dwadzieścia dwa biliony trzysta trzydzieści siedem miliardów dwieście trzy miliony "
         "sześćset osiemdziesiąt pięć tysięcy czterysta siedemdziesiąt siedem złotych 58/100"},
    };
    for (const WordsCase &c : cases) {
        // Adds the amount and currency to any failure message raised inside the loop.
        SCOPED_TRACE(std::string(c.amount) + " " + c.currency);
        EXPECT_EQ(liczbanaslownie(QString::fromLatin1(c.currency), amountOf(c.amount)).toStdString(),
                  std::string(c.words));
    }
}

TEST(AmountInWordsTest, EnglishHyphenatesTensAndGroupsByThousands)
{
    // English tens are hyphenated (thirty-four) and no "and" follows hundred. 99.995 rounds up to
    // one hundred, and the sign is dropped as in Polish.
    const WordsCase cases[] = {
        {"0", "", "zero 00/100"},
        {"15", "", "fifteen 00/100"},
        {"40", "", "forty 00/100"},
        {"101", "", "one hundred one 00/100"},
        {"3500", "", "three thousand five hundred 00/100"},
        {"1234.56", "", "one thousand two hundred thirty-four 56/100"},
        {"1000000", "", "one million 00/100"},
        {"2000017", "", "two million seventeen 00/100"},
        {"1000000000000", "", "one trillion 00/100"},
        {"99.995", "", "one hundred 00/100"},
        {"12.50", "EUR", "twelve EUR 50/100"},
        {"-90.01", "", "ninety 01/100"},
    };
    for (const WordsCase &c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " " + c.currency);
        EXPECT_EQ(AmountInWordsEN(QString::fromLatin1(c.currency), amountOf(c.amount)).toStdString(),
                  std::string(c.words));
    }
}

} // namespace
