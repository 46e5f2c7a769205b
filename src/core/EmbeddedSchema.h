#pragma once

class Database;

// The embedded engine keeps the whole schema itself: a new database file gets
// every table, index and reference row; a file made by an earlier build gains
// the tables, columns and indexes the program has learnt since. Nothing is
// dropped and no row is touched.
namespace EmbeddedSchema {

// The main database. Returns true when the schema was created now.
bool ensureMain(Database &database);
// The service-message database.
bool ensureMessages(Database &database);

} // namespace EmbeddedSchema
