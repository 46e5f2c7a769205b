#pragma once

#include <QString>

#include <stdexcept>

// A printout that could not be made (a file that cannot be written, a
// printer that refuses); the text is for the user.
class ReportError : public std::runtime_error
{
public:
    explicit ReportError(const QString &text)
        : std::runtime_error(text.toStdString())
        , m_text(text)
    {
    }

    const QString &text() const { return m_text; }

private:
    QString m_text;
};
