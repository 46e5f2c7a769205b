#pragma once

#include <QString>

#include <memory>

class QSettings;

// The per-user settings store of the program (on Windows the registry key
// HKEY_CURRENT_USER\Software\Pelmark Technologies\<product>).
//
// When ORVENDA_HOME is set the store is an INI file inside that folder
// instead, so a demo, a test or a second installation never touches the
// user's own settings: "registry.ini" for the product "Orvenda" and
// "registry-old.ini" for "OldOrvenda" (the archive database), one file per
// product just as the user store keeps one file or key per product.
//
// Store files are readable by their owner only: they hold passwords.
class SettingsStore
{
public:
    enum class Product { Current, Archive };

    static QString organisationName();
    // "Orvenda", or "OldOrvenda" for the archive database.
    static QString productName(Product product);

    // Opens the store of the product; the file is created (mode 0600) when
    // the store is a file that does not exist yet.
    static std::unique_ptr<QSettings> open(Product product = Product::Current);

    // Writes pending changes to disk and keeps the file private to its owner.
    static void commit(QSettings &settings);

private:
    static void restrictToOwner(const QString &fileName);
};
