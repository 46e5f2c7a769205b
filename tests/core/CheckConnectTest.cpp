/*
 * Checks CheckConnect on the main database settings. For SQLite it accepts a missing file in a
 * writable folder without creating it and accepts a real database file, but refuses a plain text
 * file, a path in a folder that does not exist and an empty name. For SQL Server it refuses an
 * empty or unreachable server and leaves Qt's list of connections as it found it.
 */
#include "SettingsFixture.h"

#include "core/DBConnect.h"
#include "core/DBFactory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {
const QString mainKey = QStringLiteral("Lindora/Mirtal/Baza/");

// Creates a SQLite file with one table through a named connection; the inner block ends the
// QSqlDatabase handle before removeDatabase, which Qt needs to drop the connection while it is not
// in use.
void createDatabase(const QString &path)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(QStringLiteral("create table t (x int)"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
}
} // namespace

using CheckConnect = SettingsFixture;

TEST_F(CheckConnect, SqliteMissingFileInWritableFolderPassesWithoutCreatingIt)
{
    const auto settings = TDBFactory::Create(TDBFactory::Tarrow);
    // The path is taken before the check so the test can see afterwards that no file appeared.
    const QString file = settings->sqliteFilePath();
    EXPECT_TRUE(settings->CheckConnect());
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(CheckConnect, SqliteFileMustBeADatabaseInAnExistingFolder)
{
    const auto settings = TDBFactory::Create(TDBFactory::Tarrow);

    const QString database = home.filePath("dane.db");
    createDatabase(database);
    settings->SetDatabaseName(database);
    EXPECT_TRUE(settings->CheckConnect());

    const QString text = home.filePath("notatka.txt");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("to nie jest baza danych, tylko zwykły tekst o długości większej niż nagłówek");
    file.close();
    settings->SetDatabaseName(text);
    EXPECT_FALSE(settings->CheckConnect());

    settings->SetDatabaseName(home.filePath("brak/dane.db"));
    EXPECT_FALSE(settings->CheckConnect());
    // The missing folder is not created either.
    EXPECT_FALSE(QFileInfo::exists(home.filePath("brak")));

    settings->SetDatabaseName("");
    EXPECT_FALSE(settings->CheckConnect());
}

TEST_F(CheckConnect, UnreachableServerFailsAndLeavesNoConnectionBehind)
{
    const QStringList before = QSqlDatabase::connectionNames();
    const auto settings = TDBFactory::Create(TDBFactory::Tarrow);
    settings->SetEngine(TDBConnect::TEngine::SQLServer);

    settings->SetServerName("");
    EXPECT_FALSE(settings->CheckConnect());

    // Port 1 on this machine refuses at once.
    settings->SetServerName("127.0.0.1,1");
    EXPECT_FALSE(settings->CheckConnect());
    // Comparing names shows that failed attempts drop whatever connection they added.
    EXPECT_EQ(QSqlDatabase::connectionNames(), before);
}
