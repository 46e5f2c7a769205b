#pragma once

#include <QString>

class QSettings;

// Text values of the settings store.
namespace SettingsText {

// The text stored under the key, or the fallback when nothing is stored.
// A value typed by hand into an INI file with a comma and no quotes reads
// back as a list; it is joined again so "host,1433" stays one text.
QString read(const QSettings &store, const QString &key, const QString &fallback);

// Passwords are stored as Base64 of their UTF-8 text.
QString encode(const QString &plain);
QString decode(const QString &stored);
QString readEncoded(const QSettings &store, const QString &key, const QString &fallback);

} // namespace SettingsText
