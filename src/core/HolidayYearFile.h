#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

// One day cell of the holiday calendar.
struct HolidayDay
{
    // Red: the colour of the days this program marks.
    static constexpr std::uint32_t markedColour = 255;

    // Windows colour value (0x00BBGGRR) of the day cell; 0 is the calendar's default.
    std::uint32_t colour = 0;
    std::uint32_t textColour = 0;
    bool holiday = false;
    bool selected = false;

    bool operator==(const HolidayDay &) const = default;
};

// The holiday calendar of one year and its file "swieta/<yyyy>.swieto" under
// the program folder: 372 records of 31 little-endian bytes, months 1–12 with
// days 1–31 each (days a month lacks are stored too).
//
// Record layout: text length (4, always 0), colour (4), text colour (4),
// holiday (1), reserved flag (1), date (8), selected (1), reserved (4 + 4).
class HolidayYearFile
{
public:
    static constexpr int DaysPerMonth = 31;
    static constexpr int RecordCount = 12 * DaysPerMonth;
    static constexpr int RecordSize = 31;
    static constexpr int FileSize = RecordCount * RecordSize;

    // A year with no day marked.
    explicit HolidayYearFile(int year);

    // Reads the year's file; throws std::runtime_error when it cannot be read
    // or is damaged.
    static HolidayYearFile read(int year);
    // The file of a year under the program folder.
    static QString pathFor(int year);
    static bool exists(int year);

    int year() const { return m_year; }
    // month 1–12, day 1–31.
    const HolidayDay &day(int month, int day) const;
    HolidayDay &day(int month, int day);
    // Marks every Sunday of the year as a red holiday.
    void markSundays();

    QByteArray toBytes() const;
    // Writes the year's file, replacing it whole; creates the folder when
    // missing. Throws std::runtime_error when the file cannot be written.
    void write() const;

private:
    // Throws std::runtime_error with a Polish text when the bytes are not a
    // holiday file this program can read.
    static HolidayYearFile fromBytes(int year, const QByteArray &bytes, const QString &source);
    static int indexOf(int month, int day);

    int m_year;
    std::array<HolidayDay, RecordCount> m_days{};
};
