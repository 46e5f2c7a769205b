#pragma once

#include <QDateTime>
#include <QString>

// The program's own dated log file under the program folder:
// Log/<year>/<nominative month name>/<day>/log.txt, UTF-16 LE without a BOM.
namespace FileLog {

// The file an entry made at the given moment goes to.
QString pathFor(const QDate &day);
// The entry text for a message written at the given moment.
QString entryText(const QDateTime &at, const QString &message);
// Appends one entry; the folders are created when missing. Throws
// std::runtime_error when the file cannot be written.
void write(const QString &message, const QDateTime &at = QDateTime::currentDateTime());

} // namespace FileLog
