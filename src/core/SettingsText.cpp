/*
 * Reads text values from the settings store, joining values that came back as lists, and stores
 * passwords as Base64 of their UTF-8 bytes.
 */
#include "core/SettingsText.h"

#include <QSettings>
#include <QStringList>

namespace SettingsText {

QString read(const QSettings &store, const QString &key, const QString &fallback)
{
    if (!store.contains(key))
        return fallback;
    const QVariant value = store.value(key);
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

QString encode(const QString &plain)
{
    return QString::fromLatin1(plain.toUtf8().toBase64());
}

QString decode(const QString &stored)
{
    return QString::fromUtf8(QByteArray::fromBase64(stored.toLatin1()));
}

QString readEncoded(const QSettings &store, const QString &key, const QString &fallback)
{
    // The key is checked first, so an absent key returns the fallback as given rather than
    // decoding it.
    return store.contains(key) ? decode(read(store, key, QString())) : fallback;
}

} // namespace SettingsText
