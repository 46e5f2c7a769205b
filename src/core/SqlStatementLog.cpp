/*
 * Records each distinct statement text once per process, written as one escaped line appended to a
 * file. ofProcess builds the single log lazily from an environment variable. record holds the
 * mutex while it checks the set of written texts, opens the file on first need, writes and
 * remembers the text, so threads can share one log.
 */
#include "core/SqlStatementLog.h"

#include "core/DatabaseError.h"

#include <QMutexLocker>

#include <memory>

SqlStatementLog::SqlStatementLog(const QString &filePath)
    : m_file(filePath)
{
}

SqlStatementLog *SqlStatementLog::ofProcess()
{
    // Initialised once, on the first call; the pointer stays null for the whole process when the
    // variable is unset.
    static const std::unique_ptr<SqlStatementLog> log = []() -> std::unique_ptr<SqlStatementLog> {
        const QString filePath = qEnvironmentVariable("ORVENDA_SQL_LOG");
        if (filePath.isEmpty())
            return nullptr;
        return std::make_unique<SqlStatementLog>(filePath);
    }();
    return log.get();
}

void SqlStatementLog::record(const QString &statement)
{
    const QMutexLocker lock(&m_mutex);
    // Repeats return before the file is touched, so the file opens only when the first new
    // statement arrives.
    if (m_written.contains(statement))
        return;
    // A failed open throws and leaves the file closed, so the next call tries again.
    if (!m_file.isOpen() && !m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        throw DatabaseError(QStringLiteral("Nie można otworzyć dziennika poleceń SQL %1: %2")
                                .arg(m_file.fileName(), m_file.errorString()));
    const QByteArray bytes = (line(statement) + QLatin1Char('\n')).toUtf8();
    // A short write throws before the text is remembered, so the same statement is retried on a
    // later call.
    if (m_file.write(bytes) != bytes.size())
        throw DatabaseError(QStringLiteral("Nie można zapisać dziennika poleceń SQL %1: %2")
                                .arg(m_file.fileName(), m_file.errorString()));
    m_written.insert(statement);
}

QString SqlStatementLog::line(const QString &statement)
{
    QString escaped;
    escaped.reserve(statement.size());
    for (const QChar c : statement) {
        // Backslashes are doubled, so a real backslash followed by n writes as \\n and cannot be
        // read back as the \n of an escaped line feed.
        if (c == QLatin1Char('\\'))
            escaped += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            escaped += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            escaped += QLatin1String("\\r");
        else
            escaped += c;
    }
    return escaped;
}
