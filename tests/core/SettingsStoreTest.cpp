/*
 * Checks where the settings store keeps its files and that each file ends up readable and writable
 * by its owner alone. Each test opens a store through SettingsStore::open, sets one value and
 * commits it, then reads the file back with a plain QSettings and compares its permission bits.
 * While a TempHome is alive, the two products land in two ini files in that folder. Without the
 * home variable, UserStoreHome redirects Qt's native user-scope location into a temporary folder.
 */
#include "support/TempHome.h"

#include "core/SettingsStore.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The only bits an accepted store file may carry, so any group or other bit makes the comparison
// fail.
constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QFileDevice::Permissions ownerAndOthers(const QString &file)
{
    // QFile::permissions also reports the separate "user" bits, which depend on the running
    // process. Masking keeps only the owner, group and other bits, so the result can be compared
    // with ownerOnly.
    return QFile::permissions(file)
           & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
              | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
              | QFileDevice::ExeOther);
}

void write(SettingsStore::Product product, const QString &key, const QString &value)
{
    // Each call opens its own store and commits it before returning, so a later open of the same
    // product sees the value on disk.
    const auto store = SettingsStore::open(product);
    store->setValue(key, value);
    SettingsStore::commit(*store);
}

// Unsets ORVENDA_HOME and sends the user store into a folder of its own.
class UserStoreHome
{
public:
    UserStoreHome()
        : m_previous(qgetenv("ORVENDA_HOME"))
    {
        // The variable is unset so that open falls back to the user-scope store instead of a home
        // folder.
        qunsetenv("ORVENDA_HOME");
        // Only the native user-scope path is redirected, which keeps the test away from the real
        // user store.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    }
    // Puts back whatever value was read at construction.
    ~UserStoreHome() { qputenv("ORVENDA_HOME", m_previous); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
};
} // namespace

TEST(SettingsStore, HomeFolderKeepsOneOwnerOnlyFilePerProduct)
{
    TempHome home;
    write(SettingsStore::Product::Current, "a/b", "current");
    write(SettingsStore::Product::Archive, "a/b", "archive");

    // Each file is checked for its own value, which also shows that the two products do not share
    // one file.
    for (const auto &[file, value] : {std::pair{QStringLiteral("registry.ini"), QStringLiteral("current")},
                                      std::pair{QStringLiteral("registry-old.ini"), QStringLiteral("archive")}}) {
        const QString path = home.filePath(file);
        EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("a/b").toString(), value);
        EXPECT_EQ(ownerAndOthers(path), ownerOnly) << file.toStdString();
    }
}

TEST(SettingsStore, ExistingReadableFileIsMadePrivate)
{
    TempHome home;
    const QString path = home.filePath("registry.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The file is made group- and world-readable before the store touches it. This shows the store
    // tightens an existing file rather than only creating new private ones.
    QFile::setPermissions(path, ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther);

    write(SettingsStore::Product::Current, "a", "1");
    EXPECT_EQ(ownerAndOthers(path), ownerOnly);
}

TEST(SettingsStore, UserStoreIsUsedWithoutHomeAndIsPrivate)
{
    UserStoreHome userHome;
    write(SettingsStore::Product::Current, "Lindora/Mirtal/Baza/Server", "srv");

    const auto store = SettingsStore::open(SettingsStore::Product::Current);
    // The path of the open store must lie inside the redirected folder, under the organization
    // folder and file-name prefix checked on the next lines.
    EXPECT_TRUE(store->fileName().startsWith(userHome.path()));
    EXPECT_TRUE(store->fileName().contains("Pelmark Technologies"));
    EXPECT_TRUE(QFileInfo(store->fileName()).baseName().startsWith("Orvenda"));
    EXPECT_EQ(store->value("Lindora/Mirtal/Baza/Server").toString(), "srv");
    EXPECT_EQ(ownerAndOthers(store->fileName()), ownerOnly);

    const auto archive = SettingsStore::open(SettingsStore::Product::Archive);
    EXPECT_TRUE(QFileInfo(archive->fileName()).baseName().startsWith("OldOrvenda"));
    // The archive product is a separate user store, so the value written for the current product
    // must not appear in it.
    EXPECT_FALSE(archive->contains("Lindora/Mirtal/Baza/Server"));
}
