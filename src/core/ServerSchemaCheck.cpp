/*
 * Works out which tables and columns the program expects are missing from the connected database,
 * and splits them into two lists: columns of the student result set, and everything else. check
 * reads every table and column name from INFORMATION_SCHEMA.COLUMNS into a lower-cased map and
 * passes it to compare. refusal and warning then turn the two lists into their user-facing texts.
 */
#include "core/ServerSchemaCheck.h"

#include "core/Database.h"
#include "core/Schema.h"
#include "core/SqlQuery.h"

namespace ServerSchemaCheck {

Findings compare(const QHash<QString, QSet<QString>> &existingColumnsByLowerCaseTable)
{
    // A one-table schema holding only the columns the student result set needs, so their absence
    // is reported apart from the rest.
    const Schema::SchemaTable students{QStringLiteral("studenci"), Schema::studentResultSetColumns(), {}};
    Findings findings;
    findings.missingStudentColumns = Schema::missingColumns({students}, existingColumnsByLowerCaseTable);
    for (const QString &missing : Schema::missingColumns(Schema::mainTables(), existingColumnsByLowerCaseTable)) {
        // Entries already in the student list are skipped, compared without regard to case, so no
        // name is reported in both lists.
        if (!findings.missingStudentColumns.contains(missing, Qt::CaseInsensitive))
            findings.missingElsewhere.append(missing);
    }
    return findings;
}

Findings check(Database &database)
{
    QHash<QString, QSet<QString>> existing;
    SqlQuery columns = database.prepare(
        QStringLiteral("select TABLE_NAME, COLUMN_NAME from INFORMATION_SCHEMA.COLUMNS"));
    columns.execute();
    while (columns.next())
        existing[columns.text(0).toLower()].insert(columns.text(1).toLower());
    return compare(existing);
}

QString refusal(const QStringList &missingStudentColumns)
{
    return QStringLiteral("W bazie danych brakuje tabel lub kolumn potrzebnych programowi:\n\n%1\n\n"
                          "Skontaktuj się z administratorem bazy danych.")
        .arg(missingStudentColumns.join(QStringLiteral(", ")));
}

QString warning(const QStringList &missingElsewhere)
{
    return QStringLiteral("W bazie danych brakuje tabel lub kolumn, z których korzysta program "
                          "(funkcje, które ich używają, zgłoszą błąd): %1")
        .arg(missingElsewhere.join(QStringLiteral(", ")));
}

} // namespace ServerSchemaCheck
