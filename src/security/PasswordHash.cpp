/*
 * Hashes the UTF-8 bytes of the password with MD5 and returns the Base64 of the digest as a
 * Latin-1 string.
 */
#include "security/PasswordHash.h"

#include <QCryptographicHash>

namespace PasswordHash {

QString of(const QString &password)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5).toBase64());
}

} // namespace PasswordHash
