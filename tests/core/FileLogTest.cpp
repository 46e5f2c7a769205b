/*
 * Checks FileLog: each entry goes to a log.txt in a folder per year, Polish month name and day
 * under the program folder. Entries are appended as UTF-16 little-endian text in a fixed format,
 * and a failed write throws.
 */
#include "core/AppPaths.h"
#include "core/FileLog.h"

#include "support/TempHome.h"

#include <QFile>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {
// Builds the expected file bytes as the low byte then the high byte of each UTF-16 unit, with no
// byte order mark.
QByteArray utf16le(const QString &text)
{
    QByteArray bytes;
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}
} // namespace

TEST(FileLog, EntriesGoToTheFolderOfTheDay)
{
    TempHome home;
    // The folder's month name is capitalised, while the entry text uses the lower-case form.
    EXPECT_EQ(FileLog::pathFor(QDate(2024, 2, 3)), AppPaths::programFolder() + "Log/2024/Luty/3/log.txt");
    EXPECT_EQ(FileLog::pathFor(QDate(2023, 12, 25)),
              AppPaths::programFolder() + QString::fromUtf8("Log/2023/Grudzień/25/log.txt"));
}

TEST(FileLog, EntryTextHasTimeTwoBlanksAndBracketedMessage)
{
    const QDateTime at(QDate(2024, 2, 3), QTime(9, 5, 7));
    // Each entry starts with LF then CR and wraps the message in brackets after two blanks; %1 is
    // kept exactly as written.
    EXPECT_EQ(FileLog::entryText(at, "Dodano plan %1"),
              QString::fromUtf8("\n\r09:05:07, 03-luty-2024:  (Dodano plan %1)"));
}

TEST(FileLog, EntriesAreAppendedAsUtf16WithoutByteOrderMark)
{
    TempHome home;
    const QDateTime first(QDate(2024, 2, 3), QTime(9, 5, 7));
    const QDateTime second(QDate(2024, 2, 3), QTime(17, 0, 0));
    FileLog::write(QString::fromUtf8("Usunięto przedmiot"), first);
    FileLog::write("Zmieniono tryb", second);

    QFile file(AppPaths::programFolder() + "Log/2024/Luty/3/log.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The first bytes are the entry's LF and CR, so nothing comes before the text.
    EXPECT_EQ(bytes.left(4), QByteArray("\x0a\x00\x0d\x00", 4));
    EXPECT_EQ(bytes, utf16le(QString::fromUtf8("\n\r09:05:07, 03-luty-2024:  (Usunięto przedmiot)"
                                               "\n\r17:00:00, 03-luty-2024:  (Zmieniono tryb)")));
}

TEST(FileLog, WriteFailureThrows)
{
    TempHome home;
    QFile blocker(AppPaths::programFolder() + "Log");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    // Creating the Log folder fails because a file holds its name, and write throws instead of
    // dropping the entry.
    EXPECT_THROW(FileLog::write("x", QDateTime(QDate(2024, 2, 3), QTime(9, 0))), std::runtime_error);
}
