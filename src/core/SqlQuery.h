#pragma once

#include "core/Money.h"
#include "core/SqlValue.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

// A prepared statement with typed binding and typed reading of its rows.
// Failures throw DatabaseError with the server's text.
class SqlQuery
{
public:
    SqlQuery(QSqlQuery query, SqlValue::Engine engine, QString statement);

    SqlQuery &bind(const QString &name, const QVariant &value);
    SqlQuery &bind(const QString &name, Money value) { return bind(name, QVariant::fromValue(value)); }
    SqlQuery &bindAll(const QVariantHash &parameters);

    void execute();
    bool next();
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
    QSqlQuery m_query;
    QSqlRecord m_record; // the columns of the last execution
    SqlValue::Engine m_engine;
    QString m_statement;
};
