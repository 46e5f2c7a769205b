#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

// A private in-memory SQLite connection with the T-SQL extensions registered,
// dropped again when the object goes.
class MemoryDatabase
{
public:
    MemoryDatabase();
    ~MemoryDatabase();
    MemoryDatabase(const MemoryDatabase &) = delete;
    MemoryDatabase &operator=(const MemoryDatabase &) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(m_name); }
    // Runs each statement; a failure ends the test with the engine's message.
    void exec(const QStringList &statements) const;
    // The first column of the first row of a SQLite statement with its values bound.
    QVariant value(const QString &sql, const QVariantMap &bindings = {}) const;

private:
    QString m_name;
};
