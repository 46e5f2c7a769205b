#pragma once

#include <QString>

// Throw-away connections that tell whether a database can be reached.
namespace ConnectionCheck {

// True when the SQLite database can be used: an existing file opens
// read-write as a database; a missing file could be created because its
// folder exists and is writable.  A missing file is never created here.
bool sqliteDatabase(const QString &filePath);

// True when an ODBC connection with the given connection string opens
// within the login timeout.
bool odbcServer(const QString &odbcConnectionString, int loginTimeoutSeconds);

} // namespace ConnectionCheck
