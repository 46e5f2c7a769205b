/*
 * Drives the holidays page through real mouse clicks and year changes, and checks both the shared
 * holiday calendar and the per-year files the page writes. The fixture builds the page for one
 * year, shows it and waits until it is exposed, so the view's day rectangles have real geometry.
 * Clicks land on the centre of a day's rectangle. TempHome keeps any year file the page writes
 * inside a temporary home.
 */
#include "app/HolidayYearView.h"
#include "app/HolidaysPage.h"
#include "core/HolidayCalendar.h"
#include "core/HolidayYearFile.h"
#include "support/TempHome.h"

#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

// The calendar is shared by the whole program, so every test works on a
// year of its own.
class HolidaysPageTest : public ::testing::Test
{
protected:
    // Builds a new page for the given year, replacing any earlier one. The wait makes sure layout
    // has run before dayRect is used.
    void open(int year)
    {
        page = std::make_unique<HolidaysPage>(year);
        page->resize(1000, 700);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    }

    HolidayYearView *view() const { return page->view(); }
    QPoint centreOf(const QDate &day) const { return view()->dayRect(day).center(); }
    // Reads the calendar singleton rather than the view, so the checks see what the rest of the
    // program sees.
    const HolidayDay &shown(const QDate &day) const
    {
        return HolidayCalendar::instance().shownYear().day(day.month(), day.day());
    }

    TempHome home;
    std::unique_ptr<HolidaysPage> page;
};

TEST_F(HolidaysPageTest, AYearWithoutAFileHasItsSundaysMarkedAndNothingWritten)
{
    // Opening a year alone must not create its file; only changing away from a year saves it, as
    // the last test shows.
    open(2041);
    EXPECT_EQ(HolidayCalendar::instance().shownYear().year(), 2041);
    EXPECT_TRUE(shown(QDate(2041, 1, 6)).holiday); // a Sunday
    EXPECT_EQ(shown(QDate(2041, 1, 6)).colour, HolidayDay::markedColour);
    EXPECT_FALSE(shown(QDate(2041, 1, 5)).holiday); // a Saturday
    EXPECT_FALSE(HolidayYearFile::exists(2041));
}

TEST_F(HolidaysPageTest, ClickTogglesTheSelectedDayAndMarksTheHolidaysEdited)
{
    open(2042);
    QSignalSpy edited(page.get(), &HolidaysPage::edited);
    const QDate wednesday(2042, 5, 14);
    // Guards the click tests: if layout put another day under this point, the later checks would
    // test the wrong day.
    ASSERT_EQ(view()->dayAt(centreOf(wednesday)), wednesday);

    QTest::mouseClick(view(), Qt::LeftButton, {}, centreOf(wednesday));
    EXPECT_TRUE(shown(wednesday).holiday);
    EXPECT_EQ(shown(wednesday).colour, HolidayDay::markedColour);
    EXPECT_TRUE(shown(wednesday).selected);
    EXPECT_EQ(edited.count(), 1);

    QTest::mouseClick(view(), Qt::LeftButton, {}, centreOf(wednesday));
    EXPECT_FALSE(shown(wednesday).holiday);
    EXPECT_EQ(edited.count(), 2);

    // Ctrl adds a Sunday to the selection: both days turn over.
    const QDate sunday(2042, 5, 18);
    // The Wednesday was off and goes on, while the Sunday was on and goes off, so a Ctrl click
    // flips each selected day on its own.
    QTest::mouseClick(view(), Qt::LeftButton, Qt::ControlModifier, centreOf(sunday));
    EXPECT_TRUE(shown(wednesday).holiday);
    EXPECT_FALSE(shown(sunday).holiday);
}

TEST_F(HolidaysPageTest, DoubleClickMakesTheDayAHolidayWhateverItWas)
{
    open(2043);
    // The single click first flips the day, turning the Sunday off and the Wednesday on. The
    // double click must then leave both as holidays.
    for (const QDate &day : {QDate(2043, 6, 10), QDate(2043, 6, 14)}) { // a Wednesday, a Sunday
        QTest::mouseClick(view(), Qt::LeftButton, {}, centreOf(day));
        QTest::mouseDClick(view(), Qt::LeftButton, {}, centreOf(day));
        QTest::mouseRelease(view(), Qt::LeftButton, {}, centreOf(day));
        EXPECT_TRUE(shown(day).holiday) << day.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(shown(day).colour, HolidayDay::markedColour);
    }
}

TEST_F(HolidaysPageTest, ChangingTheYearSavesTheYearLeftAndLoadsTheNewOne)
{
    open(2044);
    const QDate friday(2044, 11, 11);
    QTest::mouseClick(view(), Qt::LeftButton, {}, centreOf(friday));

    // Setting the spin box alone saves 2044 and loads 2045. The new year starts with an empty
    // selection and, with nothing edited, no 2045 file.
    page->yearField()->setValue(2045);
    ASSERT_TRUE(HolidayYearFile::exists(2044));
    EXPECT_TRUE(HolidayYearFile::read(2044).day(11, 11).holiday);
    EXPECT_FALSE(HolidayYearFile::exists(2045));
    EXPECT_EQ(view()->year(), 2045);
    EXPECT_TRUE(view()->selection().isEmpty());

    // Going back reads the saved file, so the Friday returns as a holiday.
    page->yearField()->setValue(2044);
    EXPECT_TRUE(shown(friday).holiday);
    // Saved holidays count for due dates from then on.
    EXPECT_TRUE(HolidayCalendar::instance().isHoliday(friday));
    EXPECT_TRUE(page->errorText().isEmpty());
}
