#pragma once

#include <QString>

// The stored form of a password in `users.pass`: Base64 of the MD5 digest of
// its UTF-8 bytes. Other programs of the university read the same table, so
// the form cannot change.
namespace PasswordHash {

QString of(const QString &password);

} // namespace PasswordHash
