/*
 * Turns a bank export into a list of incoming transfers. Bytes are decoded as UTF-8, or as
 * Windows-1250 when they are not valid UTF-8. The text is cut into lines, and each line containing
 * "na rachunek" is parsed into a transfer with its date, counterparty, title and amount. Parsing
 * is strict: the first bad date or amount throws StatementError naming its line, so a file yields
 * all of its transfers or none. The statement date, earliest date and total are then derived from
 * the kept list.
 */
#include "banking/StatementFile.h"

#include "banking/StatementError.h"
#include "core/DelimitedField.h"

#include <QFile>
#include <QStringDecoder>

namespace {

const QChar comma = QLatin1Char(',');
const QChar bar = QLatin1Char('|');

// The description's sub-fields: 1 who paid, 2 the title.
constexpr int dateField = 0;
constexpr int descriptionField = 2;
constexpr int amountField = 4;
constexpr int counterpartySubField = 1;
constexpr int titleSubField = 2;

// CRLF is replaced before lone CR so that "\r\n" makes one break, not two. Empty lines are kept,
// so a line's position is its number in the file.
QStringList linesOf(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

StatementFile StatementFile::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw StatementError(QStringLiteral("Nie można odczytać pliku „%1”.").arg(path));
    return fromBytes(file.readAll());
}

StatementFile StatementFile::fromBytes(const QByteArray &bytes)
{
    return fromText(decode(bytes));
}

QString StatementFile::decode(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8(bytes);
    // The error state covers the whole buffer, so one bad UTF-8 sequence anywhere sends the entire
    // file through Windows-1250.
    if (!utf8.hasError())
        return text;
    // Qt reads Windows-1250 through ICU.
    QStringDecoder windows1250("windows-1250");
    // When no Windows-1250 codec is available, the file is refused rather than returned as text
    // decoded the wrong way.
    if (!windows1250.isValid())
        throw StatementError(QStringLiteral("Plik nie jest zapisany w UTF-8, a odczyt w kodowaniu Windows-1250 "
                                            "nie jest dostępny."));
    return windows1250(bytes);
}

StatementFile StatementFile::fromText(const QString &text)
{
    StatementFile file;
    file.m_text = text;
    const QStringList lines = linesOf(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (!isTransferLine(line))
            continue;
        // Numbered from 1 over every physical line, not only transfers; this is the number error
        // messages and records quote.
        const int number = int(i + 1);
        const QString description = field(line, descriptionField);
        StatementTransfer transfer;
        transfer.line = number;
        // The date is parsed before the amount, so a line with both wrong reports the date.
        transfer.date = date(field(line, dateField), number);
        transfer.counterparty = subField(description, counterpartySubField);
        transfer.title = subField(description, titleSubField);
        transfer.amount = amount(field(line, amountField), number);
        file.m_transfers.append(transfer);
    }
    return file;
}

bool StatementFile::isTransferLine(QStringView line)
{
    // A case-sensitive substring test anywhere in the line, not in one field; "Na rachunek" does
    // not match.
    return line.contains(u"na rachunek", Qt::CaseSensitive);
}

QString StatementFile::field(const QString &line, int number)
{
    return DelimitedField::field(line, 0, number, comma);
}

QString StatementFile::subField(const QString &description, int number)
{
    return DelimitedField::field(description, 0, number, bar);
}

Money StatementFile::amount(const QString &text, int line)
{
    const QString trimmed = text.trimmed();
    // A sign, digits, and a decimal point with at most four digits after it.
    qsizetype at = 0;
    // At most one leading sign; a "+" is removed again before Money::parse.
    if (at < trimmed.size() && (trimmed.at(at) == QLatin1Char('-') || trimmed.at(at) == QLatin1Char('+')))
        ++at;
    const qsizetype wholeStart = at;
    while (at < trimmed.size() && isAsciiDigit(trimmed.at(at)))
        ++at;
    // At least one digit must come before the point: ".50", "-" and an empty field are rejected.
    bool valid = at > wholeStart;
    // Anything after the whole digits must be exactly one point or comma followed by one to four
    // digits up to the end. "12", "12.5" and "-3,0001" pass; "12.", "1.23456" and "1 234.00" fail.
    if (valid && at < trimmed.size()) {
        const QChar point = trimmed.at(at++);
        const qsizetype fractionStart = at;
        while (at < trimmed.size() && isAsciiDigit(trimmed.at(at)))
            ++at;
        valid = (point == QLatin1Char('.') || point == comma) && at == trimmed.size() && at > fractionStart
                && at - fractionStart <= 4;
    }
    const std::optional<Money> parsed =
        valid ? Money::parse(QString(trimmed).remove(QLatin1Char('+'))) : std::optional<Money>();
    if (!parsed)
        throw StatementError(QStringLiteral("Kwota „%1” w wierszu %2 nie jest liczbą.").arg(text).arg(line));
    return *parsed;
}

QDate StatementFile::date(const QString &text, int line)
{
    const QString trimmed = text.trimmed();
    // Gives -1 unless the slice has exactly `length` ASCII digits; mid clips at the end, so text
    // that is too short fails here.
    const auto number = [&trimmed](int from, int length) {
        const QString part = trimmed.mid(from, length);
        bool ok = part.size() == length;
        for (QChar c : part)
            ok = ok && isAsciiDigit(c);
        return ok ? part.toInt() : -1;
    };
    const int year = number(0, 4);
    const int month = number(5, 2);
    const int day = number(8, 2);
    // A zero part gives a null date, and an impossible one such as "2024-02-30" gives an invalid
    // QDate, so both end in the same throw.
    const QDate result = year > 0 && month > 0 && day > 0 ? QDate(year, month, day) : QDate();
    if (!result.isValid())
        throw StatementError(QStringLiteral("Data „%1” w wierszu %2 nie jest datą.").arg(text).arg(line));
    return result;
}

QDate StatementFile::date() const
{
    // The first transfer in file order, which need not be the earliest.
    return m_transfers.isEmpty() ? QDate() : m_transfers.first().date;
}

QDate StatementFile::earliestDate() const
{
    QDate earliest;
    for (const StatementTransfer &transfer : m_transfers) {
        // The first transfer seeds the minimum; later ones replace it only when strictly earlier.
        if (!earliest.isValid() || transfer.date < earliest)
            earliest = transfer.date;
    }
    return earliest;
}

Money StatementFile::total() const
{
    Money sum;
    for (const StatementTransfer &transfer : m_transfers)
        sum += transfer.amount;
    return sum;
}
