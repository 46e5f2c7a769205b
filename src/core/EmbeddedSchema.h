#pragma once

class Database;

// The embedded engine keeps the whole schema itself: a new database file gets
// every table, index and reference row; an existing one is left as it is.
namespace EmbeddedSchema {

// The main database. Returns true when the schema was created now.
bool ensureMain(Database &database);
// The service-message database.
bool ensureMessages(Database &database);

} // namespace EmbeddedSchema
