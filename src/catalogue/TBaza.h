#pragma once

#include "core/Money.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class Database;

// One table of the catalogue: its own statement on the shared connection and
// the rows it returned, held in memory so that look-ups cost no round trip.
// Writes go to the server and are followed by a refresh of the rows.
class TBaza
{
public:
    struct Table
    {
        QString name;       // the table written by maintenance operations
        QString keyColumn;  // identity column; rows are also indexed by it
        QString nameColumn;   // rows are indexed by its exact text and the parent; may be empty
        QString parentColumn; // the id of the level above; may be empty
    };

    TBaza(Database &database, QString sql, QString displayName, Table table);
    virtual ~TBaza();
    TBaza(const TBaza &) = delete;
    TBaza &operator=(const TBaza &) = delete;

    // The name the start-up progress shows ("Otwieram bazę " + name + "...").
    const QString &DisplayName() const { return m_displayName; }
    const QString &Sql() const { return m_sql; }

    // Re-reads the rows of the wrapper's own statement.
    virtual void Query();
    int RecordCount() const { return int(m_rows.size()); }

    // A name as it is searched and stored: without leading and trailing
    // blanks and control characters.
    static QString Trim(const QString &text);

protected:
    Database &database() const { return m_database; }
    const Table &table() const { return m_table; }

    // The cached row with this key, or -1.
    int RowOfId(qint64 id) const;
    // The first cached row whose name column holds exactly `name` and whose
    // parent column (when the table has one) holds `parentId`; or -1.
    int RowOfName(const QString &name, qint64 parentId = 0) const;
    // The first cached row matching every (column, value) pair: integers by
    // value, texts exactly or ignoring case; or -1.
    int Locate(const QList<QPair<QString, QVariant>> &keys, Qt::CaseSensitivity textCase) const;

    QVariant Value(int row, const QString &column) const;
    QString Text(int row, const QString &column) const; // trimmed; empty for a missing row
    int Int(int row, const QString &column, int whenMissing) const;
    bool Bool(int row, const QString &column) const;
    Money MoneyOf(int row, const QString &column) const;
    QDate DateOf(int row, const QString &column) const;

    // Writes columns of the row with this key (column names are our own
    // literals) and refreshes; nothing happens when the key is not cached.
    void Update(qint64 id, const QList<QPair<QString, QVariant>> &columns);
    // Appends a row with these columns (our own literals), refreshes and
    // returns the identity this insert created.
    qint64 Insert(const QList<QPair<QString, QVariant>> &columns);
    // Runs a one-off statement and returns its first column as trimmed texts;
    // the wrapper's own rows are read again afterwards.
    QStringList List(const QString &sql, const QVariantHash &parameters = {});
    // An entry of the program's log file about a maintenance operation.
    static void WriteLog(const QString &message);

private:
    int ColumnIndex(const QString &column) const;

    Database &m_database;
    QString m_sql;
    QString m_displayName;
    Table m_table;
    QHash<QString, int> m_columnByLowerName;
    QList<QVariantList> m_rows;
    QHash<qint64, int> m_rowById;
    QHash<QPair<QString, qint64>, int> m_rowByName;
};
