/*
 * Builds and reads back the ADO-style connection text from shared literal pieces. toString appends
 * them in a fixed order, and parse strips the same constants off in that order, so the two stay in
 * step.
 */
#include "core/AdoConnectionString.h"

namespace {
const QString provider = QStringLiteral("Provider Name=SQL Server;Data Source=");
const QString userPart = QStringLiteral(";User ID=");
const QString passwordPart = QStringLiteral(";Password=");
const QString catalogPart = QStringLiteral(";Initial Catalog=");
const QString windowsEnd = QStringLiteral(";Authentication=Windows;Login Prompt=False");
const QString sqlEnd = QStringLiteral(";Login Prompt=False");
} // namespace

QString AdoConnectionString::toString() const
{
    // SQL authentication puts the user and password right after the server and before the catalog,
    // the order parse expects.
    QString text = provider + dataSource;
    if (!windowsAuthentication)
        text += userPart + userId + passwordPart + password;
    if (!initialCatalog.isEmpty())
        text += catalogPart + initialCatalog;
    return text + (windowsAuthentication ? windowsEnd : sqlEnd);
}

std::optional<AdoConnectionString> AdoConnectionString::parse(const QString &text)
{
    if (!text.startsWith(provider))
        return std::nullopt;
    const QString rest = text.mid(provider.size());
    // The server runs to the first semicolon; a text with nothing after the server is rejected.
    const qsizetype serverEnd = rest.indexOf(QLatin1Char(';'));
    if (serverEnd < 0)
        return std::nullopt;

    AdoConnectionString parts;
    parts.dataSource = rest.left(serverEnd);
    QString tail = rest.mid(serverEnd);

    // A user part marks SQL authentication, which must end with the plain Login Prompt ending and
    // not the Windows one.
    if (tail.startsWith(userPart)) {
        if (!tail.endsWith(sqlEnd))
            return std::nullopt;
        tail.chop(sqlEnd.size());
        tail.remove(0, userPart.size());
        const qsizetype userEnd = tail.indexOf(passwordPart);
        if (userEnd < 0)
            return std::nullopt;
        parts.userId = tail.left(userEnd);
        tail.remove(0, userEnd + passwordPart.size());
        // lastIndexOf lets the password hold ";Initial Catalog=" when a catalog follows: with the
        // rest "a;Initial Catalog=b;Initial Catalog=D", the password is "a;Initial Catalog=b" and
        // the catalog is "D".
        const qsizetype passwordEnd = tail.lastIndexOf(catalogPart);
        if (passwordEnd >= 0) {
            parts.password = tail.left(passwordEnd);
            parts.initialCatalog = tail.mid(passwordEnd + catalogPart.size());
        } else {
            parts.password = tail;
        }
        return parts;
    }

    if (!tail.endsWith(windowsEnd))
        return std::nullopt;
    tail.chop(windowsEnd.size());
    parts.windowsAuthentication = true;
    if (tail.isEmpty())
        return parts;
    // Between the server and the Windows ending only a catalog part may stand; anything else fails
    // the parse.
    if (!tail.startsWith(catalogPart))
        return std::nullopt;
    parts.initialCatalog = tail.mid(catalogPart.size());
    return parts;
}
