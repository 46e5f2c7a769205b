/*
 * Maps the database type numbers 1 to 5 to their connection-settings classes, and builds the
 * connection string of a type. Connection() shuts every failure in: a throwing settings store
 * becomes a message for the caller's reporter, or a logged warning, plus an empty string, so
 * callers only ever test for emptiness. Label() and the two error texts give the fixed strings the
 * settings window and the failure message show.
 */
#include "core/DBFactory.h"

#include "core/AppVariant.h"
#include "core/DBConnect.h"

#include <QDebug>

#include <exception>

std::unique_ptr<TDBConnect> TDBFactory::Create(int type)
{
    switch (type) {
    case Tarrow:
        return std::make_unique<TDBTarrow>();
    case SardelWWW:
        return std::make_unique<TDBSardelWWW>();
    case Quell:
        return std::make_unique<TDBQuell>();
    case WWW:
        return std::make_unique<TDBWWW>();
    case Import:
        return std::make_unique<TDBImport>();
    default:
        // Any number outside 1 to 5 gives null, and Connection() turns that into an empty string
        // without reporting a failure.
        return nullptr;
    }
}

QString TDBFactory::Connection(int type, const ErrorReporter &reportError)
{
    QString details;
    try {
        // Create() reads the settings store and may throw; the settings object is only needed
        // until the string is built.
        const std::unique_ptr<TDBConnect> settings = Create(type);
        return settings ? settings->CreateConnectionString() : QString();
    } catch (const std::exception &error) {
        details = QString::fromUtf8(error.what());
    } catch (...) {
    }
    // An exception not derived from std::exception reaches here with empty details, so the user
    // sees the general text alone.
    if (reportError)
        reportError(ConnectionErrorText(details), ConnectionErrorCaption());
    else
        qWarning().noquote() << ConnectionErrorCaption() << details;
    return QString();
}

QString TDBFactory::Label(int type)
{
    switch (type) {
    case Tarrow:
        // The "PO" suffix appears only when TAppVariant::Mirtal() is true; otherwise the label is
        // plain "Tarrow".
        return QStringLiteral("Tarrow") + (TAppVariant::Mirtal() ? QStringLiteral("PO") : QString());
    case SardelWWW:
        return QStringLiteral("mWWW");
    case Quell:
        return QStringLiteral("Quell");
    case WWW:
        return QStringLiteral("WWW");
    case Import:
        return QStringLiteral("Import");
    default:
        return QString();
    }
}

QString TDBFactory::ConnectionErrorText(const QString &details)
{
    return QStringLiteral("Nie udało się nawiązać połączenia z serwerem.\r\n\r\nSzczegóły błędu: ") + details;
}

QString TDBFactory::ConnectionErrorCaption()
{
    return QStringLiteral("Błąd połączenia");
}
