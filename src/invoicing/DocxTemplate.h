#pragma once

#include "invoicing/WordTextReplacement.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <stdexcept>

// A Word document (.docx) used as a template: read whole, its placeholders
// replaced in the body and in every header and footer, and written as a new
// document. The other parts of the package (styles, pictures, settings) are
// written back as they were read.
class DocxTemplate
{
public:
    // The file could not be read or written; the text is for the user.
    class Error : public std::runtime_error
    {
    public:
        explicit Error(const QString &text)
            : std::runtime_error(text.toStdString())
        {
        }
    };

    // Throws Error when the file is no Word document.
    explicit DocxTemplate(const QString &path);

    // Throws Error when a text part is no well-formed XML.
    void fill(const QList<WordTextReplacement::Value> &values);
    // Throws Error.
    void save(const QString &path) const;

private:
    // The text parts that fill() works on: the body, headers and footers.
    static bool isTextPart(const QString &name);

    struct Entry
    {
        QString name;
        QByteArray data;
    };

    QString m_path;
    QList<Entry> m_entries;
};
