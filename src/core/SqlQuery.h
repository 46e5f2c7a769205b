#pragma once

#include "core/Money.h"
#include "core/SqlValue.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

class Database;

// A prepared statement with typed binding and typed reading of its rows.
// Failures throw DatabaseError with the server's text. Its result counts as
// open on the connection from execute() until next() has returned false,
// finish() is called or the query goes.
class SqlQuery
{
public:
    SqlQuery(QSqlQuery query, Database &database, quint64 id, QString statement);
    ~SqlQuery();
    SqlQuery(SqlQuery &&other) noexcept;
    SqlQuery &operator=(SqlQuery &&other) noexcept;
    SqlQuery(const SqlQuery &) = delete;
    SqlQuery &operator=(const SqlQuery &) = delete;

    SqlQuery &bind(const QString &name, const QVariant &value);
    SqlQuery &bind(const QString &name, Money value) { return bind(name, QVariant::fromValue(value)); }
    SqlQuery &bindAll(const QVariantHash &parameters);

    void execute();
    bool next();
    // Releases the rows not read, so that the connection can run the next statement.
    void finish();
    int rowsAffected() const { return m_query.numRowsAffected(); }
    QVariant lastInsertId() const { return m_query.lastInsertId(); }
    bool nextResult() { return m_query.nextResult(); }

    // Column access by position or by name (names compare case-insensitively,
    // as the server's do).
    QVariant value(int column) const;
    QVariant value(const QString &column) const;
    bool isNull(int column) const { return m_query.isNull(column); }
    bool isNull(const QString &column) const;

    QString text(int column) const { return value(column).toString(); }
    QString text(const QString &column) const { return value(column).toString(); }
    int toInt(int column) const { return value(column).toInt(); }
    int toInt(const QString &column) const { return value(column).toInt(); }
    qint64 toInt64(int column) const { return value(column).toLongLong(); }
    qint64 toInt64(const QString &column) const { return value(column).toLongLong(); }
    bool toBool(int column) const { return SqlValue::toBool(value(column)); }
    bool toBool(const QString &column) const { return SqlValue::toBool(value(column)); }
    Money money(int column) const { return SqlValue::toMoney(value(column)); }
    Money money(const QString &column) const { return SqlValue::toMoney(value(column)); }
    QDate date(int column) const { return SqlValue::toDate(value(column)); }
    QDate date(const QString &column) const { return SqlValue::toDate(value(column)); }
    QDateTime dateTime(int column) const { return SqlValue::toDateTime(value(column)); }
    QDateTime dateTime(const QString &column) const { return SqlValue::toDateTime(value(column)); }

    int columnCount() const;
    QString columnName(int column) const;
    int columnIndex(const QString &column) const;

private:
    void closeResult() noexcept;

    QSqlQuery m_query;
    QSqlRecord m_record; // the columns of the last execution
    Database *m_database;
    quint64 m_id;        // 0 once moved from
    bool m_resultOpen = false;
    QString m_statement;
};
