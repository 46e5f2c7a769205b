/*
 * Holiday editing page: a year spin box, an error line and a HolidayYearView, all working on the
 * shared HolidayCalendar instance. A year change asks the calendar to show that year. A click
 * toggles the selected days and a double click marks one day, and each is followed by refresh and
 * edited. The view is only ever given the calendar's shown year.
 */
#include "app/HolidaysPage.h"

#include "app/HolidayYearView.h"
#include "core/HolidayCalendar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <stdexcept>

HolidaysPage::HolidaysPage(int initialYear, QWidget *parent)
    : QWidget(parent)
    , m_year(new QSpinBox(this))
    , m_view(new HolidayYearView(this))
    , m_error(new QLabel(this))
{
    m_year->setRange(1990, 2100);
    // The value is set before the connection below, so this emits nothing; the constructor loads
    // the year itself at its end.
    m_year->setValue(initialYear);

    auto *hint = new QLabel(QStringLiteral("Kliknięcie zmienia zaznaczone dni na wolne lub robocze, "
                                           "dwuklik oznacza dzień jako wolny."),
                            this);
    hint->setWordWrap(true);
    m_error->setStyleSheet(QStringLiteral("color: #b00020"));
    m_error->setWordWrap(true);
    m_error->hide();

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Rok:"), this));
    top->addWidget(m_year);
    top->addSpacing(16);
    top->addWidget(hint, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_error);
    layout->addWidget(m_view, 1);

    connect(m_year, &QSpinBox::valueChanged, this, &HolidaysPage::showYear);
    connect(m_view, &HolidayYearView::clicked, this, &HolidaysPage::toggle);
    connect(m_view, &HolidayYearView::doubleClicked, this, &HolidaysPage::mark);
    showYear(initialYear);
}

QString HolidaysPage::errorText() const
{
    return m_error->text();
}

void HolidaysPage::showYear(int year)
{
    HolidayCalendar &calendar = HolidayCalendar::instance();
    try {
        calendar.showYear(year);
        m_error->clear();
        m_error->hide();
    } catch (const std::runtime_error &failure) {
        reportError(QString::fromUtf8(failure.what()));
        if (calendar.hasShownYear()) {
            // After a failure, the spin box returns to the year that is still shown. Its signals
            // are blocked so that showYear is not run again. Without any shown year, the spin box
            // keeps the value that failed.
            const QSignalBlocker quiet(m_year);
            m_year->setValue(calendar.shownYear().year());
        }
    }
    // Refresh runs after a failure too, so the view keeps showing the previous year.
    refresh();
}

void HolidaysPage::toggle(const QList<QDate> &days)
{
    HolidayCalendar &calendar = HolidayCalendar::instance();
    calendar.toggleHolidays(days);
    // The days are passed on as the calendar's selection after they have been toggled.
    calendar.setSelection(days);
    refresh();
    emit edited();
}

void HolidaysPage::mark(const QDate &day)
{
    HolidayCalendar::instance().markHoliday(day);
    refresh();
    emit edited();
}

void HolidaysPage::refresh()
{
    const HolidayCalendar &calendar = HolidayCalendar::instance();
    // Without a shown year, the view keeps whatever year it held before.
    if (calendar.hasShownYear())
        m_view->setYear(calendar.shownYear());
}

void HolidaysPage::reportError(const QString &text)
{
    m_error->setText(text);
    m_error->show();
}
