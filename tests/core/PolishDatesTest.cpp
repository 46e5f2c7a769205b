/*
 * Checks Polish month names in the nominative and genitive, the name of the current month, and
 * dates written in words. Months outside 1 to 12 and an invalid date give empty text.
 */
#include "core/PolishDates.h"

#include <gtest/gtest.h>

TEST(PolishDates, MonthNamesInBothCases)
{
    struct Case { int month; const char *nominative; const char *genitive; };
    const Case cases[] = {
        {1, "Styczeń", "stycznia"},     {2, "Luty", "lutego"},          {3, "Marzec", "marca"},
        {4, "Kwiecień", "kwietnia"},    {5, "Maj", "maja"},             {6, "Czerwiec", "czerwca"},
        {7, "Lipiec", "lipca"},         {8, "Sierpień", "sierpnia"},    {9, "Wrzesień", "września"},
        {10, "Październik", "października"}, {11, "Listopad", "listopada"}, {12, "Grudzień", "grudnia"},
        {0, "", ""},                    {13, "", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(PolishDates::monthName(c.month), QString::fromUtf8(c.nominative)) << c.month;
        EXPECT_EQ(PolishDates::monthNameGenitive(c.month), QString::fromUtf8(c.genitive)) << c.month;
    }
}

TEST(PolishDates, CurrentMonthNameFollowsTheClock)
{
    const QString name = PolishDates::currentMonthName();
    // month % 12 + 1 below gives the following month, so December (12) wraps to January (1).
    const int month = QDate::currentDate().month();
    // The test may straddle midnight at a month's end.
    EXPECT_TRUE(name == PolishDates::monthName(month) || name == PolishDates::monthName(month % 12 + 1))
        << name.toStdString();
}

TEST(PolishDates, DateInWordsHasNoLeadingZeroAndGenitiveMonth)
{
    struct Case { QDate date; const char *words; };
    // Days appear without a leading zero and months in the genitive, and the leap-day case checks
    // that 29 February is written like any other date.
    const Case cases[] = {
        {QDate(2024, 3, 5), "5 marca 2024"},
        {QDate(2023, 10, 12), "12 października 2023"},
        {QDate(2000, 1, 1), "1 stycznia 2000"},
        {QDate(1999, 12, 31), "31 grudnia 1999"},
        {QDate(2024, 2, 29), "29 lutego 2024"},
        {QDate(), ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PolishDates::dateInWords(c.date), QString::fromUtf8(c.words)) << c.words;
}
