/*
 * Reads and writes the connection settings of each database the program uses and turns them into
 * connection strings. TDBConnect opens the settings store for the archive or the current product,
 * as the singleton's OldDB says, and layers the installation defaults. Each subclass supplies its
 * settings key through GetRegistryKey and its default database name through
 * SetDefaultDatabaseName, which each shown constructor calls once the base is built. Every getter
 * reads <key>/Baza/<name> and falls back to a default; every setter writes one value and commits
 * the store at once.
 */
#include "core/DBConnect.h"

#include "core/AdoConnectionString.h"
#include "core/AppPaths.h"
#include "core/AppVariant.h"
#include "core/ConnectionCheck.h"
#include "core/InstallationDefaults.h"
#include "core/OdbcConnectionString.h"
#include "core/SettingsStore.h"
#include "core/SettingsText.h"
#include "core/Singleton.h"

#include <QDir>
#include <QSettings>

#include <stdexcept>

namespace {
// These are the setting names under each database's Baza group; engine values are compared without
// regard to case.
const QString serverKey = QStringLiteral("Server");
const QString authKey = QStringLiteral("Auth");
const QString userKey = QStringLiteral("User");
const QString passwordKey = QStringLiteral("Pass");
const QString databaseKey = QStringLiteral("Nazwa");
const QString engineKey = QStringLiteral("Silnik");
const QString sqliteEngine = QStringLiteral("SQLite");
const QString sqlServerEngine = QStringLiteral("SQLServer");

// "PO" marks the postgraduate product line in database names.
QString productSuffix()
{
    return TAppVariant::Mirtal() ? QStringLiteral("PO") : QString();
}

SettingsStore::Product productOf(bool oldDB)
{
    return oldDB ? SettingsStore::Product::Archive : SettingsStore::Product::Current;
}
} // namespace

TDBConnect::TDBConnect()
    : FOldDB(TSingleton::Instance().OldDB())
    , FReg(SettingsStore::open(productOf(FOldDB)))
{
    // A store that cannot be read stops construction with an exception that names the file in
    // native separators.
    if (FReg->status() != QSettings::NoError)
        throw std::runtime_error(QStringLiteral("Nie można odczytać ustawień z pliku %1.")
                                     .arg(QDir::toNativeSeparators(FReg->fileName()))
                                     .toStdString());

    // Installation defaults live in the store of the current product only.
    const InstallationDefaults defaults = InstallationDefaults::read(
        FOldDB ? *SettingsStore::open(SettingsStore::Product::Current) : *FReg);

    // Defaults are layered, each later block overriding the earlier ones. First comes the host
    // with Windows authentication ("0"). Lindora and Ketra then switch to their server and login
    // with SQL authentication ("1"), and Ketra adds its own login. Last, the archive server
    // replaces all of these for the old database.
    FDefServerName = defaults.host;
    FDefAuthType = QStringLiteral("0");
    if (TAppVariant::LindoraKetra()) {
        FDefServerName = defaults.server;
        FDefAuthType = QStringLiteral("1");
        FDefUserName = defaults.login;
        FDefPassword = defaults.password;
    }
    if (TAppVariant::Ketra()) {
        FDefUserName = defaults.ketraLogin;
        FDefPassword = defaults.ketraPassword;
    }
    if (FOldDB) {
        FDefServerName = defaults.archiveServer;
        FDefAuthType = QStringLiteral("1");
        FDefUserName = defaults.archiveLogin;
        FDefPassword = defaults.archivePassword;
    }
}

TDBConnect::~TDBConnect() = default;

QString TDBConnect::BaseKey()
{
    return TAppVariant::VariantText();
}

QString TDBConnect::value(const QString &name, const QString &fallback) const
{
    // The fallback is only returned, never written, so an unset name keeps following its default.
    return SettingsText::read(*FReg, GetRegistryKey() + QStringLiteral("/Baza/") + name, fallback);
}

void TDBConnect::setValue(const QString &name, const QString &value)
{
    FReg->setValue(GetRegistryKey() + QStringLiteral("/Baza/") + name, value);
    // Each setter commits at once, so SetDefault commits five times.
    SettingsStore::commit(*FReg);
}

QString TDBConnect::ServerName() const { return value(serverKey, FDefServerName); }
void TDBConnect::SetServerName(const QString &value) { setValue(serverKey, value); }
QString TDBConnect::AuthType() const { return value(authKey, FDefAuthType); }
void TDBConnect::SetAuthType(const QString &value) { setValue(authKey, value); }
QString TDBConnect::UserName() const { return value(userKey, FDefUserName); }
void TDBConnect::SetUserName(const QString &value) { setValue(userKey, value); }
QString TDBConnect::DatabaseName() const { return value(databaseKey, FDefDatabaseName); }
void TDBConnect::SetDatabaseName(const QString &value) { setValue(databaseKey, value); }

QString TDBConnect::Password() const
{
    // The default is encoded before the read, so decode gives FDefPassword back when nothing is
    // stored.
    return SettingsText::decode(value(passwordKey, SettingsText::encode(FDefPassword)));
}

void TDBConnect::SetPassword(const QString &value)
{
    setValue(passwordKey, SettingsText::encode(value));
}

TDBConnect::TEngine TDBConnect::Engine() const
{
    // A missing value, or anything other than "SQLServer" in any case, means SQLite.
    return value(engineKey, sqliteEngine).compare(sqlServerEngine, Qt::CaseInsensitive) == 0 ? TEngine::SQLServer
                                                                                              : TEngine::SQLite;
}

void TDBConnect::SetEngine(TEngine value)
{
    setValue(engineKey, value == TEngine::SQLServer ? sqlServerEngine : sqliteEngine);
}

AdoConnectionString TDBConnect::connectionParts(const QString &database) const
{
    AdoConnectionString parts;
    parts.dataSource = ServerName();
    // Only the text "0" selects Windows authentication; user and password then stay empty and
    // toString leaves them out.
    parts.windowsAuthentication = AuthType() == QLatin1String("0");
    if (!parts.windowsAuthentication) {
        parts.userId = UserName();
        parts.password = Password();
    }
    parts.initialCatalog = database;
    return parts;
}

QString TDBConnect::CreateConnectionString() const
{
    return connectionParts(DatabaseName()).toString();
}

QString TDBConnect::CreateTestConnectionString() const
{
    // The test string leaves out the catalog so that only the server and login are tried; without
    // a server the result is empty.
    return ServerName().isEmpty() ? QString() : connectionParts(QString()).toString();
}

QString TDBConnect::CreateOdbcConnectionString() const
{
    return OdbcConnectionString::fromParts(connectionParts(DatabaseName()));
}

bool TDBConnect::CheckConnect() const
{
    // Any exception from reading settings or from the check becomes false, so callers get a single
    // answer for every failure.
    try {
        if (Engine() == TEngine::SQLite)
            return ConnectionCheck::sqliteDatabase(sqliteFilePath());
        if (ServerName().isEmpty())
            return false;
        // The server check passes no catalog and a three-second login timeout, so only the server
        // and login are tested.
        return ConnectionCheck::odbcServer(OdbcConnectionString::fromParts(connectionParts(QString())), 3);
    } catch (...) {
        return false;
    }
}

void TDBConnect::SetDefault()
{
    // Writes every default back, with the server last; the engine setting is left as it is.
    SetDatabaseName(FDefDatabaseName);
    SetUserName(FDefUserName);
    SetPassword(FDefPassword);
    SetAuthType(FDefAuthType);
    SetServerName(FDefServerName);
}

QString TDBConnect::sqliteFilePath() const
{
    const QString name = DatabaseName();
    if (name.isEmpty())
        return QString();
    // An absolute name is used as it stands; a relative one becomes the program folder plus the
    // name plus ".db", for example "vTarrowPO" gives "<folder>/vTarrowPO.db".
    if (QDir::isAbsolutePath(name))
        return name;
    return AppPaths::programFolder() + name + QStringLiteral(".db");
}

// Type 1 -------------------------------------------------------------------

TDBTarrow::TDBTarrow()
{
    // Runs after the base constructor has set FOldDB, on which the default name depends.
    SetDefaultDatabaseName();
}

QString TDBTarrow::GetRegistryKey() const
{
    // With Mirtal always true in this edition, the key for Lindora is "Lindora/Mirtal".
    return BaseKey() + (TAppVariant::Mirtal() ? QStringLiteral("/Mirtal") : QStringLiteral("/xMirtal"));
}

void TDBTarrow::SetDefaultDatabaseName()
{
    const QString s = productSuffix();
    // Later assignments override earlier ones: Lindora's current database gets "vTarrowPO" and its
    // archive keeps "TarrowPO".
    FDefDatabaseName = QStringLiteral("Tarrow") + s;
    if (TAppVariant::LindoraKetra() && !FOldDB)
        FDefDatabaseName = QStringLiteral("vTarrow") + s;
    if (TAppVariant::Ketra())
        FDefDatabaseName = FOldDB ? QStringLiteral("Tarrow") + s + QStringLiteral("Vornel") : QStringLiteral("aTarrow") + s;
}

// Type 2 -------------------------------------------------------------------

TDBSardelWWW::TDBSardelWWW()
{
    SetDefaultDatabaseName();
}

QString TDBSardelWWW::GetRegistryKey() const
{
    return BaseKey() + (TAppVariant::Ketra() ? QStringLiteral("/VornelWWW") : QStringLiteral("/SardelWWW"));
}

void TDBSardelWWW::SetDefaultDatabaseName()
{
    // The same layering as Tarrow but without the product suffix: Lindora gets "vWWW" for the
    // current database and "SardelWWW" for the archive.
    FDefDatabaseName = QStringLiteral("SardelWWW");
    if (TAppVariant::LindoraKetra() && !FOldDB)
        FDefDatabaseName = QStringLiteral("vWWW");
    if (TAppVariant::Ketra())
        FDefDatabaseName = FOldDB ? QStringLiteral("VornelWWW") : QStringLiteral("aWWW");
}

// Type 3 -------------------------------------------------------------------

TDBQuell::TDBQuell()
{
    SetDefaultDatabaseName();
}

QString TDBQuell::GetRegistryKey() const
{
    return BaseKey() + QStringLiteral("/Quell");
}

void TDBQuell::SetDefaultDatabaseName()
{
    // Lindora gets "vQuell" for the current database and "Quell" for the archive; Ketra gets
    // "aQuell" or "QuellVornel".
    FDefDatabaseName = QStringLiteral("Quell");
    if (TAppVariant::LindoraKetra() && !FOldDB)
        FDefDatabaseName = QStringLiteral("vQuell");
    if (TAppVariant::Ketra())
        FDefDatabaseName = FOldDB ? QStringLiteral("QuellVornel") : QStringLiteral("aQuell");
}

// Type 4 -------------------------------------------------------------------

TDBWWW::TDBWWW()
{
    SetDefaultDatabaseName();
}

QString TDBWWW::GetRegistryKey() const
{
    return BaseKey() + QStringLiteral("/WWW");
}

void TDBWWW::SetDefaultDatabaseName()
{
    // The same name for every edition and for both the archive and the current database.
    FDefDatabaseName = QStringLiteral("www");
}

// Type 5 -------------------------------------------------------------------

TDBImport::TDBImport()
{
    SetDefaultDatabaseName();
}

QString TDBImport::GetRegistryKey() const
{
    return BaseKey() + (TAppVariant::Mirtal() ? QStringLiteral("/MirtalImport") : QStringLiteral("/xMirtalImport"));
}

void TDBImport::SetDefaultDatabaseName()
{
    const QString s = productSuffix();
    // Only Ketra versus the other editions decides the name, plus the product suffix, so Lindora
    // gets "vTarrowImportPO" for both the archive and the current database.
    FDefDatabaseName = (TAppVariant::Ketra() ? QStringLiteral("aTarrowImport") : QStringLiteral("vTarrowImport")) + s;
}
