/*
 * Checks the year list: 2005 to 2015, then 2019 up to the year after the given one. fill replaces
 * any existing items and selects the given year.
 */
#include "app/YearSelector.h"

#include <QComboBox>
#include <gtest/gtest.h>

TEST(YearSelector, FixedYearsThen2019ToNextYear)
{
    const QStringList expected{"2005", "2006", "2007", "2008", "2009", "2010", "2011", "2012", "2013",
                               "2014", "2015", "2019", "2020", "2021", "2022", "2023", "2024", "2025",
                               "2026", "2027"};
    EXPECT_EQ(YearSelector::items(2026), expected);

    // The stale item must be cleared, or the count would be one higher.
    QComboBox selector;
    selector.addItem(QStringLiteral("stale"));
    YearSelector::fill(selector, 2026);
    ASSERT_EQ(selector.count(), expected.size());
    EXPECT_EQ(selector.currentText(), QStringLiteral("2026"));
}
