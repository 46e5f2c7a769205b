/*
 * Draws a row of runs held in the item data. The background, selection and separator come first,
 * then each run's text from left to right in its own colour and weight. sizeHint measures the same
 * runs, so the row is wide enough to show them without eliding.
 */
#include "ui/MarkupItemDelegate.h"

#include "core/MarkupRow.h"
#include "ui/ColorRef.h"

#include <QApplication>
#include <QPainter>

namespace {

constexpr int horizontalPadding = 6;
constexpr int verticalPadding = 4;

// Only the weight differs from the view's font.
QFont runFont(const QFont &base, const MarkupRun &run)
{
    QFont font(base);
    font.setBold(run.bold);
    return font;
}

} // namespace

void MarkupItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto runs = index.data(RunsRole).value<QList<MarkupRun>>();
    const QVariant background = index.data(Qt::BackgroundRole);
    const bool selected = option.state.testFlag(QStyle::State_Selected);

    painter->save();
    QRect area = option.rect;
    // The item's own background takes precedence over the palette base.
    painter->fillRect(area, background.isValid() ? background.value<QBrush>() : option.palette.base());
    if (selected) {
        QColor highlight = option.palette.highlight().color();
        // The selection is a translucent highlight over the row background with a 1-pixel
        // highlight frame, so the row colour stays visible.
        highlight.setAlpha(70);
        painter->fillRect(area, highlight);
        painter->setPen(QPen(option.palette.highlight().color(), 1));
        painter->drawRect(area.adjusted(0, 0, -1, -1));
    }
    // A faint separator line is drawn under every row.
    painter->setPen(QColor(0, 0, 0, 28));
    painter->drawLine(area.bottomLeft(), area.bottomRight());

    int x = area.left() + horizontalPadding;
    const int right = area.right() - horizontalPadding;
    for (const MarkupRun &run : runs) {
        // Runs past the right edge are dropped, and the last run that only partly fits is elided.
        if (x >= right)
            break;
        const QFont font = runFont(option.font, run);
        const QFontMetrics metrics(font);
        const QString text = metrics.elidedText(run.text, Qt::ElideRight, right - x);
        painter->setFont(font);
        painter->setPen(ColorRef::toColor(run.colour));
        const QRect textArea(x, area.top(), right - x, area.height());
        painter->drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        // The next run starts after the elided width that was actually drawn.
        x += metrics.horizontalAdvance(text);
    }
    painter->restore();
}

QSize MarkupItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto runs = index.data(RunsRole).value<QList<MarkupRun>>();
    // Adds padding of 6 on each side and 4 above and below. The height is that of the tallest run
    // font, and never less than the view font's.
    int width = 2 * horizontalPadding;
    int height = QFontMetrics(option.font).height();
    for (const MarkupRun &run : runs) {
        const QFontMetrics metrics(runFont(option.font, run));
        width += metrics.horizontalAdvance(run.text);
        height = std::max(height, metrics.height());
    }
    return {width, height + 2 * verticalPadding};
}
