#pragma once

#include "core/Money.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <cstdio>

// Results of orvenda-batch: one JSON object per line, its fields in the order
// they were added. Amounts are decimal text with a point ("1234.50"; four
// decimals only when the amount has them), dates "YYYY-MM-DD".
class JsonLinesWriter
{
public:
    class Line
    {
    public:
        Line &add(const char *key, const QString &text);
        // Without it a literal would be taken for a bool.
        Line &add(const char *key, const char *text) { return add(key, QString::fromUtf8(text)); }
        Line &add(const char *key, qint64 number);
        Line &add(const char *key, int number) { return add(key, qint64(number)); }
        Line &add(const char *key, bool flag);
        Line &add(const char *key, Money amount);
        // null for an invalid date.
        Line &add(const char *key, const QDate &date);
        Line &addNull(const char *key);

        // The object's text without the line end.
        QByteArray text() const { return m_text + '}'; }

    private:
        Line &field(const char *key, const QByteArray &jsonValue);

        QByteArray m_text = QByteArrayLiteral("{");
    };

    static QByteArray quoted(const QString &text);
    static QString amountText(Money amount);

    explicit JsonLinesWriter(std::FILE *out)
        : m_out(out)
    {
    }

    // Writes the line at once, so that a reader sees each result as it comes.
    void write(const Line &line);

private:
    std::FILE *m_out;
};
