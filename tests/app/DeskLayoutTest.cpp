/*
 * Tests the desk tile layout: tile metrics are chosen by screen width, and tile rectangles are
 * placed from the left, row by row, and wrap past the desk width minus 200.
 */
#include "app/DeskLayout.h"

#include <gtest/gtest.h>

using DeskLayout::TileMetrics;

TEST(DeskLayout, TileSizeFollowsScreenWidth)
{
    const struct
    {
        int screenWidth;
        TileMetrics expected;
    } cases[] = {
        {800, {72, 4, 6}},
        {1199, {72, 4, 6}},
        {1200, {82, 8, 7}},
        {1920, {82, 8, 7}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DeskLayout::metricsForScreenWidth(c.screenWidth), c.expected) << c.screenWidth;
}

TEST(DeskLayout, TilesRunFromTheLeftAndWrapPastWidthMinus200)
{
    const TileMetrics large{82, 8, 7};
    // On a 600-pixel desk the sixth tile would start at x = 455 > 400.
    const QList<QRect> row = DeskLayout::groupTiles(7, 170, 600, large);
    ASSERT_EQ(row.size(), 7);
    // Rows start at x 5, and each next tile moves by size plus gap, 82 + 8 = 90; the wrapped row
    // sits 90 lower, at y 260.
    EXPECT_EQ(row[0], QRect(5, 170, 82, 82));
    EXPECT_EQ(row[1].topLeft(), QPoint(95, 170));
    EXPECT_EQ(row[4].topLeft(), QPoint(365, 170));
    EXPECT_EQ(row[5].topLeft(), QPoint(5, 260));
    EXPECT_EQ(row[6].topLeft(), QPoint(95, 260));

    const TileMetrics small{72, 4, 6};
    const QList<QRect> narrow = DeskLayout::groupTiles(8, 170, 1000, small);
    EXPECT_EQ(narrow[1].topLeft(), QPoint(81, 170));
    // Small tiles step by 72 + 4 = 76, so the eighth starts at 5 + 7 × 76 = 537 and still fits in
    // 1000.
    EXPECT_EQ(narrow[7].topLeft(), QPoint(537, 170));
}

TEST(DeskLayout, GroupsStartAt170And280UnlessTheFirstWraps)
{
    const TileMetrics large{82, 8, 7};
    // Two groups of 8 tiles: on a wide desk the first group stays at y 170 and the second starts
    // at 280.
    const QList<QRect> wide = DeskLayout::tiles(8, 2, 1200, large);
    EXPECT_EQ(wide[0].top(), 170);
    EXPECT_EQ(wide[7].top(), 170);
    EXPECT_EQ(wide[8].topLeft(), QPoint(5, 280));
    EXPECT_EQ(wide[9].topLeft(), QPoint(95, 280));

    // On a 600-pixel desk the first group wraps, so the second starts lower and no two tiles
    // overlap.
    const QList<QRect> wrapped = DeskLayout::tiles(8, 2, 600, large);
    EXPECT_GT(wrapped[8].top(), wrapped[7].bottom());
    for (int i = 0; i < wrapped.size(); ++i)
        for (int j = i + 1; j < wrapped.size(); ++j)
            EXPECT_FALSE(wrapped[i].intersects(wrapped[j])) << i << " " << j;
}
