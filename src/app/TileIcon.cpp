/*
 * Draws the navigation pictograms with QPainter on a 48-unit grid. pixmap() scales that grid to
 * the requested size on a transparent pixmap, and icon() collects four sizes, each in a normal and
 * a disabled colour. Holes and separating lines are cut with CompositionMode_Clear, which turns
 * the covered pixels transparent instead of painting them.
 */
#include "app/TileIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace TileIcon {

namespace {

// Every pictogram is drawn on a 48 × 48 grid.
void drawPerson(QPainter &p, QPointF head, qreal scale)
{
    // Head of radius 6×scale. The body is the upper half of the shoulder rectangle: starting at
    // its left middle, the arc runs over the top to the right side, and closeSubpath adds the flat
    // bottom. With head (17,13) and scale 1 the rectangle spans x 6–28, y 21–45.
    p.drawEllipse(head, 6 * scale, 6 * scale);
    QPainterPath body;
    const QRectF shoulders(head.x() - 11 * scale, head.y() + 8 * scale, 22 * scale, 24 * scale);
    body.moveTo(shoulders.left(), shoulders.top() + 12 * scale);
    body.arcTo(shoulders, 180, -180);
    body.closeSubpath();
    p.drawPath(body);
}

void draw(QPainter &p, Kind kind, const QColor &colour)
{
    // The stroke pen for later lines; each pictogram starts as filled shapes with no outline.
    const QPen line(colour, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    switch (kind) {
    case Kind::Students: {
        p.drawPolygon(QPolygonF{{2, 18}, {24, 8}, {46, 18}, {24, 28}});
        QPainterPath base;
        base.moveTo(12, 23);
        base.lineTo(12, 34);
        base.quadTo(24, 42, 36, 34);
        base.lineTo(36, 23);
        base.lineTo(24, 29);
        base.closeSubpath();
        p.drawPath(base);
        p.setPen(line);
        p.drawLine(QPointF(42, 19), QPointF(42, 33));
        break;
    }
    case Kind::Search:
        p.setPen(QPen(colour, 5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(20, 20), 13, 13);
        p.setPen(QPen(colour, 8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(31, 31), QPointF(42, 42));
        break;
    case Kind::Invoices: {
        QPainterPath sheet;
        sheet.moveTo(9, 3);
        sheet.lineTo(30, 3);
        sheet.lineTo(39, 12);
        sheet.lineTo(39, 45);
        sheet.lineTo(9, 45);
        sheet.closeSubpath();
        p.drawPath(sheet);
        // In Clear mode the pen colour does not matter: the three long lines and the short one are
        // cut out of the sheet. The mode is not reset, since the painter ends with this pictogram.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.setPen(QPen(Qt::black, 2.5));
        for (int y : {18, 25, 32})
            p.drawLine(QPointF(15, y), QPointF(33, y));
        p.drawLine(QPointF(24, 39), QPointF(33, 39));
        break;
    }
    case Kind::Statements:
        p.drawPolygon(QPolygonF{{4, 16}, {24, 4}, {44, 16}});
        for (int x : {8, 17, 26, 35})
            p.drawRect(QRectF(x, 19, 5, 18));
        p.drawRect(QRectF(4, 39, 40, 5));
        break;
    case Kind::Payers:
        drawPerson(p, {17, 13}, 1.0);
        // The second, smaller figure is drawn at 75% opacity.
        p.setOpacity(0.75);
        drawPerson(p, {33, 17}, 0.85);
        break;
    case Kind::Scholarships: {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            // Points alternate between radius 20 and radius 9 every 36°, starting straight up, so
            // i = 0 gives (24, 2). That makes five outer and five inner points.
            const qreal radius = i % 2 ? 9 : 20;
            const qreal angle = qDegreesToRadians(-90.0 + i * 36.0);
            star << QPointF(24 + radius * qCos(angle), 22 + radius * qSin(angle));
        }
        p.drawPolygon(star);
        p.drawRect(QRectF(12, 41, 24, 4));
        break;
    }
    case Kind::WaitingRoom:
        p.setPen(QPen(colour, 4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(24, 24), 19, 19);
        p.setPen(line);
        p.drawLine(QPointF(24, 24), QPointF(24, 12));
        p.drawLine(QPointF(24, 24), QPointF(33, 29));
        break;
    case Kind::Balance:
        p.drawRect(QRectF(22, 8, 4, 32));
        p.drawRect(QRectF(12, 40, 24, 4));
        p.setPen(line);
        p.drawLine(QPointF(6, 12), QPointF(42, 12));
        p.drawLine(QPointF(10, 12), QPointF(4, 27));
        p.drawLine(QPointF(10, 12), QPointF(16, 27));
        p.drawLine(QPointF(38, 12), QPointF(32, 27));
        p.drawLine(QPointF(38, 12), QPointF(44, 27));
        p.setPen(Qt::NoPen);
        // Chord angles are in 1/16 degree: start 180°, span 180°, which fills the lower half of
        // each 16×14 rectangle.
        p.drawChord(QRectF(2, 20, 16, 14), 180 * 16, 180 * 16);
        p.drawChord(QRectF(30, 20, 16, 14), 180 * 16, 180 * 16);
        break;
    case Kind::Reports:
        p.drawRect(QRectF(8, 26, 8, 16));
        p.drawRect(QRectF(20, 14, 8, 28));
        p.drawRect(QRectF(32, 6, 8, 36));
        p.drawRect(QRectF(4, 42, 40, 3));
        break;
    case Kind::Tuition:
        // Four ellipses are stacked from y 34 up to y 10, each drawn over the one before. The
        // cleared arc from 200° spanning 140° marks the lower edge of each one, and the mode goes
        // back to SourceOver before the next ellipse is filled.
        for (int i = 0; i < 4; ++i) {
            const qreal y = 34 - i * 8;
            p.setBrush(colour);
            p.drawEllipse(QRectF(8, y, 32, 10));
            p.setCompositionMode(QPainter::CompositionMode_Clear);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Qt::black, 1.5));
            p.drawArc(QRectF(8, y, 32, 10), 200 * 16, 140 * 16);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            p.setPen(Qt::NoPen);
        }
        break;
    case Kind::AdditionalData:
        p.drawRoundedRect(QRectF(5, 8, 38, 36), 3, 3);
        p.drawRect(QRectF(12, 3, 4, 9));
        p.drawRect(QRectF(32, 3, 4, 9));
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        // Cuts a 3×4 grid of 5×5 holes, 8 units apart, starting at (10, 19).
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column)
                p.drawRect(QRectF(10 + column * 8, 19 + row * 8, 5, 5));
        break;
    case Kind::Service: {
        QPainterPath gear;
        for (int i = 0; i < 8; ++i) {
            QTransform turn;
            turn.translate(24, 24);
            turn.rotate(i * 45);
            QPainterPath tooth;
            // Each tooth reaches radially from 11 to 21 units from the centre, so it overlaps the
            // radius-14 disk.
            tooth.addRect(QRectF(-4, -21, 8, 10));
            gear.addPath(turn.map(tooth));
        }
        gear.addEllipse(QPointF(24, 24), 14, 14);
        // simplified() merges the overlapping teeth and disk into one outline, so no overlap is
        // left for the odd-even fill rule to cancel.
        p.drawPath(gear.simplified());
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.drawEllipse(QPointF(24, 24), 6, 6);
        break;
    }
    }
}

} // namespace

QPixmap pixmap(Kind kind, int size, const QColor &colour)
{
    QPixmap image(size, size);
    // Clear mode relies on this transparent start, since the pixmap's own contents are undefined.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the 48-unit grid onto the pixmap; size 16 gives a scale of 1/3.
    painter.scale(size / 48.0, size / 48.0);
    draw(painter, kind, colour);
    return image;
}

QIcon icon(Kind kind)
{
    QIcon result;
    for (int size : {16, 24, 32, 48}) {
        // The dark blue is the normal colour and the grey the disabled one, so a disabled bar
        // button shows the grey pictogram.
        result.addPixmap(pixmap(kind, size, QColor(0x1F, 0x4E, 0x79)), QIcon::Normal);
        result.addPixmap(pixmap(kind, size, QColor(0xA8, 0xA8, 0xA8)), QIcon::Disabled);
    }
    return result;
}

} // namespace TileIcon
