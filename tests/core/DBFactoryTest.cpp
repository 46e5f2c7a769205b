/*
 * Checks how TDBFactory turns a numeric database type into a settings object, a connection string
 * and a label, using the SettingsFixture store for the values the strings are built from.
 * Connection also takes an optional reporter, which receives a message and a caption when the
 * store cannot be read.
 */
#include "SettingsFixture.h"

#include "core/DBConnect.h"
#include "core/DBFactory.h"

#include <QFile>

using DBFactory = SettingsFixture;

TEST_F(DBFactory, UnknownTypeGivesNoSettingsAndAnEmptyString)
{
    int reports = 0;
    const auto count = [&reports](const QString &, const QString &) { ++reports; };
    // Zero, 6, negative and large values all fall outside the types 1 to 5 that have labels in the
    // last test.
    for (const int type : {0, 6, -1, 100}) {
        EXPECT_EQ(TDBFactory::Create(type), nullptr) << type;
        EXPECT_EQ(TDBFactory::Connection(type, count), "") << type;
    }
    // An unknown type is not treated as an error, so the reporter is never called.
    EXPECT_EQ(reports, 0);
}

TEST_F(DBFactory, ConnectionIsTheStringOfTheType)
{
    // With Auth stored as 0, the string asks for Windows authentication.
    store("Lindora/WWW/Baza/Auth", "0");
    EXPECT_EQ(TDBFactory::Connection(TDBFactory::WWW),
              "Provider Name=SQL Server;Data Source=localhost;Initial Catalog=www;Authentication=Windows;"
              "Login Prompt=False");
    EXPECT_EQ(TDBFactory::Connection(TDBFactory::Tarrow), TDBFactory::Create(1)->CreateConnectionString());
}

TEST_F(DBFactory, UnreadableStoreIsReportedAndGivesAnEmptyString)
{
    QFile file(storeFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The section header is never closed, so the store cannot be parsed.
    file.write("[Lindora\nMirtal\\Baza\\Server=x\n");
    file.close();

    QString message;
    QString caption;
    const QString result = TDBFactory::Connection(TDBFactory::Tarrow, [&](const QString &m, const QString &c) {
        message = m;
        caption = c;
    });

    EXPECT_EQ(result, "");
    EXPECT_EQ(caption, "Błąd połączenia");
    EXPECT_TRUE(message.startsWith("Nie udało się nawiązać połączenia z serwerem.\r\n\r\nSzczegóły błędu: "));
    EXPECT_TRUE(message.contains("registry.ini")) << message.toStdString();
}

TEST(DBFactoryLabel, TypesAreLabelledForTheSettingsWindow)
{
    EXPECT_EQ(TDBFactory::Label(1), "TarrowPO");
    EXPECT_EQ(TDBFactory::Label(2), "mWWW");
    EXPECT_EQ(TDBFactory::Label(3), "Quell");
    EXPECT_EQ(TDBFactory::Label(4), "WWW");
    EXPECT_EQ(TDBFactory::Label(5), "Import");
    EXPECT_EQ(TDBFactory::Label(6), "");
}
