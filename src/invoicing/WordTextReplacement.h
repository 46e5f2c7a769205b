#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <stdexcept>

// Replaces placeholders in the text of one WordprocessingML part
// (word/document.xml, a header or a footer). Word keeps a paragraph's text in
// runs (<w:r>) and splits a typed "<<Saldo>>" over several of them whenever
// spelling marks, editing sessions or formatting touch it, so the text is
// searched paragraph by paragraph across the runs. The value goes into the
// run where the placeholder starts and takes that run's formatting; the rest
// of the placeholder is taken out of the runs that held it. Everything else in
// the part is left byte for byte as it was.
//
// Placeholders are found without regard to case, as Word's search finds them.
// Values are inserted as they are: a value is never searched again, so a
// value that reads like a placeholder stays as typed.
class WordTextReplacement
{
public:
    struct Value
    {
        QString placeholder;
        QString value;
    };

    // The part is no well-formed XML.
    class Error : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    explicit WordTextReplacement(QList<Value> values);

    // The part with every occurrence replaced; throws Error.
    QByteArray apply(const QByteArray &part) const;

private:
    QList<Value> m_values;
};
