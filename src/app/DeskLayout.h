#pragma once

#include <QList>
#include <QRect>

// Where the desk puts its tiles.
//
// Large screens (at least 1200 pixels wide) get 82-pixel tiles, 8-pixel gaps
// and 7-point captions; smaller ones 72 pixels, 4-pixel gaps and 6 points.
// Tiles run from x = 5 and start a new row when x has passed the width of
// the desk minus 200. The first group starts at y = 170 and the second at
// y = 280, or lower when the first group needed more rows, so that rows never
// overlap (rows are 75 pixels apart, or tile and gap when that is more).
namespace DeskLayout {

struct TileMetrics
{
    int size;
    int gap;
    int captionPoints;

    bool operator==(const TileMetrics &) const = default;
};

constexpr int LeftEdge = 5;
constexpr int FirstGroupTop = 170;
constexpr int SecondGroupTop = 280;
constexpr int RowStep = 75;
constexpr int WrapMargin = 200;
constexpr int LargeScreenWidth = 1200;

TileMetrics metricsForScreenWidth(int screenWidth);

// The rectangles of `count` tiles of one group starting at `top` on a desk
// `deskWidth` pixels wide.
QList<QRect> groupTiles(int count, int top, int deskWidth, const TileMetrics &metrics);

// The rectangles of both groups in bar order.
QList<QRect> tiles(int firstGroupCount, int secondGroupCount, int deskWidth, const TileMetrics &metrics);

} // namespace DeskLayout
