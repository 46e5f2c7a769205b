/*
 * Checks the connection settings made by TDBFactory: how the connection string is built from
 * stored values and edition defaults, that each setter writes its value to the store at once, and
 * how the archive flag in TSingleton picks other keys and defaults. SettingsFixture gives each
 * test its own store; store writes raw values, raw reads them back, with true from the archive
 * store, and base64 encodes passwords the way they are kept.
 */
#include "SettingsFixture.h"

#include "core/AppPaths.h"
#include "core/AppVariant.h"
#include "core/DBConnect.h"
#include "core/DBFactory.h"

#include <QFile>
#include <QFileInfo>

namespace {
// Prefix of the main database's keys in the store.
const QString mainKey = QStringLiteral("Lindora/Mirtal/Baza/");

// Each call creates fresh settings that read the store again, so tests use it to show that a
// change was persisted.
std::unique_ptr<TDBConnect> mainDatabase()
{
    return TDBFactory::Create(TDBFactory::Tarrow);
}
} // namespace

using DBConnect = SettingsFixture;

// The defaults checked below belong to the edition confirmed here.
TEST(AppVariant, EditionIsLindoraPostgraduate)
{
    EXPECT_TRUE(TAppVariant::Mirtal());
    EXPECT_TRUE(TAppVariant::LindoraKetra());
    EXPECT_EQ(TAppVariant::VariantText(), "Lindora");
}

// With nothing stored the server is localhost and user and password are empty; the Defaults
// entries then supply server, login and password, the password kept base64 and put into the string
// decoded, semicolon included.
TEST_F(DBConnect, WithNothingStoredTheMainStringUsesEditionDefaultsAndSqlLogin)
{
    EXPECT_EQ(mainDatabase()->CreateConnectionString(),
              "Provider Name=SQL Server;Data Source=localhost;User ID=;Password=;Initial Catalog=vTarrowPO;"
              "Login Prompt=False");

    store("Defaults/Server", "db.uczelnia.test");
    store("Defaults/Login", "bursar");
    store("Defaults/Password", base64("tajne;hasło"));
    // Defaults/Host does not appear in the string.
    store("Defaults/Host", "maker-host");
    EXPECT_EQ(mainDatabase()->CreateConnectionString(),
              "Provider Name=SQL Server;Data Source=db.uczelnia.test;User ID=bursar;Password=tajne;hasło;"
              "Initial Catalog=vTarrowPO;Login Prompt=False");
    // Defaults are offered, not stored, until the user asks for them.
    EXPECT_FALSE(raw()->contains(mainKey + "Server"));
}

// Only Auth of 0 drops user and password for Windows authentication; 1, 2 and an empty value all
// use the SQL login.
TEST_F(DBConnect, OnlyAuthZeroMeansWindowsAuthentication)
{
    store(mainKey + "Server", "srv");
    store(mainKey + "User", "jan");
    store(mainKey + "Pass", base64("pw"));
    struct Case { QString auth; QString expected; };
    const Case cases[] = {
        {"0", "Provider Name=SQL Server;Data Source=srv;Initial Catalog=vTarrowPO;Authentication=Windows;"
              "Login Prompt=False"},
        {"1", "Provider Name=SQL Server;Data Source=srv;User ID=jan;Password=pw;Initial Catalog=vTarrowPO;"
              "Login Prompt=False"},
        {"2", "Provider Name=SQL Server;Data Source=srv;User ID=jan;Password=pw;Initial Catalog=vTarrowPO;"
              "Login Prompt=False"},
        {"", "Provider Name=SQL Server;Data Source=srv;User ID=jan;Password=pw;Initial Catalog=vTarrowPO;"
             "Login Prompt=False"},
    };
    for (const Case &c : cases) {
        store(mainKey + "Auth", c.auth);
        EXPECT_EQ(mainDatabase()->CreateConnectionString(), c.expected) << "Auth=" << c.auth.toStdString();
    }
}

// An empty database name leaves out Initial Catalog in both login modes.
TEST_F(DBConnect, EmptyDatabaseNameLeavesOutTheCatalog)
{
    const auto settings = mainDatabase();
    settings->SetServerName("srv");
    settings->SetDatabaseName("");
    settings->SetUserName("jan");
    settings->SetPassword("pw");
    settings->SetAuthType("1");
    EXPECT_EQ(settings->CreateConnectionString(),
              "Provider Name=SQL Server;Data Source=srv;User ID=jan;Password=pw;Login Prompt=False");
    settings->SetAuthType("0");
    EXPECT_EQ(settings->CreateConnectionString(),
              "Provider Name=SQL Server;Data Source=srv;Authentication=Windows;Login Prompt=False");
}

TEST_F(DBConnect, PasswordIsStoredAsBase64AndComesBackUnchanged)
{
    // A password with separators, Polish letters and a trailing space is kept base64, read back
    // unchanged and placed in the string unquoted.
    const QString password = QStringLiteral("a;b}c=d;Żółw ");
    mainDatabase()->SetPassword(password);

    EXPECT_EQ(raw()->value(mainKey + "Pass").toString(), base64(password));
    const auto settings = mainDatabase();
    EXPECT_EQ(settings->Password(), password);
    EXPECT_TRUE(settings->CreateConnectionString().contains(";Password=" + password + ";Initial Catalog=vTarrowPO;"));
}

// Each setter writes its key straight away, with no save call; the database name goes under Nazwa
// and the engine under Silnik as text.
TEST_F(DBConnect, EveryPropertyIsWrittenAtOnce)
{
    const auto settings = mainDatabase();
    settings->SetServerName("host,1433");
    settings->SetAuthType("0");
    settings->SetUserName("jan");
    settings->SetDatabaseName("Inna");
    settings->SetEngine(TDBConnect::TEngine::SQLServer);

    const auto stored = raw();
    EXPECT_EQ(stored->value(mainKey + "Server").toString(), "host,1433");
    EXPECT_EQ(stored->value(mainKey + "Auth").toString(), "0");
    EXPECT_EQ(stored->value(mainKey + "User").toString(), "jan");
    EXPECT_EQ(stored->value(mainKey + "Nazwa").toString(), "Inna");
    EXPECT_EQ(stored->value(mainKey + "Silnik").toString(), "SQLServer");
    EXPECT_EQ(mainDatabase()->ServerName(), "host,1433");
}

TEST_F(DBConnect, ServerTypedByHandWithACommaStaysOneText)
{
    QFile file(storeFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A hand-written ini line with a comma stays one string rather than being read as a QSettings
    // list.
    file.write("[Lindora]\nMirtal\\Baza\\Server=db.test,1500\n");
    file.close();
    EXPECT_EQ(mainDatabase()->ServerName(), "db.test,1500");
}

// Each factory type has its own key and default database name, and the archive flag switches the
// default; type 5 keeps the same name in both.
TEST_F(DBConnect, EachTypeHasItsKeyAndDefaultDatabase)
{
    struct Case { int type; QString key; QString database; QString archiveDatabase; };
    const Case cases[] = {
        {1, "Lindora/Mirtal", "vTarrowPO", "TarrowPO"},
        {2, "Lindora/SardelWWW", "vWWW", "SardelWWW"},
        {3, "Lindora/Quell", "vQuell", "Quell"},
        {4, "Lindora/WWW", "www", "www"},
        {5, "Lindora/MirtalImport", "vTarrowImportPO", "vTarrowImportPO"},
    };
    for (const Case &c : cases) {
        // The flag is set before each Create because the settings copy it when they are created.
        TSingleton::Instance().SetOldDB(false);
        const auto current = TDBFactory::Create(c.type);
        EXPECT_EQ(current->GetRegistryKey(), c.key) << c.type;
        EXPECT_EQ(current->DatabaseName(), c.database) << c.type;
        TSingleton::Instance().SetOldDB(true);
        EXPECT_EQ(TDBFactory::Create(c.type)->DatabaseName(), c.archiveDatabase) << c.type;
    }
}

// In archive mode the Archive defaults supply server and password, the user is sa rather than the
// stored login, the archive database name is used, and the server stored for the normal mode is
// ignored.
TEST_F(DBConnect, ArchiveFlagSwitchesProductAndDefaults)
{
    store("Defaults/Server", "10.0.0.1");
    store("Defaults/Login", "bursar");
    store("Defaults/ArchiveServer", "10.0.0.2");
    store("Defaults/ArchivePassword", base64("archiwum"));
    store(mainKey + "Server", "current-only");

    TSingleton::Instance().SetOldDB(true);
    const auto archive = mainDatabase();
    EXPECT_TRUE(archive->OldDB());
    EXPECT_EQ(archive->CreateConnectionString(),
              "Provider Name=SQL Server;Data Source=10.0.0.2;User ID=sa;Password=archiwum;Initial Catalog=TarrowPO;"
              "Login Prompt=False");

    // A write in archive mode goes to the archive store and leaves the normal one alone.
    archive->SetServerName("old-server");
    EXPECT_EQ(raw(true)->value(mainKey + "Server").toString(), "old-server");
    EXPECT_EQ(raw()->value(mainKey + "Server").toString(), "current-only");

    // The flag is copied when the settings are created.
    TSingleton::Instance().SetOldDB(false);
    EXPECT_TRUE(archive->OldDB());
    EXPECT_EQ(mainDatabase()->ServerName(), "current-only");
}

// SetDefault overwrites server, auth, user, password and database name with the defaults; Auth
// becomes 1 for the SQL login and the password stays base64.
TEST_F(DBConnect, SetDefaultStoresTheDefaults)
{
    store("Defaults/Server", "10.0.0.1");
    store("Defaults/Login", "bursar");
    store("Defaults/Password", base64("pw"));
    const auto settings = mainDatabase();
    settings->SetServerName("x");
    settings->SetAuthType("0");
    settings->SetUserName("y");
    settings->SetPassword("z");
    settings->SetDatabaseName("w");

    settings->SetDefault();

    const auto stored = raw();
    EXPECT_EQ(stored->value(mainKey + "Server").toString(), "10.0.0.1");
    EXPECT_EQ(stored->value(mainKey + "Auth").toString(), "1");
    EXPECT_EQ(stored->value(mainKey + "User").toString(), "bursar");
    EXPECT_EQ(stored->value(mainKey + "Pass").toString(), base64("pw"));
    EXPECT_EQ(stored->value(mainKey + "Nazwa").toString(), "vTarrowPO");
}

// The test string leaves out the catalogue even though a database name is set, and an empty server
// gives an empty string rather than one without a Data Source.
TEST_F(DBConnect, TestStringNeverNamesADatabaseAndNeedsAServer)
{
    const auto settings = mainDatabase();
    settings->SetUserName("jan");
    settings->SetPassword("pw");
    EXPECT_EQ(settings->CreateTestConnectionString(),
              "Provider Name=SQL Server;Data Source=localhost;User ID=jan;Password=pw;Login Prompt=False");
    settings->SetAuthType("0");
    EXPECT_EQ(settings->CreateTestConnectionString(),
              "Provider Name=SQL Server;Data Source=localhost;Authentication=Windows;Login Prompt=False");
    settings->SetServerName("");
    EXPECT_EQ(settings->CreateTestConnectionString(), "");
}

// With no engine stored the settings use SQLite with a file named after the default database in
// the program folder; an absolute name is used as it is, an empty name gives an empty path, and
// any stored engine other than SQLServer reads as SQLite.
TEST_F(DBConnect, EngineDefaultsToSqliteFileInProgramFolder)
{
    const auto settings = mainDatabase();
    EXPECT_EQ(settings->Engine(), TDBConnect::TEngine::SQLite);
    EXPECT_EQ(settings->sqliteFilePath(), AppPaths::programFolder() + "vTarrowPO.db");

    const QString absolute = home.filePath("inne/baza.sqlite");
    settings->SetDatabaseName(absolute);
    EXPECT_EQ(settings->sqliteFilePath(), absolute);
    settings->SetDatabaseName("");
    EXPECT_EQ(settings->sqliteFilePath(), "");

    store(mainKey + "Silnik", "SQLServer");
    EXPECT_EQ(mainDatabase()->Engine(), TDBConnect::TEngine::SQLServer);
    store(mainKey + "Silnik", "cokolwiek");
    EXPECT_EQ(mainDatabase()->Engine(), TDBConnect::TEngine::SQLite);
}
