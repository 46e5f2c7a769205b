#include "core/OdbcConnectionString.h"

#include "core/AdoConnectionString.h"

namespace {
const QString defaultPort = QStringLiteral("1433");

// Server names of the Windows client that FreeTDS does not know.
QString hostName(const QString &host)
{
    if (host == QLatin1String(".") || host.compare(QLatin1String("(local)"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("localhost");
    return host;
}
} // namespace

QString OdbcConnectionString::quoted(const QString &value)
{
    QString escaped = value;
    escaped.replace(QLatin1Char('}'), QLatin1String("}}"));
    return QLatin1Char('{') + escaped + QLatin1Char('}');
}

QString OdbcConnectionString::fromAdo(const QString &ado)
{
    const std::optional<AdoConnectionString> parts = AdoConnectionString::parse(ado);
    return parts ? fromParts(*parts) : QString();
}

QString OdbcConnectionString::fromParts(const AdoConnectionString &parts)
{
    // "host\instance,port", each part optional but the host
    QString host = parts.dataSource.trimmed();
    QString port = defaultPort;
    const qsizetype comma = host.indexOf(QLatin1Char(','));
    if (comma >= 0) {
        port = host.mid(comma + 1).trimmed();
        host = host.left(comma).trimmed();
    }
    QString instance;
    const qsizetype backslash = host.indexOf(QLatin1Char('\\'));
    if (backslash >= 0) {
        instance = host.mid(backslash);
        host = host.left(backslash);
        if (comma < 0)
            port.clear();
    }
    const QString server = hostName(host) + instance;

    QString text = QStringLiteral("DRIVER={FreeTDS};SERVER=") + quoted(server) + QLatin1Char(';');
    if (!port.isEmpty())
        text += QStringLiteral("PORT=") + quoted(port) + QLatin1Char(';');
    if (!parts.initialCatalog.isEmpty())
        text += QStringLiteral("DATABASE=") + quoted(parts.initialCatalog) + QLatin1Char(';');
    if (parts.windowsAuthentication)
        text += QStringLiteral("Trusted_Connection=Yes;");
    else
        text += QStringLiteral("UID=") + quoted(parts.userId) + QStringLiteral(";PWD=") + quoted(parts.password)
                + QLatin1Char(';');
    // The installed FreeTDS asks the server for MARS in its pre-login when told so;
    // the program still reads one result at a time (see Database).
    return text + QStringLiteral("TDS_Version=7.4;MARS_Connection=Yes;");
}
