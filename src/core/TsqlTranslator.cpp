/*
 * Translates the T-SQL dialect used by the program into SQLite SQL, one statement at a time,
 * rejecting with SqlTranslationError every construct it does not rewrite. Rewriter walks the
 * tokens once, copies most of them unchanged into m_out, and keeps a stack of frames, one per open
 * parenthesis, for the limit of a "top" and for text owed at the closing parenthesis. A "top n" is
 * removed where it stands and written as " limit n" after the last significant piece of its level,
 * so trailing blanks and comments stay at the end. toSqlite caches results, since the same
 * statements are translated many times.
 */
#include "core/TsqlTranslator.h"

#include "core/SqlTokenizer.h"
#include "core/SqlTranslationError.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QStringList>

namespace {

using Kind = SqlToken::Kind;

// Rewrites one statement in a single pass over its tokens. Each open
// parenthesis opens a frame, so that a "top" of a sub-select becomes the
// "limit" of that sub-select.
class Rewriter
{
public:
    explicit Rewriter(const QString &sql) : m_sql(sql), m_tokens(SqlTokenizer::tokenize(sql)) {}

    QString run()
    {
        // An "alter table ... alter column" statement translates to an empty string, because
        // SQLite keeps text of any length and has no such change.
        if (isAlterColumn())
            return QString();
        m_frames.append(Frame{});
        for (qsizetype i = 0; i < m_tokens.size(); ++i)
            i = handle(i);
        // One frame is left exactly when every "(" was closed.
        if (m_frames.size() != 1)
            fail(QStringLiteral("unbalanced parentheses"));
        writeLimit(m_frames.last());
        return m_out.join(QString());
    }

private:
    enum class Call { None, IdentCurrent, ConvertDate, Cast };

    struct Frame
    {
        Call call = Call::None;
        // Example: "select top 5 * from t order by x" comes out as "select * from t order by x
        // limit 5".
        QString limit;  // the row count of a "top" met at this level
        QString suffix; // written after the closing parenthesis
    };

    // Carries both the rejected construct and the whole statement, so the error shows where the
    // translation gave up.
    [[noreturn]] void fail(const QString &construct) const { throw SqlTranslationError(construct, m_sql); }

    qsizetype nextSignificant(qsizetype i) const
    {
        do
            ++i;
        while (i < m_tokens.size() && m_tokens.at(i).isTrivia());
        return i;
    }

    qsizetype previousSignificant(qsizetype i) const
    {
        do
            --i;
        while (i >= 0 && m_tokens.at(i).isTrivia());
        return i;
    }

    const SqlToken &token(qsizetype i) const
    {
        static const SqlToken none{Kind::Space, QString()};
        // Positions outside the statement give an empty Space token, so looking ahead past the end
        // or behind the start never matches a word or symbol.
        return i >= 0 && i < m_tokens.size() ? m_tokens.at(i) : none;
    }

    bool previousWordIsOneOf(qsizetype i, std::initializer_list<QStringView> words) const
    {
        const SqlToken &previous = token(previousSignificant(i));
        for (QStringView word : words) {
            if (previous.isWord(word))
                return true;
        }
        return false;
    }

    void write(const QString &text, bool significant = true)
    {
        if (significant) {
            // Only blanks and comments may follow a ";", so a second statement in the same text is
            // refused.
            if (m_ended)
                fail(QStringLiteral("more than one statement"));
            m_lastSignificant = m_out.size();
        }
        m_out.append(text);
    }

    void writeLimit(const Frame &frame)
    {
        if (!frame.limit.isEmpty())
            m_out[m_lastSignificant] += QStringLiteral(" limit ") + frame.limit;
    }

    bool isAlterColumn() const
    {
        QList<qsizetype> words;
        for (qsizetype i = nextSignificant(-1); i < m_tokens.size(); i = nextSignificant(i))
            words.append(i);
        if (words.size() < 5 || !token(words[0]).isWord(u"alter") || !token(words[1]).isWord(u"table"))
            return false;
        // The search starts at the fourth word because the third is the table name; a table named
        // "alter" cannot be taken for the clause.
        for (qsizetype w = 3; w + 1 < words.size(); ++w) {
            if (token(words[w]).isWord(u"alter") && token(words[w + 1]).isWord(u"column"))
                return true;
        }
        return false;
    }

    qsizetype handle(qsizetype i)
    {
        const SqlToken &t = m_tokens.at(i);
        if (t.isTrivia()) {
            write(t.text, false);
            return i;
        }
        if (!m_started) {
            m_started = true;
            static const QStringList verbs{QStringLiteral("select"), QStringLiteral("insert"),
                                           QStringLiteral("update"), QStringLiteral("delete"),
                                           QStringLiteral("with"),   QStringLiteral("create"),
                                           QStringLiteral("drop"),   QStringLiteral("alter")};
            // The first significant token decides the verb, which handleWord later uses to check
            // delete and update statements.
            if (t.kind != Kind::Word || !verbs.contains(t.text, Qt::CaseInsensitive))
                fail(QStringLiteral("statement beginning with \"%1\"").arg(t.text));
            m_verb = t.text.toLower();
        }
        switch (t.kind) {
        case Kind::Word:
            return handleWord(i);
        case Kind::Symbol:
            return handleSymbol(i);
        case Kind::Variable:
            if (t.text.compare(u"@@identity", Qt::CaseInsensitive) != 0)
                fail(QStringLiteral("variable %1").arg(t.text));
            // @@identity is the only server variable with an SQLite counterpart; any other
            // variable is refused above.
            write(QStringLiteral("last_insert_rowid()"));
            return i;
        default:
            write(t.text);
            return i;
        }
    }

    qsizetype handleWord(qsizetype i)
    {
        const SqlToken &t = m_tokens.at(i);
        const QString word = t.text.toLower();
        const qsizetype next = nextSignificant(i);
        const bool isCall = token(next).isSymbol(u"(");
        Frame &frame = m_frames.last();

        // Only words outside every parenthesis are counted, so a sub-select does not disturb the
        // checks on the main statement.
        if (m_frames.size() == 1) {
            ++m_topLevelWords;
            // The second top-level word of a delete must be "from". A later "from", as in an
            // update or a delete joined to another table, has no SQLite form and is refused.
            if (m_verb == u"delete" && m_topLevelWords == 2 && word != u"from")
                fail(QStringLiteral("delete %1").arg(t.text));
            if (word == u"from" && (m_verb == u"update" || (m_verb == u"delete" && m_topLevelWords > 2)))
                fail(QStringLiteral("%1 ... from").arg(m_verb));
        }

        if (word == u"top")
            return handleTop(i);
        if (word == u"with" && isCall)
            return dropTableHint(i, next);
        if (word == u"into" && !previousWordIsOneOf(i, {u"insert"}))
            fail(QStringLiteral("select ... into"));
        // SQLite would apply the limit to the whole compound select rather than to this part, so
        // the combination is refused.
        if ((word == u"union" || word == u"intersect" || word == u"except") && !frame.limit.isEmpty())
            fail(QStringLiteral("select top ... %1").arg(word));
        if (word == u"as" && frame.call == Call::Cast)
            checkCastType(next);

        if (isCall && word == u"isnull") {
            write(QStringLiteral("ifnull"));
            return i;
        }
        if (isCall && word == u"scope_identity") {
            const qsizetype close = nextSignificant(next);
            if (!token(close).isSymbol(u")"))
                fail(QStringLiteral("scope_identity with arguments"));
            write(QStringLiteral("last_insert_rowid()"));
            // Returns the index of ")", so the loop resumes after the call and "scope_identity()"
            // becomes one token of output.
            return close;
        }
        if (isCall && word == u"ident_current") {
            // The "(" that follows opens a frame whose suffix closes this sub-select. Example:
            // ident_current('t') becomes "(select seq from sqlite_sequence where name = ('t')
            // collate nocase)".
            write(QStringLiteral("(select seq from sqlite_sequence where name = "));
            m_pendingCall = Call::IdentCurrent;
            return i;
        }
        if (isCall && word == u"convert")
            return handleConvert(next);
        if (isCall && word == u"cast")
            m_pendingCall = Call::Cast;
        write(t.text);
        return i;
    }

    qsizetype handleTop(qsizetype i)
    {
        // A "top" is accepted only right after select, distinct or all. The count may be a number
        // or a placeholder, bare or in parentheses, and anything else fails.
        if (!previousWordIsOneOf(i, {u"select", u"distinct", u"all"}))
            fail(QStringLiteral("top outside a select list"));
        qsizetype last = nextSignificant(i);
        qsizetype count = last;
        if (token(last).isSymbol(u"(")) {
            count = nextSignificant(last);
            last = nextSignificant(count);
            if (!token(last).isSymbol(u")"))
                fail(QStringLiteral("top with an expression"));
        }
        if (token(count).kind != Kind::Number && token(count).kind != Kind::Placeholder)
            fail(QStringLiteral("top with an expression"));
        const qsizetype after = nextSignificant(last);
        if (token(after).isWord(u"percent"))
            fail(QStringLiteral("top ... percent"));
        if (token(after).isWord(u"with") && token(nextSignificant(after)).isWord(u"ties"))
            fail(QStringLiteral("top ... with ties"));
        m_frames.last().limit = token(count).text;
        // The blanks after the count are skipped as well, so "select top 5 *" keeps a single blank
        // before "*".
        while (token(last + 1).kind == Kind::Space)
            ++last;
        return last;
    }

    qsizetype dropTableHint(qsizetype with, qsizetype open)
    {
        // Only "with (nolock)" hints, possibly several separated by commas, are accepted; they are
        // dropped, since SQLite takes no table hints.
        qsizetype i = nextSignificant(open);
        for (;;) {
            if (!token(i).isWord(u"nolock"))
                fail(QStringLiteral("table hint with (%1)").arg(token(i).text));
            i = nextSignificant(i);
            if (token(i).isSymbol(u")"))
                break;
            if (!token(i).isSymbol(u","))
                fail(QStringLiteral("table hint"));
            i = nextSignificant(i);
        }
        // Take the blank before "with" away too, keeping the words apart.
        if (token(with - 1).kind == Kind::Space && m_out.size() - 1 > m_lastSignificant)
            m_out.removeLast();
        if (i + 1 < m_tokens.size() && token(i + 1).kind != Kind::Space)
            write(QStringLiteral(" "), false);
        return i;
    }

    qsizetype handleConvert(qsizetype open)
    {
        const qsizetype type = nextSignificant(open);
        const qsizetype comma = nextSignificant(type);
        if (!token(type).isWord(u"date") || !token(comma).isSymbol(u","))
            fail(QStringLiteral("convert(%1, ...)").arg(token(type).text));
        write(QStringLiteral("convert_date("));
        m_frames.append(Frame{Call::ConvertDate, {}, {}});
        // The tokens up to the comma are skipped, so "convert(date, x)" becomes "convert_date(
        // x)", and the frame's ")" closes it.
        return comma;
    }

    void checkCastType(qsizetype type) const
    {
        static const QStringList dateTypes{QStringLiteral("date"),          QStringLiteral("datetime"),
                                           QStringLiteral("datetime2"),     QStringLiteral("smalldatetime"),
                                           QStringLiteral("datetimeoffset"), QStringLiteral("time")};
        // Dates are stored as text, so casting to a date or time type would not give the server's
        // meaning and is refused.
        if (token(type).kind == Kind::Word && dateTypes.contains(token(type).text, Qt::CaseInsensitive))
            fail(QStringLiteral("cast(... as %1)").arg(token(type).text));
    }

    qsizetype handleSymbol(qsizetype i)
    {
        const SqlToken &t = m_tokens.at(i);
        if (t.isSymbol(u"(")) {
            Frame frame{m_pendingCall, {}, {}};
            if (m_pendingCall == Call::IdentCurrent)
                frame.suffix = QStringLiteral(" collate nocase)");
            m_pendingCall = Call::None;
            m_frames.append(frame);
            write(t.text);
        } else if (t.isSymbol(u")")) {
            if (m_frames.size() == 1)
                fail(QStringLiteral("unbalanced parentheses"));
            const Frame frame = m_frames.takeLast();
            writeLimit(frame);
            write(t.text + frame.suffix);
        } else if (t.isSymbol(u",") && m_frames.last().call == Call::ConvertDate) {
            fail(QStringLiteral("convert with a style"));
        } else if (t.isSymbol(u";")) {
            if (m_frames.size() != 1)
                fail(QStringLiteral("unbalanced parentheses"));
            writeLimit(m_frames.last());
            // Cleared so that run() does not append the limit a second time after the ";".
            m_frames.last().limit.clear();
            write(t.text);
            m_ended = true;
        } else if (t.isSymbol(u"+") && (token(previousSignificant(i)).kind == Kind::String
                                        || token(nextSignificant(i)).kind == Kind::String)) {
            write(QStringLiteral("||"));
        } else {
            write(t.text);
        }
        return i;
    }

    // A reference to the caller's text; a Rewriter lives only for one translate() call.
    const QString &m_sql;
    const QList<SqlToken> m_tokens;
    QStringList m_out;
    qsizetype m_lastSignificant = -1;
    QList<Frame> m_frames;
    Call m_pendingCall = Call::None;
    QString m_verb;
    int m_topLevelWords = 0;
    bool m_started = false;
    bool m_ended = false;
};

} // namespace

// The lock is not held while translating, so two threads may translate the same statement at once
// and both store the same result. A statement that fails to translate throws and is not cached.
QString TsqlTranslator::toSqlite(const QString &tsql)
{
    // The same few hundred statements are prepared again and again.
    static QMutex mutex;
    static QHash<QString, QString> cache;
    {
        QMutexLocker lock(&mutex);
        const auto found = cache.constFind(tsql);
        if (found != cache.constEnd())
            return *found;
    }
    const QString sqlite = translate(tsql);
    QMutexLocker lock(&mutex);
    // When the cache reaches 4096 entries it is emptied entirely, which keeps memory bounded.
    if (cache.size() >= 4096)
        cache.clear();
    cache.insert(tsql, sqlite);
    return sqlite;
}

QString TsqlTranslator::translate(const QString &tsql)
{
    return Rewriter(tsql).run();
}
