/*
 * Maps each known key to a fixed text, with the version and compile time taken from BuildInfo's
 * constants. FileVersion and ProductVersion give the same value, as do ProductName and
 * InternalName; any other key falls through to an empty QString.
 */
#include "core/VersionInfo.h"

#include "BuildInfo.h"

#include <QDate>

namespace VersionInfo {

QString value(const QString &key)
{
    if (key == QLatin1String("FileVersion") || key == QLatin1String("ProductVersion"))
        return QString::fromLatin1(BuildInfo::fileVersion);
    if (key == QLatin1String("LastCompiledTime"))
        return QString::fromLatin1(BuildInfo::lastCompiledTime);
    if (key == QLatin1String("ProductName") || key == QLatin1String("InternalName"))
        return QStringLiteral("Orvenda");
    if (key == QLatin1String("OriginalFilename"))
        return QStringLiteral("orvenda");
    if (key == QLatin1String("CompanyName"))
        return QStringLiteral("Pelmark Technologies");
    if (key == QLatin1String("FileDescription"))
        return QStringLiteral("Orvenda – rozliczenia studiów podyplomowych");
    if (key == QLatin1String("LegalCopyright"))
        return QStringLiteral("© Pelmark Technologies");
    return {};
}

} // namespace VersionInfo
