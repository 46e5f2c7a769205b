/*
 * Reads and writes one year's holiday file as fixed 31-byte little-endian records, one per
 * month-and-day slot, and holds them as HolidayDay cells indexed by month and day. read opens the
 * file and fromBytes checks the size and each record's text length before filling the cells;
 * toBytes and write go the other way. Only colour, text colour, holiday and selected are read, and
 * the other bytes of a record are ignored on reading and written as zeros. Failures of reading,
 * checking and writing all throw std::runtime_error with a Polish message.
 */
#include "core/HolidayYearFile.h"

#include "core/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <stdexcept>

namespace {
// Offsets of the fields inside one record.
constexpr int textLengthAt = 0;
// Text length takes bytes 0–3, colour 4–7 and text colour 8–11.
constexpr int colourAt = 4;
constexpr int textColourAt = 8;
constexpr int holidayAt = 12;
// The holiday byte (12) is followed by the reserved flag at 13 and the 8-byte date at 14–21, which
// puts selected at 22.
constexpr int selectedAt = 22;

[[noreturn]] void fail(const QString &text)
{
    throw std::runtime_error(text.toStdString());
}

std::uint32_t readUInt32(const char *at)
{
    return qFromLittleEndian<std::uint32_t>(at);
}

void writeUInt32(char *at, std::uint32_t value)
{
    qToLittleEndian(value, at);
}
} // namespace

HolidayYearFile::HolidayYearFile(int year)
    : m_year(year)
{
}

QString HolidayYearFile::pathFor(int year)
{
    // The year is zero-padded to four digits: 990 gives swieta/0990.swieto.
    return AppPaths::programFolder() + QStringLiteral("swieta/")
        + QString::number(year).rightJustified(4, QLatin1Char('0')) + QStringLiteral(".swieto");
}

bool HolidayYearFile::exists(int year)
{
    return QFileInfo(pathFor(year)).isFile();
}

int HolidayYearFile::indexOf(int month, int day)
{
    Q_ASSERT(month >= 1 && month <= 12 && day >= 1 && day <= DaysPerMonth);
    // Every month has 31 slots, including days it lacks: month 2, day 30 gives 31 + 29 = 60.
    return (month - 1) * DaysPerMonth + (day - 1);
}

const HolidayDay &HolidayYearFile::day(int month, int day) const
{
    return m_days[indexOf(month, day)];
}

HolidayDay &HolidayYearFile::day(int month, int day)
{
    return m_days[indexOf(month, day)];
}

void HolidayYearFile::markSundays()
{
    const QDate first(m_year, 1, 1);
    // Qt numbers Monday 1 to Sunday 7, so the offset reaches the first Sunday: a Monday 1 January
    // gives 6, which is 7 January, and a Sunday gives 0.
    QDate sunday = first.addDays((Qt::Sunday - first.dayOfWeek()) % 7);
    // The loop stops at the first Sunday of the next year.
    for (; sunday.year() == m_year; sunday = sunday.addDays(7)) {
        HolidayDay &cell = day(sunday.month(), sunday.day());
        cell.colour = HolidayDay::markedColour;
        cell.holiday = true;
    }
}

HolidayYearFile HolidayYearFile::fromBytes(int year, const QByteArray &bytes, const QString &source)
{
    // The size must be exact: 372 records of 31 bytes make 11 532 bytes.
    if (bytes.size() != FileSize)
        fail(QStringLiteral("Plik świąt %1 jest uszkodzony: ma %2 bajtów, a powinien mieć %3.")
                 .arg(source)
                 .arg(bytes.size())
                 .arg(FileSize));

    HolidayYearFile result(year);
    for (int i = 0; i < RecordCount; ++i) {
        const char *record = bytes.constData() + i * RecordSize;
        // A record carrying text is refused, and the message names it as day.month from its index,
        // so index 40 reads as 10.2.
        if (readUInt32(record + textLengthAt) != 0)
            fail(QStringLiteral("Plik świąt %1 jest uszkodzony lub zawiera opisy dni, których program nie "
                                "obsługuje (dzień %2.%3).")
                     .arg(source)
                     .arg(i % DaysPerMonth + 1)
                     .arg(i / DaysPerMonth + 1));
        HolidayDay &cell = result.m_days[i];
        cell.colour = readUInt32(record + colourAt);
        cell.textColour = readUInt32(record + textColourAt);
        // Any non-zero byte counts as set.
        cell.holiday = record[holidayAt] != 0;
        cell.selected = record[selectedAt] != 0;
    }
    return result;
}

HolidayYearFile HolidayYearFile::read(int year)
{
    const QString path = pathFor(year);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Nie można odczytać pliku świąt %1: %2").arg(path, file.errorString()));
    // One byte more than a whole file is enough to tell a file that is too long.
    const QByteArray bytes = file.read(FileSize + 1);
    // read() stops at the end of the file without an error, so a short file passes here and is
    // refused by the size check in fromBytes.
    if (file.error() != QFileDevice::NoError)
        fail(QStringLiteral("Nie można odczytać pliku świąt %1: %2").arg(path, file.errorString()));
    return fromBytes(year, bytes, path);
}

QByteArray HolidayYearFile::toBytes() const
{
    // Starting from zeros leaves every text length zero, as fromBytes requires, and every unused
    // byte zero.
    QByteArray bytes(FileSize, '\0');
    for (int i = 0; i < RecordCount; ++i) {
        char *record = bytes.data() + i * RecordSize;
        const HolidayDay &cell = m_days[i];
        writeUInt32(record + colourAt, cell.colour);
        writeUInt32(record + textColourAt, cell.textColour);
        record[holidayAt] = cell.holiday ? 1 : 0;
        record[selectedAt] = cell.selected ? 1 : 0;
    }
    return bytes;
}

void HolidayYearFile::write() const
{
    const QString path = pathFor(m_year);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        fail(QStringLiteral("Nie można zapisać pliku świąt %1: nie można utworzyć folderu.").arg(path));
    // QSaveFile writes to a temporary file and replaces the old file only on commit, so a failed
    // write leaves the previous file in place.
    QSaveFile file(path);
    const QByteArray bytes = toBytes();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail(QStringLiteral("Nie można zapisać pliku świąt %1: %2").arg(path, file.errorString()));
}
