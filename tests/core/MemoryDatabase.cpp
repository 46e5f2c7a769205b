/*
 * Opens a uniquely named in-memory SQLite connection with the extensions registered and closes it
 * on destruction. Its two helpers run statements or read one value and report any failure through
 * GoogleTest instead of returning an error.
 */
#include "MemoryDatabase.h"

#include "core/SqliteExtensions.h"

#include <QSqlError>
#include <QUuid>

#include <gtest/gtest.h>

// A fresh UUID gives each instance its own connection name, so several of these never collide on
// one.
MemoryDatabase::MemoryDatabase() : m_name(QUuid::createUuid().toString())
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(QStringLiteral(":memory:"));
    EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
    EXPECT_TRUE(SqliteExtensions::registerOn(db));
}

MemoryDatabase::~MemoryDatabase()
{
    // The connection is closed before removeDatabase, so no open handle remains under that name.
    QSqlDatabase::database(m_name).close();
    QSqlDatabase::removeDatabase(m_name);
}

void MemoryDatabase::exec(const QStringList &statements) const
{
    QSqlQuery query(db());
    // ASSERT_TRUE returns from exec at the first failing statement, so later statements are not
    // run.
    for (const QString &sql : statements)
        ASSERT_TRUE(query.exec(sql)) << sql.toStdString() << ": " << query.lastError().text().toStdString();
}

QVariant MemoryDatabase::value(const QString &sql, const QVariantMap &bindings) const
{
    QSqlQuery query(db());
    if (!query.prepare(sql)) {
        ADD_FAILURE() << sql.toStdString() << ": " << query.lastError().text().toStdString();
        return {};
    }
    for (auto it = bindings.begin(); it != bindings.end(); ++it)
        query.bindValue(it.key(), it.value());
    // A query that runs but yields no row also counts as a failure, and an invalid QVariant is
    // returned.
    if (!query.exec() || !query.next()) {
        ADD_FAILURE() << sql.toStdString() << ": " << query.lastError().text().toStdString();
        return {};
    }
    return query.value(0);
}
