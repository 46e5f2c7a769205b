#pragma once

#include <QHash>
#include <QSet>
#include <QStringList>

class Database;

// The production server's tables exist already, shared with the university's
// other programs; this tells which of the tables and columns the program
// knows the connected database lacks. Only the student table's columns are
// indispensable: the register cannot open without them. Elsewhere a shared
// database may legitimately differ in tables this program does not use.
namespace ServerSchemaCheck {

struct Findings
{
    QStringList missingStudentColumns; // "studenci.column"
    QStringList missingElsewhere;      // "table" or "table.column"
};

// `existingColumnsByLowerCaseTable` maps each lower-case table name to its
// column names in any case.
Findings compare(const QHash<QString, QSet<QString>> &existingColumnsByLowerCaseTable);
// Reads the connected database's columns and compares.
Findings check(Database &database);

// The message that refuses the connection.
QString refusal(const QStringList &missingStudentColumns);
// The warning written to the logs.
QString warning(const QStringList &missingElsewhere);

} // namespace ServerSchemaCheck
