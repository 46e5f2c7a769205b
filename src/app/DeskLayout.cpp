/*
 * Computes the desk's tile rectangles. Size, gap and caption points are chosen by screen width,
 * each group is laid out left to right with wrapping, and the second group is placed below the
 * first.
 */
#include "app/DeskLayout.h"

#include <algorithm>

namespace DeskLayout {

TileMetrics metricsForScreenWidth(int screenWidth)
{
    if (screenWidth >= LargeScreenWidth)
        return {82, 8, 7};
    return {72, 4, 6};
}

QList<QRect> groupTiles(int count, int top, int deskWidth, const TileMetrics &metrics)
{
    // With both metric sets returned above, tile plus gap wins: 82 + 8 = 90 and 72 + 4 = 76, both
    // above 75.
    const int rowStep = std::max(RowStep, metrics.size + metrics.gap);
    QList<QRect> result;
    int x = LeftEdge;
    int y = top;
    for (int i = 0; i < count; ++i) {
        // The x != LeftEdge test keeps at least one tile on every row. Example with a 400-pixel
        // desk and 72+4 tiles: x runs 5, 81, 157, 233, and 233 > 200 wraps, so a row holds three
        // tiles.
        if (x > deskWidth - WrapMargin && x != LeftEdge) {
            x = LeftEdge;
            y += rowStep;
        }
        result << QRect(x, y, metrics.size, metrics.size);
        x += metrics.size + metrics.gap;
    }
    return result;
}

QList<QRect> tiles(int firstGroupCount, int secondGroupCount, int deskWidth, const TileMetrics &metrics)
{
    QList<QRect> result = groupTiles(firstGroupCount, FirstGroupTop, deskWidth, metrics);
    const int firstBottom = result.isEmpty() ? FirstGroupTop : result.last().bottom() + 1;
    // bottom() + 1 is the top plus the height, so the second group keeps the usual 110 − size gap.
    // Example with 82-pixel tiles: one row ends at 252, giving max(280, 280) = 280; two rows end
    // at 342, giving 370; an empty first group gives 280.
    const int secondTop = std::max(SecondGroupTop, firstBottom + SecondGroupTop - FirstGroupTop - metrics.size);
    result << groupTiles(secondGroupCount, secondTop, deskWidth, metrics);
    return result;
}

} // namespace DeskLayout
