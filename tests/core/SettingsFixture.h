#pragma once

#include "support/TempHome.h"
#include "core/Singleton.h"

#include <QSettings>
#include <gtest/gtest.h>

#include <memory>

// A fresh settings store for each test, read and written behind the back of
// the classes under test; the archive flag is off again afterwards.
class SettingsFixture : public ::testing::Test
{
protected:
    ~SettingsFixture() override { TSingleton::Instance().SetOldDB(false); }

    QString storeFile(bool archive = false) const
    {
        return home.filePath(archive ? QStringLiteral("registry-old.ini") : QStringLiteral("registry.ini"));
    }

    std::unique_ptr<QSettings> raw(bool archive = false) const
    {
        return std::make_unique<QSettings>(storeFile(archive), QSettings::IniFormat);
    }

    void store(const QString &key, const QString &value, bool archive = false) const
    {
        auto settings = raw(archive);
        settings->setValue(key, value);
        settings->sync();
    }

    static QString base64(const QString &text) { return QString::fromLatin1(text.toUtf8().toBase64()); }

    TempHome home;
};
