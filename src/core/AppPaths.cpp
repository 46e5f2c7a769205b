/*
 * Works out the program's folders. Each call creates the folder when missing and returns it with a
 * trailing slash, so callers can append file names directly.
 */
#include "core/AppPaths.h"

#include <QDir>
#include <QStandardPaths>

namespace AppPaths {

namespace {
QString withSeparator(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

QString userName()
{
    // USER, then LOGNAME, then the word "user" name the temporary folder, so different users on
    // one machine get separate folders.
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("LOGNAME");
    return name.isEmpty() ? QStringLiteral("user") : name;
}
} // namespace

QString programFolder()
{
    QString folder = qEnvironmentVariable("ORVENDA_HOME");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    return withSeparator(QDir(folder).absolutePath());
}

QString temporaryFolder()
{
    const QString folder = QDir(QDir::tempPath()).filePath(QStringLiteral("orvenda-") + userName());
    QDir().mkpath(folder);
    // Permissions are narrowed to the owner on every call, even when the folder already existed.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return withSeparator(folder);
}

} // namespace AppPaths
