#pragma once

#include <QFile>
#include <QMutex>
#include <QSet>
#include <QString>

// Collects the text of every distinct statement the program runs, as written
// in the server's dialect (before any translation, placeholders as written),
// so that the test run can parse them all with a T-SQL grammar.
//
// One statement per line: a backslash is written as \\, a line feed as \n and
// a carriage return as \r. Each text is written once per process. Several
// processes may append to one file at once: the file is opened for appending
// without buffering and each line goes out in one write, so lines of
// different processes never interleave (a text run by several processes
// appears once for each of them).
class SqlStatementLog
{
public:
    explicit SqlStatementLog(const QString &filePath);
    SqlStatementLog(const SqlStatementLog &) = delete;
    SqlStatementLog &operator=(const SqlStatementLog &) = delete;

    // The log of the file named by ORVENDA_SQL_LOG (read once), or null when
    // the variable is unset or empty.
    static SqlStatementLog *ofProcess();

    // Writes the statement unless this log has already written it. Throws
    // DatabaseError when the file cannot be written.
    void record(const QString &statement);

    // The statement as one line of the file, without the line end.
    static QString line(const QString &statement);

private:
    QMutex m_mutex;
    QFile m_file;
    QSet<QString> m_written;
};
