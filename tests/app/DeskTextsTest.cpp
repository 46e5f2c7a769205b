/*
 * Checks the pure text helpers behind the desk panel: the password-expiry sentence, the last-login
 * line, and the server and database read from a connection string. Each test runs a table of
 * inputs against one helper and streams the input into the failure message, so a broken row is
 * named.
 */
#include "app/DeskTexts.h"

#include <gtest/gtest.h>

TEST(DeskTexts, PasswordExpiryCountsCalendarDaysWithSingularForOne)
{
    // Late in the day on purpose. An expiry two hours later, just past midnight, still counts as
    // one day, which shows the count is by calendar date and not by 24-hour spans.
    const QDateTime now(QDate(2026, 3, 10), QTime(23, 0));
    // Past expiries and ones later on the same date both give 0, never a negative count, and an
    // invalid date gives an empty line. 9 April counts as 30: 21 days left of March plus 9.
    const struct
    {
        QDateTime expiry;
        const char *expected;
    } cases[] = {
        {QDateTime(QDate(2026, 3, 11), QTime(1, 0)), "Hasło wygaśnie za 1 dzień."},
        {QDateTime(QDate(2026, 3, 12), QTime(0, 0)), "Hasło wygaśnie za 2 dni."},
        {QDateTime(QDate(2026, 4, 9), QTime(12, 0)), "Hasło wygaśnie za 30 dni."},
        {QDateTime(QDate(2026, 3, 10), QTime(23, 30)), "Hasło wygaśnie za 0 dni."},
        {QDateTime(QDate(2026, 3, 1), QTime(8, 0)), "Hasło wygaśnie za 0 dni."},
        {QDateTime(), ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DeskTexts::passwordExpiryLine(now, c.expiry), QString::fromUtf8(c.expected)) << c.expiry.toString().toStdString();
}

TEST(DeskTexts, LastLoginInPolishWords)
{
    // Seconds are dropped and the month is written as a word.
    EXPECT_EQ(DeskTexts::lastLoginLine(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 31))),
              QStringLiteral("O. logowanie: 5 marca 2024 r. 14:07"));
    // The hour keeps its leading zero, so 9:05 becomes 09:05.
    EXPECT_EQ(DeskTexts::lastLoginLine(QDateTime(QDate(2023, 10, 12), QTime(9, 5))),
              QStringLiteral("O. logowanie: 12 października 2023 r. 09:05"));
    EXPECT_TRUE(DeskTexts::lastLoginLine(QDateTime()).isEmpty());
}

TEST(DeskTexts, ServerAndDatabaseFromTheConnectionString)
{
    // In the second row both keys appear again after the password, and the helper must still
    // return db01 and czesne, not x or y. A file path with no Initial Catalog gives an empty
    // database, and an empty string gives empty values.
    const struct
    {
        const char *connection;
        const char *server;
        const char *database;
    } cases[] = {
        {"Provider Name=SQL Server;Data Source=srv\\SQL;Initial Catalog=uczelnia;Authentication=Windows;"
         "Login Prompt=False",
         "srv\\SQL", "uczelnia"},
        // A password holding ";" and a key's name must not be shown as the server or database.
        {"Provider Name=SQL Server;Data Source=db01;User ID=ksiegowa;Password=a;Data Source=x;Initial "
         "Catalog=y;Initial Catalog=czesne;Login Prompt=False",
         "db01", "czesne"},
        {"Data Source=C:/dane/orvenda.db", "C:/dane/orvenda.db", ""},
        {"", "", ""},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.connection);
        EXPECT_EQ(DeskTexts::connectionValue(text, QStringLiteral("Data Source")), QString::fromUtf8(c.server)) << c.connection;
        EXPECT_EQ(DeskTexts::connectionValue(text, QStringLiteral("Initial Catalog")), QString::fromUtf8(c.database))
            << c.connection;
    }
    // versionLines puts a fixed version line first, then the server and database read from the
    // same string, one per line.
    EXPECT_EQ(DeskTexts::versionLines(QString::fromUtf8(cases[0].connection)),
              QStringLiteral("Wersja:  Studia podyplomowe, Uczelnia Lindora\nSerwer: srv\\SQL\nBaza: uczelnia"));
}
