#include "core/MainDatabase.h"

#include "core/DBConnect.h"
#include "core/Database.h"
#include "core/DatabaseError.h"
#include "core/EmbeddedSchema.h"
#include "core/ErrorLog.h"
#include "core/FileLog.h"
#include "core/ServerSchemaCheck.h"

#include <QHash>
#include <QMutex>

namespace MainDatabase {

namespace {

void warn(Database &database, const QString &warning)
{
    try {
        FileLog::write(warning);
    } catch (const std::exception &) {
        // errorLog below still records it
    }
    ErrorLog errorLog(database);
    errorLog.setUserName(qEnvironmentVariable("USER"));
    errorLog.SaveErrorLog(warning, QStringLiteral("ESchemaCheck"));
}

// The security object and the data module each open the same database: its
// columns are read once per process, and a warning is written once. A refusal
// is not remembered: the database may be mended while the login dialog waits.
ServerSchemaCheck::Findings checkOnce(Database &database, const QString &connectionString)
{
    static QMutex mutex;
    static QHash<QString, ServerSchemaCheck::Findings> checked;
    {
        const QMutexLocker lock(&mutex);
        const auto found = checked.constFind(connectionString);
        if (found != checked.constEnd())
            return *found;
    }
    const ServerSchemaCheck::Findings findings = ServerSchemaCheck::check(database);
    if (!findings.missingStudentColumns.isEmpty())
        return findings;
    {
        const QMutexLocker lock(&mutex);
        checked.insert(connectionString, findings);
    }
    if (!findings.missingElsewhere.isEmpty())
        warn(database, ServerSchemaCheck::warning(findings.missingElsewhere));
    return findings;
}

} // namespace

std::unique_ptr<Database> openEmbedded(const QString &filePath)
{
    if (filePath.isEmpty())
        throw DatabaseError(QStringLiteral("Nie podano nazwy bazy danych."));
    auto database = Database::openSqlite(filePath);
    EmbeddedSchema::ensureMain(*database);
    return database;
}

std::unique_ptr<Database> open(const TDBConnect &settings)
{
    if (settings.Engine() == TDBConnect::TEngine::SQLite)
        return openEmbedded(settings.sqliteFilePath());
    const QString connectionString = settings.CreateOdbcConnectionString();
    auto database = Database::openOdbc(connectionString);
    const ServerSchemaCheck::Findings findings = checkOnce(*database, connectionString);
    if (!findings.missingStudentColumns.isEmpty())
        throw DatabaseError(ServerSchemaCheck::refusal(findings.missingStudentColumns));
    return database;
}

} // namespace MainDatabase
