/*
 * Opens the per-user settings store and keeps its file readable and writable by its owner only.
 * When a home folder is named by an environment variable, the store is an INI file there;
 * otherwise it is the platform's native user store. open creates a missing file with owner-only
 * mode before QSettings touches it, then tightens the mode of any existing file. commit syncs and
 * then tightens again, so a file that sync writes also ends up owner-only.
 */
#include "core/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {
// Read and write for the owner, nothing for group or others: mode 0600.
constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString homeFileName(SettingsStore::Product product)
{
    return product == SettingsStore::Product::Archive ? QStringLiteral("registry-old.ini")
                                                      : QStringLiteral("registry.ini");
}

// QSettings keeps the mode of an existing file when it rewrites it, so a
// file created private stays private from its first byte on.
void createPrivate(const QString &fileName)
{
    // An empty name has no file to create, and an existing file is left as it is; restrictToOwner
    // narrows its mode afterwards.
    if (fileName.isEmpty() || QFileInfo::exists(fileName))
        return;
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    // NewOnly fails if the file has appeared in the meantime, so an existing store is never
    // truncated; the new file stays empty for QSettings to fill.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly))
        file.close();
}
} // namespace

QString SettingsStore::organisationName()
{
    return QStringLiteral("Pelmark Technologies");
}

QString SettingsStore::productName(Product product)
{
    return product == Product::Archive ? QStringLiteral("OldOrvenda") : QStringLiteral("Orvenda");
}

std::unique_ptr<QSettings> SettingsStore::open(Product product)
{
    std::unique_ptr<QSettings> settings;
    const QString home = qEnvironmentVariable("ORVENDA_HOME");
    // An empty variable counts as unset and selects the native store.
    if (!home.isEmpty()) {
        const QString fileName = QDir(home).absoluteFilePath(homeFileName(product));
        createPrivate(fileName);
        settings = std::make_unique<QSettings>(fileName, QSettings::IniFormat);
    } else {
        settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                               organisationName(), productName(product));
#ifndef Q_OS_WIN
        // The Windows native store is the registry, so there is no file to pre-create there.
        createPrivate(settings->fileName());
#endif
    }
    restrictToOwner(settings->fileName());
    return settings;
}

void SettingsStore::commit(QSettings &settings)
{
    settings.sync();
    restrictToOwner(settings.fileName());
}

void SettingsStore::restrictToOwner(const QString &fileName)
{
    // Nothing is done when the name is not a regular file, such as a store not yet written.
    if (QFileInfo(fileName).isFile())
        QFile::setPermissions(fileName, ownerOnly);
}
