#pragma once

#include <QString>

#include <stdexcept>

// The command line is wrong: the program prints the message and the usage
// text and ends with code 2.
class BatchUsageError : public std::runtime_error
{
public:
    explicit BatchUsageError(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// A command refused or could not do its work: the program prints the Polish
// message for people and ends with code 1.
class BatchFailure : public std::runtime_error
{
public:
    explicit BatchFailure(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};
