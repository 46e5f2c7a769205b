/*
 * Splits one line of delimited text into fields, honouring a quote character that lets a field
 * contain the separator, and picks one field of one line out of a multi-line text. lineOf() walks
 * the text counting line breaks, field() adjusts comma-separated lines, then split() does the
 * splitting and withoutQuotes() strips every remaining double quote.
 */
#include "core/DelimitedField.h"

namespace DelimitedField {

namespace {
QString lineOf(const QString &text, int lineNumber)
{
    int number = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        if (number == lineNumber)
            return text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
        ++number;
    }
    return number == lineNumber ? text.mid(start) : QString();
}

QString withoutQuotes(QString text)
{
    return text.remove(QLatin1Char('"'));
}
} // namespace

QStringList split(const QString &line, QChar separator, QChar quote)
{
    QStringList fields;
    QString current;
    bool inField = false;
    bool quoted = false;

    const auto finish = [&] {
        // A quoted field drops its first and last characters: "\"x,y\",z" gives "x,y" and "z".
        fields << (quoted ? current.mid(1, current.size() - 2) : current);
        current.clear();
        inField = false;
        quoted = false;
    };

    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (!inField) {
            if (c == separator) {
                fields << QString();
                continue;
            }
            inField = true;
            quoted = c == quote;
            current = c;
            continue;
        }
        if (c == separator && !quoted) {
            finish();
            continue;
        }
        current += c;
        if (c == quote) {
            const bool last = i + 1 == line.size();
            // The closing quote consumes the separator after it here, so the main loop does not
            // see it as an empty field.
            if (last || line.at(i + 1) == separator) {
                finish();
                ++i; // the separator closing the field
            }
        }
    }
    if (inField)
        finish();
    // The loop cannot see the empty field after a trailing separator, so it is added here: "a,"
    // gives "a" and "".
    if (line.endsWith(separator))
        fields << QString();
    return fields;
}

QString field(const QString &text, int lineNumber, int fieldNumber, QChar separator)
{
    QString line = lineOf(text, lineNumber);
    if (separator == QLatin1Char(',')) {
        const qsizetype comma = line.indexOf(QLatin1Char(','));
        // Example: "a,b,c" becomes "a\",b,c"; split() ends the first field at that quote, giving
        // "a\"", "b" and "c", and field 0 comes back as "a".
        if (comma >= 0)
            line.insert(comma, QLatin1Char('"'));
        line.replace(QStringLiteral("\"\"\""), QStringLiteral("\""));
        line.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    }
    const QStringList fields = split(line, separator);
    return fieldNumber >= 0 && fieldNumber < fields.size() ? withoutQuotes(fields.at(fieldNumber)) : QString();
}

} // namespace DelimitedField
