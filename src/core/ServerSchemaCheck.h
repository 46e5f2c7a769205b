#pragma once

#include <QStringList>

class Database;

// The production server's tables exist already; this tells which of the
// tables and columns the program needs the connected database lacks.
namespace ServerSchemaCheck {

// "table" for a missing table, "table.column" for a missing column.
QStringList missing(Database &database);

// The one message the start-up shows when something is missing.
QString message(const QStringList &missing);

} // namespace ServerSchemaCheck
