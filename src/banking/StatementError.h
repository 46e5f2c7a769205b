#pragma once

#include <QString>

#include <stdexcept>

// A bank statement that cannot be read or analysed (no transfers, an amount
// or a date that is no such thing); the text is for the user.
class StatementError : public std::runtime_error
{
public:
    explicit StatementError(const QString &text)
        : std::runtime_error(text.toStdString())
        , m_text(text)
    {
    }

    const QString &text() const { return m_text; }

private:
    QString m_text;
};
