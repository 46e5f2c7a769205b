/*
 * Reads each service code afresh from the installation settings on every call, trimmed, so a
 * changed setting takes effect without a restart.
 */
#include "app/ServiceCodes.h"

#include "core/SettingsStore.h"

#include <QSettings>

namespace ServiceCodes {

namespace {

// The "Kod/" prefix puts the key in the settings group "Kod"; a missing key yields an empty
// string.
QString setting(const QString &key)
{
    const auto settings = SettingsStore::open();
    return settings->value(QStringLiteral("Kod/") + key).toString().trimmed();
}

} // namespace

QString accountPageCode()
{
    return setting(QStringLiteral("KodKonta"));
}

QString otherPagesCode()
{
    return setting(QStringLiteral("KodInne"));
}

QString forPage(int page)
{
    return page == 0 ? accountPageCode() : otherPagesCode();
}

} // namespace ServiceCodes
