#pragma once

#include <QString>

class Database;

// Writes the errorLog rows of failures the program does not show to the user.
class ErrorLog
{
public:
    explicit ErrorLog(Database &database);

    // The user the rows are written for (the logged-in user's name).
    void setUserName(const QString &userName) { m_userName = userName; }

    // Appends one row. Never throws: when even the table cannot be written,
    // the entry goes to the file log instead, so nothing vanishes.
    void SaveErrorLog(const QString &message, const QString &errorClass) noexcept;

private:
    Database &m_database;
    QString m_userName;
};
