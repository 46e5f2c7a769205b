/*
 * Splits T-SQL text into tokens in one pass. Scanner keeps a position, and each next() call takes
 * exactly one token starting there and moves the position past it. A token's text is normally the
 * exact slice it covers. Bracketed names are rewritten in double-quoted form, and national
 * literals lose their N. Any literal, name or block comment left open throws SqlTranslationError.
 */
#include "core/SqlTokenizer.h"

#include "core/SqlTranslationError.h"

namespace {

bool isWordStart(QChar c)
{
    // '#' may start a word, so a name such as #tmp stays one token.
    return c.isLetter() || c == u'_' || c == u'#';
}

bool isWordChar(QChar c)
{
    // '$' may appear inside a word but cannot start one.
    return c.isLetterOrNumber() || c == u'_' || c == u'#' || c == u'$';
}

class Scanner
{
public:
    explicit Scanner(const QString &sql) : m_sql(sql) {}

    QList<SqlToken> run()
    {
        while (m_pos < m_sql.size())
            m_tokens.append(next());
        return m_tokens;
    }

private:
    // Past the end it returns a null QChar, which matches none of the tests, so lookahead never
    // reads out of range.
    QChar at(qsizetype pos) const { return pos < m_sql.size() ? m_sql.at(pos) : QChar(); }

    SqlToken take(SqlToken::Kind kind, qsizetype end)
    {
        SqlToken token{kind, m_sql.mid(m_pos, end - m_pos)};
        m_pos = end;
        return token;
    }

    // The position just past the closing quote of a literal opened at
    // `open`, where a doubled closing character stands for itself.
    qsizetype closingQuote(qsizetype open, QChar close, const char *what) const
    {
        for (qsizetype i = open + 1; i < m_sql.size(); ++i) {
            if (m_sql.at(i) != close)
                continue;
            // A doubled closing character is an escaped one: in 'it''s' the pair is skipped and
            // the last quote closes the literal.
            if (at(i + 1) == close) {
                ++i;
                continue;
            }
            return i + 1;
        }
        throw SqlTranslationError(QStringLiteral("unterminated %1").arg(QLatin1String(what)), m_sql);
    }

    SqlToken next()
    {
        const QChar c = m_sql.at(m_pos);
        const QChar n = at(m_pos + 1);

        if (c.isSpace()) {
            qsizetype end = m_pos;
            while (end < m_sql.size() && m_sql.at(end).isSpace())
                ++end;
            return take(SqlToken::Kind::Space, end);
        }
        if (c == u'-' && n == u'-') {
            const qsizetype lineEnd = m_sql.indexOf(u'\n', m_pos);
            // The comment stops before the line feed, which then starts the next Space token.
            return take(SqlToken::Kind::Comment, lineEnd < 0 ? m_sql.size() : lineEnd);
        }
        if (c == u'/' && n == u'*') {
            const qsizetype close = m_sql.indexOf(QStringLiteral("*/"), m_pos + 2);
            if (close < 0)
                throw SqlTranslationError(QStringLiteral("unterminated comment"), m_sql);
            return take(SqlToken::Kind::Comment, close + 2);
        }
        if (c == u'\'')
            return take(SqlToken::Kind::String, closingQuote(m_pos, u'\'', "string literal"));
        if ((c == u'N' || c == u'n') && n == u'\'') {
            // Stepping past the N makes the token text start at the quote: N'abc' yields 'abc'.
            ++m_pos;
            return take(SqlToken::Kind::String, closingQuote(m_pos, u'\'', "string literal"));
        }
        if (c == u'"')
            return take(SqlToken::Kind::QuotedName, closingQuote(m_pos, u'"', "quoted name"));
        if (c == u'[') {
            const qsizetype end = closingQuote(m_pos, u']', "bracketed name");
            // end lies just past the closing ']'. For [a]]b] the inner text a]]b becomes a]b, any
            // '"' is doubled, and the token text is "a]b".
            QString name = m_sql.mid(m_pos + 1, end - m_pos - 2);
            name.replace(QStringLiteral("]]"), QStringLiteral("]"));
            name.replace(u'"', QStringLiteral("\"\""));
            m_pos = end;
            return {SqlToken::Kind::QuotedName, u'"' + name + u'"'};
        }
        // A colon followed by a word start is a placeholder; any other colon falls through to a
        // one-character Symbol.
        if (c == u':' && isWordStart(n))
            return take(SqlToken::Kind::Placeholder, wordEnd(m_pos + 1));
        if (c == u'@') {
            // "@@name" keeps both signs in its text; a lone '@' with no word after it becomes the
            // one-character Variable "@".
            const qsizetype start = n == u'@' ? m_pos + 2 : m_pos + 1;
            return take(SqlToken::Kind::Variable, wordEnd(start));
        }
        // A leading dot followed by a digit, as in .5, starts a number.
        if (c.isDigit() || (c == u'.' && n.isDigit()))
            return take(SqlToken::Kind::Number, numberEnd());
        if (isWordStart(c))
            return take(SqlToken::Kind::Word, wordEnd(m_pos));

        static const QString pairs[] = {QStringLiteral("<>"), QStringLiteral("!="), QStringLiteral(">="),
                                        QStringLiteral("<="), QStringLiteral("||"), QStringLiteral("!<"),
                                        QStringLiteral("!>")};
        // Two-character operators are tried before the single-character fallback, so "<>" stays
        // one token.
        for (const QString &pair : pairs) {
            if (QStringView(m_sql).mid(m_pos, 2) == pair)
                return take(SqlToken::Kind::Symbol, m_pos + 2);
        }
        // Any other character, such as ( or a stray ], is a one-character Symbol.
        return take(SqlToken::Kind::Symbol, m_pos + 1);
    }

    qsizetype wordEnd(qsizetype from) const
    {
        while (from < m_sql.size() && isWordChar(m_sql.at(from)))
            ++from;
        return from;
    }

    qsizetype numberEnd() const
    {
        qsizetype end = m_pos;
        while (end < m_sql.size() && (m_sql.at(end).isDigit() || m_sql.at(end) == u'.'))
            ++end;
        if ((at(end) == u'e' || at(end) == u'E')
            && (at(end + 1).isDigit() || ((at(end + 1) == u'+' || at(end + 1) == u'-') && at(end + 2).isDigit()))) {
            end += 2;
            while (end < m_sql.size() && m_sql.at(end).isDigit())
                ++end;
        }
        return end;
    }

    // Refers to the caller's string, which must outlive the scanner; tokenize uses it only within
    // one call.
    const QString &m_sql;
    qsizetype m_pos = 0;
    QList<SqlToken> m_tokens;
};

} // namespace

QList<SqlToken> SqlTokenizer::tokenize(const QString &sql)
{
    return Scanner(sql).run();
}
