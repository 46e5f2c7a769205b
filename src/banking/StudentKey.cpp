/*
 * Extracts, from a transfer's counterparty and title, the key that names a student. written()
 * picks the raw text according to the format: the old format's "ID=" in the title, or, in the new
 * format, the virtual account in the counterparty, or else the whole counterparty. number()
 * reduces that text to a whole number. of() combines the two and, when no number is found, falls
 * back to the payer's first two words looked up by name in both orders.
 */
#include "banking/StudentKey.h"

#include "banking/StatementRecord.h"

#include <QStringList>

namespace {

const QString virtualAccount = QStringLiteral("Rachunek wirtualny");
const QString toVirtualAccount = QStringLiteral("Na rachunek wirtualny");
// "Na rachunek wirtualny: 27 1020 1026 0000 0000 kaaa aaaa …": the first 24
// characters after the label are the account's front, the next 9 carry the
// key digit and the key.
constexpr int accountFrontLength = 24;
constexpr int keyLength = 9;
// The payer's account number and a blank before the name.
constexpr int payerAccountLength = 27;

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QString digitsOf(const QString &text)
{
    QString digits;
    for (QChar c : text) {
        if (isAsciiDigit(c))
            digits += c;
    }
    return digits;
}

// Every character must be an ASCII digit and the value must fit an int: "12345678901" is refused.
bool isWholeNumber(const QString &word)
{
    if (word.isEmpty())
        return false;
    for (QChar c : word) {
        if (!isAsciiDigit(c))
            return false;
    }
    bool fits = false;
    word.toInt(&fits);
    return fits;
}

} // namespace

StudentKey::Written StudentKey::written(const QString &counterparty, const QString &title, bool newFormat)
{
    Written result;
    if (!newFormat) {
        const QString marker = QStringLiteral("ID=");
        const qsizetype at = title.indexOf(marker);
        if (at < 0)
            return result;
        // "ID=S12345 …": the letter after the marker is not part of the key.
        const QString rest = title.mid(at + marker.size() + 1);
        const qsizetype blank = rest.indexOf(QLatin1Char(' '));
        result.key = blank < 0 ? rest : rest.left(blank);
        return result;
    }
    // contains() is case-sensitive, so "Na rachunek wirtualny", with its lower-case "r", does not
    // match this test.
    if (counterparty.contains(virtualAccount)) {
        // Keeps the last six of all the digits in the counterparty, account digits included.
        result.key = digitsOf(counterparty).right(6);
        return result;
    }
    if (counterparty.contains(toVirtualAccount)) {
        const QString label = toVirtualAccount + QLatin1Char(':');
        qsizetype at = counterparty.indexOf(label);
        // Without the colon, the text is read from just after the label.
        at = at < 0 ? counterparty.indexOf(toVirtualAccount) + toVirtualAccount.size() : at + label.size();
        // Nine characters are taken before the blanks are removed, so blanks inside them leave
        // fewer digits. The first digit becomes keyDigit (0 when it is not a digit), and it is
        // dropped from the key either way.
        const QString digits = counterparty.mid(at + accountFrontLength, keyLength).remove(QLatin1Char(' '));
        result.keyDigit = !digits.isEmpty() && isAsciiDigit(digits.at(0)) ? digits.at(0).digitValue() : 0;
        result.key = digits.mid(1);
        return result;
    }
    result.key = counterparty;
    return result;
}

std::optional<QString> StudentKey::number(const QString &key)
{
    QString text = key.toUpper();
    // "ALBUMU" is replaced before "ALBUM" and "INDEKSU" before "INDEKS" so that no stray "U" is
    // left. For example, "Nr albumu 12345." becomes "12345".
    for (const char *mark : {".", ",", ";", "-", "NUMER", "ALBUMU", "ALBUM", "INDEKSU", "INDEKS", "NR"})
        text.replace(QLatin1String(mark), QStringLiteral(" "));
    text = text.simplified();
    // Only the text after the first bar is kept.
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    if (bar >= 0)
        text = text.mid(bar + 1).trimmed();
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return std::nullopt;
    // The first word is tried before the last: "12345 JAN KOWALSKI" gives 12345.
    if (isWholeNumber(words.first()))
        return words.first();
    if (isWholeNumber(words.last()))
        return words.last();
    return std::nullopt;
}

std::optional<std::pair<QString, QString>> StudentKey::payerName(const QString &counterparty)
{
    // The first characters of the counterparty, the payer's account, are skipped; the names are
    // upper-cased to match the table readNames() builds.
    const QStringList words = counterparty.mid(payerAccountLength).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 2)
        return std::nullopt;
    return std::pair{words.at(0).toUpper(), words.at(1).toUpper()};
}

StudentKey StudentKey::of(const StatementTransfer &transfer, bool newFormat, const NameLookup &byName)
{
    const Written found = written(transfer.counterparty, transfer.title, newFormat);
    StudentKey result;
    result.keyDigit = found.keyDigit;
    // The key digit from written() is kept, and album holds the number's value.
    if (const std::optional<QString> word = number(found.key)) {
        result.key = *word;
        result.album = word->toInt();
        result.recognised = true;
        return result;
    }
    const std::optional<std::pair<QString, QString>> name = payerName(transfer.counterparty);
    // Without two name words or a name look-up, the result stays unrecognised with an empty key.
    if (!name || !byName)
        return result;
    int id = byName(name->first, name->second);
    // Tried in both orders so that a payer written surname first is found too. A hit puts the
    // student's id into the key as text and leaves album at 0.
    if (id == 0)
        id = byName(name->second, name->first);
    if (id != 0) {
        result.key = QString::number(id);
        result.recognised = true;
        result.foundByName = true;
    }
    return result;
}
