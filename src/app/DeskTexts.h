#pragma once

#include <QDateTime>
#include <QString>

// The texts of the desk's header and connection lines.
namespace DeskTexts {

// "Hasło wygaśnie za 1 dzień." / "Hasło wygaśnie za 5 dni.": n counts the
// calendar days from now to the expiry (0 once it has passed). Empty when
// the password does not expire.
QString passwordExpiryLine(const QDateTime &now, const QDateTime &expiry);

// "O. logowanie: 5 marca 2024 r. 14:07"; empty without a previous login.
QString lastLoginLine(const QDateTime &lastLogin);

// The value of a key ("Data Source", "Initial Catalog") of a connection
// string: the text after "<key>=" up to the next ";".
QString connectionValue(const QString &connectionString, const QString &key);

// "Wersja: … " with the "Serwer: " and "Baza: " lines of the connection.
QString versionLines(const QString &connectionString);

} // namespace DeskTexts
