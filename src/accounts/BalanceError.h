#pragma once

#include <QString>

#include <stdexcept>

// An account that cannot be replayed (a row without the date it is booked
// on). The stored balance stays as it was; the text is for the user.
class BalanceError : public std::runtime_error
{
public:
    explicit BalanceError(const QString &text)
        : std::runtime_error(text.toStdString())
        , m_text(text)
    {
    }

    const QString &text() const { return m_text; }

private:
    QString m_text;
};
