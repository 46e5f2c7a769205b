/*
 * Checks SeriesTitles::rows, which makes count rows. The i-th row is dated i months after the
 * first date, with the day clamped to the month's end. Titles fill $n with the row number from 1,
 * $m with the month without a leading zero and $r with the year.
 */
#include "charging/SeriesTitles.h"

#include <gtest/gtest.h>

namespace {

TEST(SeriesTitlesTest, DatesMonthsApartClampedToTheMonthEndAndPlaceholdersFilled)
{
    struct Case
    {
        const char *templateText;
        QDate first;
        int count;
        QList<SeriesTitles::SeriesRow> expected;
    };
    // Clamping works from the first date, not the previous row: 31 October gives 30 November, then
    // 31 December again. 31 January 2024 gives 29 February. A count of 0 gives no rows.
    const Case cases[] = {
        {"Czesne - rata z $m $r",
         QDate(2025, 10, 31),
         3,
         {{QDate(2025, 10, 31), "Czesne - rata z 10 2025"},
          {QDate(2025, 11, 30), "Czesne - rata z 11 2025"},
          {QDate(2025, 12, 31), "Czesne - rata z 12 2025"}}},
        {"Rata $n  ($n/$m/$r)",
         QDate(2027, 12, 15),
         2,
         {{QDate(2027, 12, 15), "Rata 1  (1/12/2027)"}, {QDate(2028, 1, 15), "Rata 2  (2/1/2028)"}}},
        {"$n. rata", QDate(2024, 1, 31), 2, {{QDate(2024, 1, 31), "1. rata"}, {QDate(2024, 2, 29), "2. rata"}}},
        {"Bez znaczników", QDate(2025, 3, 1), 1, {{QDate(2025, 3, 1), "Bez znaczników"}}},
        {"Rata $n", QDate(2025, 3, 1), 0, {}},
    };
    for (const Case &c : cases) {
        const QList<SeriesTitles::SeriesRow> rows = SeriesTitles::rows(QString::fromUtf8(c.templateText), c.first, c.count);
        ASSERT_EQ(rows.size(), c.expected.size()) << c.templateText;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].date, c.expected[i].date) << c.templateText << " row " << i + 1;
            EXPECT_EQ(rows[i].title, c.expected[i].title) << c.templateText << " row " << i + 1;
        }
    }
}

TEST(SeriesTitlesTest, YearHasFourDigits)
{
    // Year 999 is padded to four digits.
    EXPECT_EQ(SeriesTitles::rows(QStringLiteral("$r"), QDate(999, 5, 1), 1).value(0).title, QStringLiteral("0999"));
}

} // namespace
