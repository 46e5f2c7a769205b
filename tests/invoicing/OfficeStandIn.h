#pragma once

#include "core/SettingsStore.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>

// A stand-in for LibreOffice: the shell script "soffice" in a folder, set as
// the converter of the settings (Dokumenty/LibreOffice). The script sees the
// document as $p and the --outdir folder as $o, then runs its action.
namespace OfficeStandIn {

inline const QByteArray writesPdf = "echo '%PDF' > \"$o/$(basename \"$p\" .docx).pdf\"\n";
inline const QByteArray fails = "echo 'Error: source file could not be loaded'\nexit 1\n";

inline void install(const QString &folder, const QByteArray &action)
{
    const QString path = QDir(folder).filePath(QStringLiteral("soffice"));
    QFile script(path);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nfor a in \"$@\"; do [ \"$p\" = --outdir ] && o=\"$a\"; p=\"$a\"; done\n" + action);
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const auto store = SettingsStore::open();
    store->setValue(QStringLiteral("Dokumenty/LibreOffice"), path);
    SettingsStore::commit(*store);
}

} // namespace OfficeStandIn
