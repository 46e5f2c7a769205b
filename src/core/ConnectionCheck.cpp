#include "core/ConnectionCheck.h"

#include <QAtomicInteger>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace ConnectionCheck {

namespace {
QString uniqueConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("orvenda-check-%1").arg(counter.fetchAndAddRelaxed(1));
}

// Runs the probe on a connection of its own and removes the connection
// afterwards, whatever the outcome.
template<typename Probe>
bool withConnection(const QString &driver, Probe probe)
{
    const QString name = uniqueConnectionName();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driver, name);
        ok = db.isValid() && probe(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}
} // namespace

bool sqliteDatabase(const QString &filePath)
{
    if (filePath.isEmpty())
        return false;
    const QFileInfo file(filePath);
    if (!file.exists()) {
        const QFileInfo folder(file.absolutePath());
        return folder.isDir() && folder.isWritable();
    }
    if (!file.isFile() || !file.isWritable())
        return false;
    return withConnection(QStringLiteral("QSQLITE"), [&](QSqlDatabase &db) {
        db.setDatabaseName(file.absoluteFilePath());
        if (!db.open())
            return false;
        // Opening does not read the file; a query tells a database from any
        // other file.
        QSqlQuery query(db);
        return query.exec(QStringLiteral("pragma schema_version"));
    });
}

bool odbcServer(const QString &odbcConnectionString, int loginTimeoutSeconds)
{
    if (odbcConnectionString.isEmpty())
        return false;
    return withConnection(QStringLiteral("QODBC"), [&](QSqlDatabase &db) {
        db.setDatabaseName(odbcConnectionString);
        db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(loginTimeoutSeconds));
        return db.open();
    });
}

} // namespace ConnectionCheck
