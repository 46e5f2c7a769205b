#include "core/HolidayCalendar.h"

#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {
class HolidayCalendarTest : public ::testing::Test
{
protected:
    // Writes the year's file with the given days marked as holidays.
    static void writeYear(int year, const QList<QDate> &holidays)
    {
        HolidayYearFile file(year);
        file.markSundays();
        for (const QDate &day : holidays) {
            file.day(day.month(), day.day()).holiday = true;
            file.day(day.month(), day.day()).colour = HolidayDay::markedColour;
        }
        file.write();
    }

    static void damageYear(int year)
    {
        const QString path = HolidayYearFile::pathFor(year);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(100, '\1'));
    }

    TempHome home;
    HolidayCalendar calendar;
};
} // namespace

TEST_F(HolidayCalendarTest, StartsWithTheYear1990)
{
    EXPECT_EQ(calendar.heldYear(), 1990);
    EXPECT_FALSE(calendar.isEdited());
    EXPECT_FALSE(calendar.hasShownYear());
}

TEST_F(HolidayCalendarTest, WithoutAFileOnlySundaysAreHolidays)
{
    EXPECT_FALSE(calendar.isHoliday(QDate(2030, 5, 1)));  // Wednesday, a public holiday nobody marked
    EXPECT_FALSE(calendar.isHoliday(QDate(2030, 5, 4)));  // Saturday
    EXPECT_TRUE(calendar.isHoliday(QDate(2030, 5, 5)));   // Sunday
    EXPECT_EQ(calendar.nextWorkingDay(QDate(2030, 5, 5)), QDate(2030, 5, 6));
    EXPECT_EQ(calendar.nextWorkingDay(QDate(2030, 5, 1)), QDate(2030, 5, 1));
}

TEST_F(HolidayCalendarTest, NextWorkingDaySkipsMarkedDaysAndSundays)
{
    writeYear(2024, {QDate(2024, 11, 1), QDate(2024, 12, 24), QDate(2024, 12, 25), QDate(2024, 12, 26),
                     QDate(2024, 12, 31)});
    writeYear(2025, {QDate(2025, 1, 1)});
    struct Case { QDate from; QDate expected; };
    const Case cases[] = {
        {QDate(2024, 11, 1), QDate(2024, 11, 2)},   // a holiday Friday is followed by a working Saturday
        {QDate(2024, 12, 24), QDate(2024, 12, 27)}, // three holidays in a row
        {QDate(2024, 12, 31), QDate(2025, 1, 2)},   // across the year end, both years' files count
        {QDate(2024, 11, 4), QDate(2024, 11, 4)},   // a working day is its own next working day
    };
    for (const Case &c : cases)
        EXPECT_EQ(calendar.nextWorkingDay(c.from), c.expected) << c.from.toString(Qt::ISODate).toStdString();
}

TEST_F(HolidayCalendarTest, NextWorkingMomentKeepsTheTimeOfDay)
{
    writeYear(2024, {QDate(2024, 11, 1)});
    const QDateTime friday(QDate(2024, 11, 1), QTime(14, 30, 15));
    EXPECT_EQ(calendar.nextWorkingDay(friday), QDateTime(QDate(2024, 11, 2), QTime(14, 30, 15)));
    const QDateTime sunday(QDate(2024, 3, 31), QTime(2, 30)); // the clocks move forward that night
    EXPECT_EQ(calendar.nextWorkingDay(sunday), QDateTime(QDate(2024, 4, 1), QTime(2, 30)));
}

TEST_F(HolidayCalendarTest, DamagedFileLeavesTheCalendarAsItWas)
{
    writeYear(2024, {QDate(2024, 11, 1)});
    ASSERT_TRUE(calendar.isHoliday(QDate(2024, 11, 1)));
    damageYear(2025);
    EXPECT_FALSE(calendar.isHoliday(QDate(2025, 1, 1)));
    EXPECT_TRUE(calendar.isHoliday(QDate(2025, 1, 5))); // Sundays stay holidays
    EXPECT_EQ(calendar.heldYear(), 2024);
    QFile::remove(HolidayYearFile::pathFor(2024));
    EXPECT_TRUE(calendar.isHoliday(QDate(2024, 11, 1))); // still held in memory
}

TEST_F(HolidayCalendarTest, HolidaysMarkedOnThePageCountOnceSaved)
{
    calendar.showYear(2031);
    ASSERT_TRUE(calendar.hasShownYear());
    EXPECT_TRUE(calendar.shownYear().day(1, 5).holiday); // Sundays of a year without a file
    EXPECT_FALSE(HolidayYearFile::exists(2031));         // nothing written before the year is left
    calendar.markHoliday(QDate(2031, 5, 2));
    calendar.saveShownYear();

    HolidayCalendar other;
    EXPECT_TRUE(other.isHoliday(QDate(2031, 5, 2)));
    EXPECT_FALSE(other.isHoliday(QDate(2031, 5, 1)));
}

TEST_F(HolidayCalendarTest, EditedMarkMakesTheNextLookupReadTheFileAgain)
{
    writeYear(2024, {});
    EXPECT_FALSE(calendar.isHoliday(QDate(2024, 11, 1)));

    // A file changed behind the calendar's back is not read again for the same year.
    writeYear(2024, {QDate(2024, 11, 1)});
    EXPECT_FALSE(calendar.isHoliday(QDate(2024, 11, 1)));

    calendar.showYear(2024);
    calendar.markHoliday(QDate(2024, 11, 11));
    EXPECT_TRUE(calendar.isEdited());
    EXPECT_TRUE(calendar.isHoliday(QDate(2024, 11, 1)));   // read again
    EXPECT_FALSE(calendar.isEdited());
    EXPECT_FALSE(calendar.isHoliday(QDate(2024, 11, 11))); // not saved yet

    calendar.saveShownYear();
    EXPECT_TRUE(calendar.isHoliday(QDate(2024, 11, 11)));
}

TEST_F(HolidayCalendarTest, LeavingAYearSavesItAndShowsTheNextOne)
{
    writeYear(2025, {QDate(2025, 1, 1)});
    calendar.showYear(2030);
    calendar.showYear(2025);
    ASSERT_TRUE(HolidayYearFile::exists(2030)); // written although not edited
    EXPECT_TRUE(HolidayYearFile::read(2030).day(5, 5).holiday);
    EXPECT_EQ(calendar.shownYear().year(), 2025);
    EXPECT_TRUE(calendar.shownYear().day(1, 1).holiday);
}

TEST_F(HolidayCalendarTest, DamagedFileKeepsTheShownYear)
{
    calendar.showYear(2030);
    damageYear(2026);
    EXPECT_THROW(calendar.showYear(2026), std::runtime_error);
    EXPECT_EQ(calendar.shownYear().year(), 2030);
}

TEST_F(HolidayCalendarTest, ToggleFlipsTheSelectedDaysOfTheShownYear)
{
    calendar.showYear(2030);
    calendar.toggleHolidays({QDate(2030, 5, 1), QDate(2030, 5, 5), QDate(2031, 5, 1)});
    EXPECT_TRUE(calendar.isEdited());
    const HolidayYearFile &shown = calendar.shownYear();
    EXPECT_TRUE(shown.day(5, 1).holiday);
    EXPECT_EQ(shown.day(5, 1).colour, 255u);
    EXPECT_FALSE(shown.day(5, 5).holiday); // a Sunday can be unmarked; lookups still treat it as a holiday
    EXPECT_EQ(shown.day(5, 5).colour, 255u);

    calendar.toggleHolidays({QDate(2030, 5, 1)});
    EXPECT_FALSE(calendar.shownYear().day(5, 1).holiday);
}

TEST_F(HolidayCalendarTest, SelectionIsSavedWithTheYear)
{
    calendar.showYear(2030);
    calendar.setSelection({QDate(2030, 3, 3), QDate(2030, 3, 4)});
    calendar.setSelection({QDate(2030, 3, 4)});
    calendar.saveShownYear();
    const HolidayYearFile saved = HolidayYearFile::read(2030);
    EXPECT_FALSE(saved.day(3, 3).selected);
    EXPECT_TRUE(saved.day(3, 4).selected);
}
