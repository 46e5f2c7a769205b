#pragma once

#include <QString>

#include <stdexcept>

// A serial generation that refuses to charge a student (no scheme, no
// contract date); the text is for the user.
class ChargeGenerationError : public std::runtime_error
{
public:
    explicit ChargeGenerationError(const QString &text)
        : std::runtime_error(text.toStdString())
        , m_text(text)
    {
    }

    const QString &text() const { return m_text; }

private:
    QString m_text;
};
