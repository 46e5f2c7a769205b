/*
 * Checks HolidayYearFile, the per-year holiday file kept as swieta/<year>.swieto in the program
 * folder. The file holds twelve blocks of 31 day records of 31 bytes each, 12 × 31 × 31 = 11532
 * bytes, with a slot for every day number even where a month lacks that day. toBytes, write and
 * read must agree byte for byte. Reading refuses a file of the wrong size or one with day text.
 * Writing reports failure by throwing std::runtime_error.
 */
#include "core/AppPaths.h"
#include "core/HolidayYearFile.h"

#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives empty bytes, which no written year equals.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Returns the message of the error read throws, or an empty string when reading succeeds, so a
// search in the result then fails.
std::string failureOf(int year)
{
    try {
        HolidayYearFile::read(year);
    } catch (const std::runtime_error &e) {
        return e.what();
    }
    return {};
}
} // namespace

TEST(HolidayYearFile, FileLivesInTheHolidayFolderOfTheProgramFolder)
{
    TempHome home;
    EXPECT_EQ(HolidayYearFile::pathFor(2024), AppPaths::programFolder() + "swieta/2024.swieto");
}

TEST(HolidayYearFile, RecordFieldsSitAtTheirOffsets)
{
    HolidayYearFile year(2024);
    HolidayDay &day = year.day(3, 15);
    day.colour = 0x00A1B2C3;
    day.textColour = 0x00010203;
    day.holiday = true;
    day.selected = true;

    const QByteArray bytes = year.toBytes();
    ASSERT_EQ(bytes.size(), 11532);
    // March 15 is record 2 × 31 + 14 = 76, at byte 76 × 31 = 2356.
    const int at = (2 * 31 + 14) * 31; // March is the third block of 31 records
    // Integers are stored little-endian, so colour 0x00A1B2C3 appears as c3 b2 a1 00.
    const QByteArray expected = QByteArray::fromHex("00000000"     // text length
                                                    "c3b2a100"     // colour
                                                    "03020100"     // text colour
                                                    "01"           // holiday
                                                    "00"           // reserved flag
                                                    "0000000000000000" // date
                                                    "01"           // selected
                                                    "0000000000000000");
    EXPECT_EQ(bytes.mid(at, 31).toHex(), expected.toHex());
    QByteArray rest = bytes;
    rest.replace(at, 31, QByteArray(31, '\0'));
    // Every byte outside that one record stays zero, so a new year with nothing set is all zeros.
    EXPECT_EQ(rest, QByteArray(11532, '\0'));
}

TEST(HolidayYearFile, SundaysAreMarkedRed)
{
    HolidayYearFile year(2030);
    year.markSundays();
    int marked = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            const HolidayDay &cell = year.day(month, day);
            const QDate date(2030, month, day);
            // Slots for days a month lacks form an invalid QDate and must stay unmarked.
            const bool sunday = date.isValid() && date.dayOfWeek() == Qt::Sunday;
            EXPECT_EQ(cell.holiday, sunday) << month << "/" << day;
            EXPECT_EQ(cell.colour, sunday ? 255u : 0u) << month << "/" << day;
            marked += cell.holiday;
        }
    }
    // 2030 has 52 Sundays.
    EXPECT_EQ(marked, 52);
    EXPECT_TRUE(year.day(1, 6).holiday); // the first Sunday of 2030
    EXPECT_TRUE(year.day(12, 29).holiday); // the last one
}

TEST(HolidayYearFile, WrittenFileReadsBackAndRewritesByteForByte)
{
    TempHome home;
    HolidayYearFile year(2025);
    year.markSundays();
    year.day(11, 11).holiday = true;
    year.day(11, 11).colour = 255;
    year.day(2, 30).selected = true; // days a month lacks are kept too
    year.day(7, 4).textColour = 0x00FF0000;
    year.write();

    const QString path = HolidayYearFile::pathFor(2025);
    const QByteArray written = fileBytes(path);
    EXPECT_EQ(written, year.toBytes());

    const HolidayYearFile back = HolidayYearFile::read(2025);
    EXPECT_EQ(back.year(), 2025);
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= 31; ++day)
            EXPECT_EQ(back.day(month, day), year.day(month, day)) << month << "/" << day;

    QFile::remove(path);
    // Writing the read-back copy after removing the file reproduces the same bytes.
    back.write();
    EXPECT_EQ(fileBytes(path), written);
}

TEST(HolidayYearFile, DamagedFilesAreRefused)
{
    TempHome home;
    QByteArray withText(11532, '\0');
    // Record 40 is 10 February; a non-zero first byte gives it a text length of 3, which read
    // refuses.
    withText[40 * 31] = 3; // a day text of three characters
    struct Case { const char *what; QByteArray bytes; };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"short", QByteArray(11531, '\0')},
        {"long", QByteArray(11533, '\0')},
        {"day text", withText},
    };
    for (const Case &c : cases) {
        // Every case overwrites the same path.
        putFile(HolidayYearFile::pathFor(2026), c.bytes);
        const std::string failure = failureOf(2026);
        EXPECT_NE(failure.find("uszkodzony"), std::string::npos) << c.what << ": " << failure;
        EXPECT_NE(failure.find("2026.swieto"), std::string::npos) << c.what << ": " << failure;
    }
}

TEST(HolidayYearFile, MissingFileCannotBeRead)
{
    TempHome home;
    EXPECT_FALSE(HolidayYearFile::exists(2027));
    EXPECT_NE(failureOf(2027).find("Nie można odczytać"), std::string::npos);
}

TEST(HolidayYearFile, WriteFailureIsReported)
{
    TempHome home;
    // A file named swieta blocks the folder, so write cannot create the year file.
    putFile(AppPaths::programFolder() + "swieta", "not a folder");
    EXPECT_THROW(HolidayYearFile(2024).write(), std::runtime_error);
}
