/*
 * Formats the desk's Polish header texts: the days left until the password expires, the last-login
 * stamp, and the server and database lines read from a connection string.
 */
#include "app/DeskTexts.h"

#include "core/AdoConnectionString.h"
#include "core/PolishDates.h"

#include <algorithm>

namespace DeskTexts {

QString passwordExpiryLine(const QDateTime &now, const QDateTime &expiry)
{
    if (!expiry.isValid())
        return {};
    // Only dates are compared, so 23:00 today against 01:00 tomorrow counts as 1 day; an expiry
    // that has already passed clamps to 0.
    const qint64 days = std::max<qint64>(0, now.date().daysTo(expiry.date()));
    return QStringLiteral("Hasło wygaśnie za ") + QString::number(days)
           + (days == 1 ? QStringLiteral(" dzień.") : QStringLiteral(" dni."));
}

QString lastLoginLine(const QDateTime &lastLogin)
{
    if (!lastLogin.isValid())
        return {};
    const QDate day = lastLogin.date();
    return QStringLiteral("O. logowanie: %1 %2 %3 r. %4")
        .arg(day.day())
        .arg(PolishDates::monthNameGenitive(day.month()))
        .arg(day.year())
        .arg(lastLogin.time().toString(QStringLiteral("HH:mm")));
}

QString connectionValue(const QString &connectionString, const QString &key)
{
    // The parser knows where a password may hide a ";" or a key's name.
    if (const auto parts = AdoConnectionString::parse(connectionString)) {
        if (key.compare(QStringLiteral("Data Source"), Qt::CaseInsensitive) == 0)
            return parts->dataSource;
        if (key.compare(QStringLiteral("Initial Catalog"), Qt::CaseInsensitive) == 0)
            return parts->initialCatalog;
    }
    // The search is case-insensitive and takes the first match. The value runs to the next ";" or,
    // when there is none, to the end of the string: "Data Source=srv;Initial Catalog=db" gives
    // "db" for "Initial Catalog".
    const QString marker = key + QLatin1Char('=');
    const qsizetype start = connectionString.indexOf(marker, 0, Qt::CaseInsensitive);
    if (start < 0)
        return {};
    const qsizetype valueStart = start + marker.size();
    const qsizetype end = connectionString.indexOf(QLatin1Char(';'), valueStart);
    return connectionString.mid(valueStart, end < 0 ? -1 : end - valueStart);
}

QString versionLines(const QString &connectionString)
{
    return QStringLiteral("Wersja: ") + QStringLiteral(" Studia podyplomowe, Uczelnia Lindora")
           + QStringLiteral("\nSerwer: ") + connectionValue(connectionString, QStringLiteral("Data Source"))
           + QStringLiteral("\nBaza: ") + connectionValue(connectionString, QStringLiteral("Initial Catalog"));
}

} // namespace DeskTexts
