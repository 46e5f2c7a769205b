/*
 * Builds JSON objects as byte text one field at a time and writes each object as one flushed line.
 * A Line starts as "{", field puts a comma before every field except the first, and text() appends
 * the closing brace. The typed add overloads turn their values into JSON text through quoted and
 * amountText.
 */
#include "batch/JsonLinesWriter.h"

QByteArray JsonLinesWriter::quoted(const QString &text)
{
    QByteArray out;
    // The reserved size is only a starting guess, because UTF-8 and escapes can make the result
    // longer.
    out.reserve(text.size() + 2);
    out += '"';
    // Escaping works on UTF-8 bytes. Bytes of multi-byte characters are 0x80 or above, so they
    // pass through unchanged.
    for (const char byte : text.toUtf8()) {
        const auto code = static_cast<unsigned char>(byte);
        switch (byte) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (code < 0x20)
                out += "\\u00" + QByteArray::number(code, 16).rightJustified(2, '0');
            else
                out += byte;
        }
    }
    out += '"';
    return out;
}

QString JsonLinesWriter::amountText(Money amount)
{
    // When units() is a multiple of 100, two decimals are printed, otherwise four, which gives
    // "1234.50" rather than a four-decimal text for a whole-cent amount.
    const bool wholeCents = amount.units() % 100 == 0;
    return amount.toPlainString(wholeCents ? 2 : 4);
}

JsonLinesWriter::Line &JsonLinesWriter::Line::field(const char *key, const QByteArray &jsonValue)
{
    // m_text stays "{" until the first field, so a size above 1 means a field is already present
    // and needs a separator.
    if (m_text.size() > 1)
        m_text += ',';
    m_text += quoted(QString::fromUtf8(key)) + ':' + jsonValue;
    return *this;
}

JsonLinesWriter::Line &JsonLinesWriter::Line::add(const char *key, const QString &text)
{
    return field(key, quoted(text));
}

JsonLinesWriter::Line &JsonLinesWriter::Line::add(const char *key, qint64 number)
{
    return field(key, QByteArray::number(number));
}

JsonLinesWriter::Line &JsonLinesWriter::Line::add(const char *key, bool flag)
{
    return field(key, flag ? QByteArrayLiteral("true") : QByteArrayLiteral("false"));
}

JsonLinesWriter::Line &JsonLinesWriter::Line::add(const char *key, Money amount)
{
    return field(key, quoted(amountText(amount)));
}

JsonLinesWriter::Line &JsonLinesWriter::Line::add(const char *key, const QDate &date)
{
    // An invalid date is written as JSON null, not as an empty string.
    return date.isValid() ? field(key, quoted(date.toString(Qt::ISODate))) : addNull(key);
}

JsonLinesWriter::Line &JsonLinesWriter::Line::addNull(const char *key)
{
    return field(key, QByteArrayLiteral("null"));
}

void JsonLinesWriter::write(const Line &line)
{
    const QByteArray text = line.text() + '\n';
    std::fwrite(text.constData(), 1, size_t(text.size()), m_out);
    std::fflush(m_out);
}
