#pragma once

#include "core/HolidayYearFile.h"

#include <QDate>
#include <QList>
#include <QWidget>

// Twelve month grids of one year (weeks from Monday), holidays in red.
//
// A click selects the day under the mouse (Ctrl adds it to the selection,
// dragging selects a run of days) and reports the selection when the button
// is released; a double click reports the day under the mouse.
class HolidayYearView : public QWidget
{
    Q_OBJECT

public:
    explicit HolidayYearView(QWidget *parent = nullptr);

    void setYear(const HolidayYearFile &year);
    int year() const { return m_year.year(); }
    QList<QDate> selection() const { return m_selection; }

    // Where a day of the shown year is drawn; empty for other dates.
    QRect dayRect(const QDate &date) const;
    // The day drawn at a point; invalid outside the days.
    QDate dayAt(const QPoint &point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked(const QList<QDate> &selection);
    void doubleClicked(const QDate &day);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QRect monthRect(int month) const;
    QSize dayCellSize() const;
    int monthTitleHeight() const;
    void paintMonth(QPainter &painter, int month) const;

    HolidayYearFile m_year{1990};
    QList<QDate> m_selection;
    QDate m_anchor;
    bool m_dragging = false;
    // The release that follows a double click is not a click of its own.
    bool m_ignoreRelease = false;
};
