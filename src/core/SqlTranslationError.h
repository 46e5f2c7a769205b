#pragma once

#include <QString>

#include <stdexcept>

// A statement written for SQL Server that cannot be run on the embedded
// engine as it stands. The message names the construct and the statement.
class SqlTranslationError : public std::runtime_error
{
public:
    SqlTranslationError(const QString &construct, const QString &statement)
        : std::runtime_error(QStringLiteral("SQL construct not supported on SQLite: %1 (in: %2)")
                                 .arg(construct, statement.simplified())
                                 .toStdString())
    {
    }
};
