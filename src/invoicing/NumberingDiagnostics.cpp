/*
 * Checks one year's document numbers of one kind against the numbers reserved in `poczekalnia`,
 * and reports gaps and numbers used more than once.
 */
#include "invoicing/NumberingDiagnostics.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

#include <QMap>
#include <QSet>

QString NumberingDiagnostics::Report::message() const
{
    return consistent() ? QStringLiteral("Numery dokumentów są spójne.") : QStringLiteral("Brak spójnosci danych.");
}

NumberingDiagnostics::NumberingDiagnostics(Database &database)
    : m_database(database)
{
}

NumberingDiagnostics::Report NumberingDiagnostics::check(int year, DocumentKind kind)
{
    // Maps each number to the count of documents carrying it; rows with a null number are left
    // out.
    QMap<int, int> uses;
    {
        SqlQuery query = m_database.prepare(QStringLiteral("select numer, count(*)") + DocumentKinds::yearScope(kind)
                                            + QStringLiteral("group by numer"));
        query.bindAll(DocumentKinds::yearParameters(year)).execute();
        while (query.next())
            if (!query.isNull(0))
                uses.insert(query.toInt(0), query.toInt(1));
    }
    QSet<int> reserved;
    {
        // Reserved numbers are read from the whole table, without limiting them to the year or the
        // kind.
        SqlQuery query = m_database.prepare(QStringLiteral("select distinct numer from poczekalnia where numer is not null"));
        query.execute();
        while (query.next())
            reserved.insert(query.toInt(0));
    }

    Report report;
    if (!uses.isEmpty())
        report.largest = uses.lastKey();
    // For example, uses {1:1, 2:2, 5:1} with 3 reserved give largest 5, missing [4] and repeated
    // ["2 (2)"]; if 2 were also reserved it would read "2 (3)".
    for (int number = 1; number <= report.largest; ++number)
        if (!uses.contains(number) && !reserved.contains(number))
            report.missing.append(number);
    for (auto use = uses.cbegin(); use != uses.cend(); ++use)
        if (use.value() > 1)
            report.repeated.append(QStringLiteral("%1 (%2)").arg(use.key()).arg(use.value() + (reserved.contains(use.key()) ? 1 : 0)));
    return report;
}
