#pragma once

#include <QString>

#include <stdexcept>

// A statement or connection failed. Carries the server's own text, which is
// what the user and the error log get to see.
class DatabaseError : public std::runtime_error
{
public:
    DatabaseError(const QString &serverText, const QString &statement = {})
        : std::runtime_error(serverText.toStdString())
        , m_serverText(serverText)
        , m_statement(statement)
    {
    }

    const QString &serverText() const { return m_serverText; }
    const QString &statement() const { return m_statement; }

private:
    QString m_serverText;
    QString m_statement;
};
