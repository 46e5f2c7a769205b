/*
 * Checks the account-number helpers: the mod-97 remainder, the two check digits put in front of
 * the 24-digit basic number, validation of a full 26-digit number, and grouping for display. Each
 * table row is wrapped in SCOPED_TRACE, so a failure names its input.
 */
#include "banking/AccountNumber.h"

#include <gtest/gtest.h>

namespace {

TEST(AccountNumberTest, CheckDigitsAreNinetyEightLessTheRemainderWithALeadingZero)
{
    // Check digits are 98 less the remainder, always written with two digits. Remainder 89 gives
    // 9, written "09"; remainder 1 gives "97" and remainder 0 gives "98".
    const struct
    {
        const char *basic;
        int remainder; // of the basic number followed by "252100"
        const char *checkDigits;
    } cases[] = {
        {"109010140000071219812874", 37, "61"},
        {"109010140000000000000062", 89, "09"},
        {"109010140000000000000091", 96, "02"},
        {"109010140000000000000030", 1, "97"},
        {"109010140000000000000012", 0, "98"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.basic);
        const QString basic = QString::fromLatin1(c.basic);
        EXPECT_EQ(AccountNumber::remainder97(basic + QStringLiteral("252100")), c.remainder);
        EXPECT_EQ(AccountNumber::checkDigits(basic), QString::fromLatin1(c.checkDigits));
        EXPECT_EQ(AccountNumber::withCheckDigits(basic), QString::fromLatin1(c.checkDigits) + basic);
    }
}

TEST(AccountNumberTest, ValidationWantsTwentySixDigitsWithTheirCheckDigits)
{
    const struct
    {
        const char *text;
        bool valid;
    } cases[] = {
        {"61109010140000071219812874", true},
        {"61 1090 1014 0000 0712 1981 2874", true},
        {" 6110 9010 1400 0007 1219 8128 74 ", true},
        {"61109010140000071219812875", false}, // last digit wrong
        {"16109010140000071219812874", false}, // check digits swapped
        {"6110901014000007121981287", false},  // 25 digits
        {"611090101400000712198128740", false},
        {"PL61109010140000071219812874", false},
        {"61-1090-1014-0000-0712-1981-2874", false},
        {"61109010140000071219812８74", false}, // a full-width digit
        {"", false},
    };
    // Spaces anywhere are ignored. Dashes, a country prefix, a wrong length, a full-width digit or
    // any wrong digit make the number invalid, as does empty text.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AccountNumber::isValid(QString::fromUtf8(c.text)), c.valid);
    }
}

TEST(AccountNumberTest, GroupingWritesTwoCharactersThenBlocksOfFour)
{
    const struct
    {
        const char *text;
        const char *grouped;
    } cases[] = {
        {"61109010140000071219812874", "61 1090 1014 0000 0712 1981 2874"},
        {"61 1090 1014 0000 0712 1981 2874", "61 1090 1014 0000 0712 1981 2874"},
        {"  6110 90 10", "61 1090 10"},
        {"6110901014000007121981287", "61 1090 1014 0000 0712 1981 287"},
        {"61", "61"},
        {"", ""},
    };
    // Spaces are dropped, then the first two characters stand alone and the rest go in blocks of
    // four. A short last block is kept as it is, and no validity check is made, so "61" stays
    // "61".
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AccountNumber::grouped(QString::fromLatin1(c.text)), QString::fromLatin1(c.grouped));
    }
}

} // namespace
