#include "core/MainDatabase.h"

#include "core/DBConnect.h"
#include "core/Database.h"
#include "core/DatabaseError.h"
#include "core/EmbeddedSchema.h"
#include "core/ServerSchemaCheck.h"

namespace MainDatabase {

std::unique_ptr<Database> open(const TDBConnect &settings)
{
    if (settings.Engine() == TDBConnect::TEngine::SQLite) {
        const QString file = settings.sqliteFilePath();
        if (file.isEmpty())
            throw DatabaseError(QStringLiteral("Nie podano nazwy bazy danych."));
        auto database = Database::openSqlite(file);
        EmbeddedSchema::ensureMain(*database);
        return database;
    }
    auto database = Database::openOdbc(settings.CreateOdbcConnectionString());
    const QStringList missing = ServerSchemaCheck::missing(*database);
    if (!missing.isEmpty())
        throw DatabaseError(ServerSchemaCheck::message(missing));
    return database;
}

} // namespace MainDatabase
