#pragma once

#include <QWidget>

class HolidayYearView;
class QLabel;
class QSpinBox;

// The holiday calendar of one year over HolidayCalendar::instance().
//
// A click toggles the holiday flag of the selected days, a double click makes
// the day under the mouse a holiday; changing the year saves the year being
// left and loads (or, without a file, derives from the Sundays) the new one.
class HolidaysPage : public QWidget
{
    Q_OBJECT

public:
    explicit HolidaysPage(int initialYear, QWidget *parent = nullptr);

    HolidayYearView *view() const { return m_view; }
    QSpinBox *yearField() const { return m_year; }
    // The last failure to read or write a holiday file; empty when none.
    QString errorText() const;

signals:
    // The holidays were edited.
    void edited();

private:
    void showYear(int year);
    void toggle(const QList<QDate> &days);
    void mark(const QDate &day);
    void refresh();
    void reportError(const QString &text);

    QSpinBox *m_year;
    HolidayYearView *m_view;
    QLabel *m_error;
};
