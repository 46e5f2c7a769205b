#pragma once

#include "core/Database.h"
#include "core/SqlQuery.h"

#include <QList>
#include <QString>
#include <QStringList>

// Statements over a list of ids, `select … where <key> in (%1)`, run a chunk
// of ids at a time: the server accepts at most 2100 parameters in one
// statement. Each chunk's query is read to its end before the next runs.
namespace SqlIdChunks {

inline constexpr qsizetype idsPerStatement = 500;

template <typename OnRow>
void read(Database &database, const QString &statement, const QList<int> &ids, OnRow onRow)
{
    for (qsizetype start = 0; start < ids.size(); start += idsPerStatement) {
        const QList<int> chunk = ids.mid(start, idsPerStatement);
        QStringList placeholders;
        placeholders.reserve(chunk.size());
        for (qsizetype i = 0; i < chunk.size(); ++i)
            placeholders.append(QStringLiteral(":i%1").arg(i));
        SqlQuery query = database.prepare(statement.arg(placeholders.join(QLatin1Char(','))));
        for (qsizetype i = 0; i < chunk.size(); ++i)
            query.bind(placeholders.at(i), chunk.at(i));
        query.execute();
        while (query.next())
            onRow(query);
    }
}

} // namespace SqlIdChunks
