#pragma once

#include <QList>
#include <QString>
#include <QStringView>

struct SqlToken
{
    enum class Kind {
        Space,       // blanks and line breaks
        Comment,     // -- to the end of the line, or /* ... */
        Word,        // keyword or plain name
        QuotedName,  // "name" or [name]; text holds the double-quoted form
        String,      // '...' or N'...'; text holds the '...' form
        Number,
        Placeholder, // :name
        Variable,    // @name or @@name
        Symbol       // operator or punctuation, e.g. ( ) , ; <> !=
    };

    Kind kind;
    QString text;

    bool isTrivia() const { return kind == Kind::Space || kind == Kind::Comment; }
    bool isWord(QStringView word) const
    {
        return kind == Kind::Word && text.compare(word, Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(QStringView symbol) const { return kind == Kind::Symbol && text == symbol; }
};

// Splits a T-SQL statement into tokens. Joining the texts of the tokens gives
// the statement back, except that bracketed names come out double-quoted and
// national string literals lose their N prefix. Throws SqlTranslationError
// on an unterminated literal, name or comment.
class SqlTokenizer
{
public:
    static QList<SqlToken> tokenize(const QString &sql);
};
