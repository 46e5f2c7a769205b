/*
 * Lays out items left to right and wraps to a new line when the next item would pass the right
 * edge; each line is as tall as its tallest item. setGeometry and heightForWidth share one arrange
 * pass, which places items only when applying and otherwise only measures the height. The layout
 * owns its items and deletes them when destroyed.
 */
#include "ui/FlowLayout.h"

#include <QWidget>

FlowLayout::FlowLayout(QWidget *parent, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent)
    , m_horizontalSpacing(horizontalSpacing)
    , m_verticalSpacing(verticalSpacing)
{
    // Margins start at zero; arrange still honours margins set later.
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // takeAt(0) returns null once the list is empty, which ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

int FlowLayout::count() const
{
    return int(m_items.size());
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    // value returns null for an index out of range.
    return m_items.value(index);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    // The layout never asks for more space than its hints in either direction.
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    // Takes the largest minimum width and height of any visible item, since each item may end up
    // on a line of its own.
    QSize size(0, 0);
    for (const QLayoutItem *item : m_items) {
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    }
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const
{
    // All on one line.
    QSize size(0, 0);
    for (const QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize itemSize = item->sizeHint();
        // Spacing goes only between visible items: widths 40 and 60 with spacing 6 give 106.
        size.setWidth(size.width() + (size.width() > 0 ? m_horizontalSpacing : 0) + itemSize.width());
        size.setHeight(qMax(size.height(), itemSize.height()));
    }
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect &rect, bool apply) const
{
    // Items are placed inside the rect minus the margins.
    const QRect area = rect.marginsRemoved(contentsMargins());
    struct Placed
    {
        QLayoutItem *item;
        QRect geometry;
    };
    QList<Placed> line;
    int y = area.y();
    int lineHeight = 0;
    // Items of one line share its height and are centred in it.
    const auto finishLine = [&] {
        if (apply) {
            for (const Placed &placed : line) {
                const int offset = (lineHeight - placed.geometry.height()) / 2;
                placed.item->setGeometry(placed.geometry.translated(0, offset));
            }
        }
        line.clear();
    };
    int x = area.x();
    for (QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        // Each item gets its size hint capped at the area width, but never less than its minimum.
        const QSize size =
            item->sizeHint().boundedTo(QSize(area.width(), QWIDGETSIZE_MAX)).expandedTo(item->minimumSize());
        // The first item of a line never wraps, even when it is wider than the area. With area x
        // 0, width 100 and spacing 6, items of 60 and 50 wrap, because 66 + 50 = 116 exceeds 100.
        if (!line.isEmpty() && x + size.width() > area.right() + 1) {
            finishLine();
            x = area.x();
            y += lineHeight + m_verticalSpacing;
            lineHeight = 0;
        }
        line.append({item, QRect(QPoint(x, y), size)});
        x += size.width() + m_horizontalSpacing;
        lineHeight = qMax(lineHeight, size.height());
    }
    finishLine();
    // Measures from the rect top to the last line's bottom and adds the bottom margin; with no
    // visible items the result is just the top and bottom margins.
    return y + lineHeight - rect.y() + contentsMargins().bottom();
}
