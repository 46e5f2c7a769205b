/*
 * Computes and checks NRB check digits by the MOD 97 rule. checkDigits appends the country suffix
 * to the basic number, takes its remainder by remainder97 and subtracts that from 98. isValid and
 * grouped first drop blanks.
 */
#include "banking/AccountNumber.h"

namespace AccountNumber {

namespace {

// "PL" as the check computation writes it: P = 25, L = 21, and two zeros.
constexpr QStringView polandSuffix = u"252100";
constexpr qsizetype digitsPerPiece = 6;
constexpr qsizetype nrbLength = 26;

QString withoutBlanks(QStringView text)
{
    QString compact;
    compact.reserve(text.size());
    for (QChar character : text) {
        if (character != QLatin1Char(' '))
            compact.append(character);
    }
    return compact;
}

} // namespace

bool isDigits(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar character : text) {
        if (character < QLatin1Char('0') || character > QLatin1Char('9'))
            return false;
    }
    return true;
}

int remainder97(QStringView digits)
{
    int remainder = 0;
    // The remainder so far plus six digits stays below eight digits, so it fits a long long.
    // Example, "1234567": "0"+"123456" gives 123456 % 97 = 72, then "72"+"7" gives 727 % 97 = 48.
    for (qsizetype start = 0; start < digits.size(); start += digitsPerPiece) {
        QString piece = QString::number(remainder);
        piece.append(digits.mid(start, digitsPerPiece));
        remainder = int(piece.toLongLong() % 97);
    }
    return remainder;
}

QString checkDigits(QStringView basicNumber)
{
    QString digits = basicNumber.toString();
    digits.append(polandSuffix);
    const int check = 98 - remainder97(digits);
    // The remainder is 0 to 96, so the check is 2 to 98, always padded to two digits: 5 becomes
    // "05".
    return QStringLiteral("%1").arg(check, 2, 10, QLatin1Char('0'));
}

QString withCheckDigits(QStringView basicNumber)
{
    QString number = checkDigits(basicNumber);
    number.append(basicNumber);
    return number;
}

bool isValid(QStringView text)
{
    const QString compact = withoutBlanks(text);
    if (compact.size() != nrbLength || !isDigits(compact))
        return false;
    // Only the last 24 digits feed the computation, so a number whose first two digits differ from
    // the computed pair is refused.
    return QStringView(compact).left(2) == checkDigits(QStringView(compact).mid(2));
}

QString grouped(QStringView text)
{
    const QString compact = withoutBlanks(text);
    QString result = compact.left(2);
    // From 26 digits this gives the two check digits and six blocks of four, as the stored numbers
    // are written.
    for (qsizetype start = 2; start < compact.size(); start += 4)
        result.append(QLatin1Char(' ')).append(QStringView(compact).mid(start, 4));
    return result;
}

} // namespace AccountNumber
