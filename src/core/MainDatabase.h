#pragma once

#include <memory>

class Database;
class TDBConnect;

// Opens the database a workstation's settings name, ready for the program:
// the embedded file gets its schema on first use; a server database is
// checked for the tables and columns the program needs.
namespace MainDatabase {

// Throws DatabaseError with a text for the user when the database cannot be
// opened or lacks what the program needs.
std::unique_ptr<Database> open(const TDBConnect &settings);

} // namespace MainDatabase
