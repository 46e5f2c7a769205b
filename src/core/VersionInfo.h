#pragma once

#include <QString>

// The program's version block: version data compiled into the executable.
// Keys: "FileVersion", "LastCompiledTime", "ProductName", "ProductVersion",
// "CompanyName", "FileDescription", "LegalCopyright", "InternalName",
// "OriginalFilename". An unknown key gives an empty text.
namespace VersionInfo {

QString value(const QString &key);

} // namespace VersionInfo
