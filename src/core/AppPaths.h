#pragma once

#include <QString>

// Folders of an installation.
namespace AppPaths {

// The program folder: settings files, holiday files, logs, templates and PDFs.
// $ORVENDA_HOME when set, otherwise the per-user application data folder.
// Created when missing; ends with a separator.
QString programFolder();

// A per-user folder under the system's temporary location; created when
// missing; ends with a separator.
QString temporaryFolder();

} // namespace AppPaths
