#include "core/MainDatabase.h"

#include "core/DBConnect.h"
#include "core/Database.h"
#include "core/DatabaseError.h"
#include "core/EmbeddedSchema.h"
#include "core/ErrorLog.h"
#include "core/FileLog.h"
#include "core/ServerSchemaCheck.h"

#include <QMutex>
#include <QSet>

namespace MainDatabase {

namespace {

// The security object and the data module each open the same database; the
// warning about it is written once.
void warnOnce(Database &database, const QString &connectionKey, const QString &warning)
{
    static QMutex mutex;
    static QSet<QString> warned;
    {
        const QMutexLocker lock(&mutex);
        if (warned.contains(connectionKey))
            return;
        warned.insert(connectionKey);
    }
    try {
        FileLog::write(warning);
    } catch (const std::exception &) {
        // errorLog below still records it
    }
    ErrorLog errorLog(database);
    errorLog.setUserName(qEnvironmentVariable("USER"));
    errorLog.SaveErrorLog(warning, QStringLiteral("ESchemaCheck"));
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
    const ServerSchemaCheck::Findings findings = ServerSchemaCheck::check(*database);
    if (!findings.missingStudentColumns.isEmpty())
        throw DatabaseError(ServerSchemaCheck::refusal(findings.missingStudentColumns));
    if (!findings.missingElsewhere.isEmpty())
        warnOnce(*database, connectionString, ServerSchemaCheck::warning(findings.missingElsewhere));
    return database;
}

} // namespace MainDatabase
