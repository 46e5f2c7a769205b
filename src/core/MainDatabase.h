#pragma once

#include <QString>

#include <memory>

class Database;
class TDBConnect;

// Opens the database a workstation's settings name, ready for the program:
// the embedded file gets its schema, or what a newer program added to it; a
// server database is checked for the tables and columns the program needs.
namespace MainDatabase {

// Throws DatabaseError with a text for the user when the database cannot be
// opened or its student table lacks a column the register needs. Other
// missing tables and columns of a server database are a warning, written
// once per process to the file log and errorLog, and the program goes on.
std::unique_ptr<Database> open(const TDBConnect &settings);

// An embedded database file (created when missing), brought up to date.
std::unique_ptr<Database> openEmbedded(const QString &filePath);

} // namespace MainDatabase
