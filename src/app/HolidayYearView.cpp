/*
 * Draws one year as a 4×3 grid of months, each with a title band, a row of weekday names and up to
 * six week rows starting on Monday, and maps mouse points back to days. All geometry derives from
 * the widget size through monthRect, dayCellSize and dayRect, so painting and hit-testing always
 * agree. Mouse handling keeps a selection list, a drag anchor and two flags. Press and drag build
 * the selection, a release emits clicked, and a double click emits doubleClicked and swallows the
 * release that follows it.
 */
#include "app/HolidayYearView.h"

#include "core/PolishDates.h"
#include "ui/ColorRef.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int Columns = 4;
constexpr int Rows = 3;
constexpr int WeekRows = 6;
constexpr int Padding = 6;

const QStringList weekDays{QStringLiteral("Pn"), QStringLiteral("Wt"), QStringLiteral("Śr"), QStringLiteral("Cz"),
                           QStringLiteral("Pt"), QStringLiteral("So"), QStringLiteral("N")};

} // namespace

HolidayYearView::HolidayYearView(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void HolidayYearView::setYear(const HolidayYearFile &year)
{
    // Reloading the same year, as after a toggle, keeps the selection; changing to another year
    // drops it along with the anchor.
    if (year.year() != m_year.year()) {
        m_selection.clear();
        m_anchor = {};
    }
    m_year = year;
    update();
}

QSize HolidayYearView::sizeHint() const
{
    // The preferred size allows 30 pixels per day column and 22 per row; the minimum allows 22 and
    // 16. Each month is seven rows high: weekday names plus six weeks.
    return {Columns * 7 * 30 + Columns * 2 * Padding, Rows * (monthTitleHeight() + 7 * 22 + 2 * Padding)};
}

QSize HolidayYearView::minimumSizeHint() const
{
    return {Columns * 7 * 22 + Columns * 2 * Padding, Rows * (monthTitleHeight() + 7 * 16 + 2 * Padding)};
}

int HolidayYearView::monthTitleHeight() const
{
    return fontMetrics().height() + 6;
}

QRect HolidayYearView::monthRect(int month) const
{
    const int index = month - 1;
    // Integer division leaves any spare pixels unused along the right and bottom edges.
    const int monthWidth = width() / Columns;
    const int monthHeight = height() / Rows;
    return {(index % Columns) * monthWidth, (index / Columns) * monthHeight, monthWidth, monthHeight};
}

QSize HolidayYearView::dayCellSize() const
{
    const QRect first = monthRect(1);
    // Cells are measured on January, and every month has the same size. Example: a width of 840
    // gives 210-pixel months and (210 − 12) / 7 = 28-pixel cells.
    return {(first.width() - 2 * Padding) / 7,
            (first.height() - 2 * Padding - monthTitleHeight()) / (WeekRows + 1)};
}

QRect HolidayYearView::dayRect(const QDate &date) const
{
    if (!date.isValid() || date.year() != m_year.year())
        return {};
    const QRect month = monthRect(date.month());
    const QSize cell = dayCellSize();
    // dayOfWeek runs from 1 (Monday) to 7, so the columns run 0–6. Example: a month starting on
    // Wednesday has firstColumn 2, so day 10 has position 11, lands in column 4 and sits two cell
    // heights below the weekday row's top.
    const int firstColumn = QDate(date.year(), date.month(), 1).dayOfWeek() - 1;
    const int position = firstColumn + date.day() - 1;
    const int top = month.top() + Padding + monthTitleHeight() + cell.height() * (1 + position / 7);
    return {month.left() + Padding + cell.width() * (position % 7), top, cell.width(), cell.height()};
}

QDate HolidayYearView::dayAt(const QPoint &point) const
{
    // Only the month whose area holds the point is scanned day by day; the padding and title areas
    // match no day.
    for (int month = 1; month <= 12; ++month) {
        if (!monthRect(month).contains(point))
            continue;
        const QDate first(m_year.year(), month, 1);
        for (QDate day = first; day.month() == month; day = day.addDays(1)) {
            if (dayRect(day).contains(point))
                return day;
        }
    }
    return {};
}

void HolidayYearView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    for (int month = 1; month <= 12; ++month)
        paintMonth(painter, month);
}

void HolidayYearView::paintMonth(QPainter &painter, int month) const
{
    // The title band is inset by half the padding, while the day grid below uses the full padding
    // from the month's edge.
    const QRect area = monthRect(month).adjusted(Padding / 2, Padding / 2, -Padding / 2, -Padding / 2);
    const QRect title(area.left(), area.top(), area.width(), monthTitleHeight());
    painter.fillRect(title, QColor(0x1F, 0x4E, 0x79));
    painter.setPen(Qt::white);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(title, Qt::AlignCenter, PolishDates::monthName(month));

    const QSize cell = dayCellSize();
    const int gridLeft = monthRect(month).left() + Padding;
    const int headerTop = monthRect(month).top() + Padding + monthTitleHeight();
    for (int column = 0; column < 7; ++column) {
        // Column 6 is Sunday, and its name gets a colour of its own.
        painter.setPen(column == 6 ? QColor(0xC0, 0x20, 0x20) : QColor(0x50, 0x5A, 0x66));
        painter.drawText(QRect(gridLeft + column * cell.width(), headerTop, cell.width(), cell.height()),
                         Qt::AlignCenter, weekDays[column]);
    }

    painter.setFont(font());
    const QColor holidayColour = ColorRef::toColor(HolidayDay::markedColour);
    for (QDate day(m_year.year(), month, 1); day.month() == month; day = day.addDays(1)) {
        const QRect box = dayRect(day).adjusted(1, 1, -1, -1);
        const HolidayDay &record = m_year.day(month, day.day());
        // A holiday fill takes precedence over the Saturday shading; Sundays are shaded only when
        // they are holidays.
        if (record.holiday)
            painter.fillRect(box, holidayColour);
        else if (day.dayOfWeek() == Qt::Saturday)
            painter.fillRect(box, QColor(0xEE, 0xF1, 0xF5));
        if (m_selection.contains(day)) {
            painter.setPen(QPen(QColor(0x1F, 0x2A, 0x44), 2));
            painter.drawRect(box.adjusted(1, 1, -1, -1));
        }
        painter.setPen(record.holiday ? Qt::white : Qt::black);
        painter.drawText(box, Qt::AlignCenter, QString::number(day.day()));
    }
}

void HolidayYearView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QDate day = dayAt(event->position().toPoint());
    if (!day.isValid())
        return;
    // Ctrl adds a day without removing any, and it starts no drag and keeps the anchor.
    if (event->modifiers() & Qt::ControlModifier) {
        if (!m_selection.contains(day))
            m_selection << day;
    } else {
        // A plain press resets the selection to this one day and anchors a drag there.
        m_selection = {day};
        m_anchor = day;
        m_dragging = true;
    }
    update();
}

void HolidayYearView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    // Moving off the days keeps the last range. Because QDate is ordered, a range can cross month
    // boundaries and includes every day between its two ends.
    const QDate day = dayAt(event->position().toPoint());
    if (!day.isValid())
        return;
    m_selection.clear();
    const QDate from = qMin(m_anchor, day);
    const QDate to = qMax(m_anchor, day);
    for (QDate d = from; d <= to; d = d.addDays(1))
        m_selection << d;
    update();
}

void HolidayYearView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Dragging ends even when this release is ignored.
    m_dragging = false;
    if (m_ignoreRelease) {
        m_ignoreRelease = false;
        return;
    }
    // A release off the days emits nothing, even after a drag.
    if (dayAt(event->position().toPoint()).isValid() && !m_selection.isEmpty())
        emit clicked(m_selection);
}

void HolidayYearView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QDate day = dayAt(event->position().toPoint());
    // The flag is set even when the double click misses a day, so the release after it is always
    // ignored.
    m_ignoreRelease = true;
    if (day.isValid())
        emit doubleClicked(day);
}
