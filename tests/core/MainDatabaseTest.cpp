#include "core/DBConnect.h"
#include "core/Database.h"
#include "core/DatabaseError.h"
#include "core/MainDatabase.h"
#include "core/ServerSchemaCheck.h"
#include "support/TempHome.h"

#include <QFileInfo>
#include <gtest/gtest.h>

TEST(MainDatabase, EmbeddedDefaultIsCreatedInTheProgramFolderWithItsSchema)
{
    TempHome home;
    TDBTarrow settings;
    auto database = MainDatabase::open(settings);
    EXPECT_TRUE(QFileInfo::exists(home.filePath("vTarrowPO.db")));
    EXPECT_EQ(database->scalar(QStringLiteral("select count(*) from statusy")).toInt(), 9);
}

TEST(MainDatabase, EmbeddedWithoutANameIsRefused)
{
    TempHome home;
    TDBTarrow settings;
    settings.SetDatabaseName(QString());
    EXPECT_THROW(MainDatabase::open(settings), DatabaseError);
}

TEST(ServerSchemaCheck, MessageNamesWhatIsMissing)
{
    const QString text = ServerSchemaCheck::message({"obciazenia.idtranszy", "nieodsetki"});
    EXPECT_TRUE(text.contains("obciazenia.idtranszy, nieodsetki"));
    EXPECT_TRUE(text.startsWith("W bazie danych brakuje"));
}
