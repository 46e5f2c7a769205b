#pragma once

#include <QStringView>

class QSqlDatabase;
struct sqlite3;

// What a connection to the embedded engine needs to run the statements
// TsqlTranslator produces with the server's meaning:
//   getdate()               the current local time in dateTimeFormat
//   year(d), month(d), day(d)
//                           parts of a date stored in dateTimeFormat (also
//                           "yyyy-MM-dd" alone, or with "T" before the time)
//   convert_date(d)         the day of d at midnight, in dateTimeFormat
//   len(s)                  length without trailing blanks
//   upper(s), lower(s)      for every alphabet, not only ASCII
//   like(pattern, s[, esc]) the LIKE operator: % and _, the ESCAPE clause,
//                           case-insensitive for every alphabet, accents count
//   NOCASE collation        case-insensitive, accents count, Polish order
// It also stops the engine from reading a double-quoted name that matches no
// column as a string literal, so a misspelt bracketed column fails loudly.
namespace SqliteExtensions {

// The one text form every date and time is stored and compared in.
inline constexpr QStringView dateTimeFormat = u"yyyy-MM-dd HH:mm:ss.zzz";

// Throws std::runtime_error when the engine refuses a registration.
void registerOn(sqlite3 *db);

// Registers on an open connection of Qt's SQLite driver; returns false when
// the connection is not one (another driver, or not open).
bool registerOn(const QSqlDatabase &db);

} // namespace SqliteExtensions
