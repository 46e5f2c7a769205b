/*
 * Checks SchemeRowTitles, which builds row dates and titles for either family and tidies the
 * titles. For Standard the first hyphen is dropped. Then, for both families, each pair of spaces
 * becomes one in a single pass. Series fill the template placeholders on month-end-clamped dates,
 * while single rows keep the typed title and the given date.
 */
#include "charging/SchemeRowTitles.h"

#include <gtest/gtest.h>

namespace {

struct Expected
{
    QDate date;
    const char *title;
};

// Sizes are asserted first so the loop never indexes past either list. Failures name the row
// counting from 1.
void expectRows(const QList<SeriesTitles::SeriesRow> &rows, const QList<Expected> &expected)
{
    ASSERT_EQ(rows.size(), expected.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows.at(i).date, expected.at(i).date) << "row " << i + 1;
        EXPECT_EQ(rows.at(i).title, QString::fromUtf8(expected.at(i).title)) << "row " << i + 1;
    }
}

TEST(SchemeRowTitlesTest, SeriesTitlesAreTidiedForTheFamily)
{
    const QDate oct31(2025, 10, 31);
    // The second case shows that only the first hyphen goes: "Rata 1 - 12-2025" loses it, and the
    // double space left behind is halved, giving "Rata 1 12-2025".
    struct Case
    {
        const char *name;
        SchemeFamily family;
        const char *templateText;
        QDate first;
        int count;
        QList<Expected> expected;
    } const cases[] = {
        {"standard: the first hyphen goes, then double spaces", SchemeFamily::Standard, "Czesne - rata z $m $r",
         oct31, 3,
         {{oct31, "Czesne rata z 10 2025"},
          {QDate(2025, 11, 30), "Czesne rata z 11 2025"},
          {QDate(2025, 12, 31), "Czesne rata z 12 2025"}}},
        {"standard: only the first hyphen", SchemeFamily::Standard, "Rata $n - $m-$r", QDate(2025, 12, 15), 2,
         {{QDate(2025, 12, 15), "Rata 1 12-2025"}, {QDate(2026, 1, 15), "Rata 2 1-2026"}}},
        {"non-standard keeps the hyphen", SchemeFamily::NonStandard, "Czesne - rata z $m $r", oct31, 2,
         {{oct31, "Czesne - rata z 10 2025"}, {QDate(2025, 11, 30), "Czesne - rata z 11 2025"}}},
        {"non-standard: the template's double spaces", SchemeFamily::NonStandard, "Rata  $n  z $m/$r",
         QDate(2024, 1, 31), 2, {{QDate(2024, 1, 31), "Rata 1 z 1/2024"}, {QDate(2024, 2, 29), "Rata 2 z 2/2024"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        expectRows(SchemeRowTitles::series(c.family, QString::fromUtf8(c.templateText), c.first, c.count),
                   c.expected);
    }
}

TEST(SchemeRowTitlesTest, SingleRowTitlesAreTidiedForTheFamily)
{
    const QDate day(2025, 9, 1);
    // For Standard, removing the hyphen leaves four spaces in "Czesne    opłata", and the single
    // pass turns each pair into one, leaving two. The typed four spaces before "wpisowa" also end
    // as two, and the later hyphen stays.
    const QString typed = QStringLiteral("Czesne  -  opłata    wpisowa - I");
    struct Case
    {
        SchemeFamily family;
        const char *expected;
    } const cases[] = {
        {SchemeFamily::NonStandard, "Czesne - opłata  wpisowa - I"},
        {SchemeFamily::Standard, "Czesne  opłata  wpisowa - I"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        expectRows({SchemeRowTitles::single(c.family, day, typed)}, {{day, c.expected}});
    }
}

} // namespace
