/*
 * Tests SqliteExtensions, which registers SQL Server–style functions and Polish-aware case
 * handling on an SQLite connection. It covers like with case folding beyond ASCII, a nocase
 * collation that sorts Polish letters, upper and lower, year, month, day, convert_date, getdate
 * and len. Most tests run statements through MemoryDatabase, whose connection already carries the
 * extensions, and compare the values returned. The error helper runs a statement directly to read
 * its failure text. One test checks like against an equivalent regular expression on random input.
 */
#include "MemoryDatabase.h"

#include "core/SqliteExtensions.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <random>

namespace {

QString error(const MemoryDatabase &memory, const QString &sql, const QVariantMap &bindings)
{
    // Returns an empty string when the statement runs and gives a row, and the driver's error text
    // otherwise. Callers only test whether that text is empty or holds a phrase.
    QSqlQuery query(memory.db());
    query.prepare(sql);
    for (auto it = bindings.begin(); it != bindings.end(); ++it)
        query.bindValue(it.key(), it.value());
    if (query.exec() && query.next())
        return QString();
    return query.lastError().text();
}

} // namespace

TEST(SqliteExtensions, QtSqliteConnectionGetsTheExtensionsOnlyWhenOpen)
{
    const QString name = QStringLiteral("sqlite-extensions-closed");
    {
        // The connection is added but never opened, so registerOn has no handle to work on and
        // reports false.
        QSqlDatabase closed = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        EXPECT_FALSE(SqliteExtensions::registerOn(closed));
    }
    // The inner scope has already destroyed the QSqlDatabase copy, which Qt needs before it
    // removes the connection.
    QSqlDatabase::removeDatabase(name);

    MemoryDatabase memory;
    // The open memory database gives 3 for 'abc  ', showing the extensions are present once a
    // connection is open.
    EXPECT_EQ(memory.value(QStringLiteral("select len('abc  ')")).toInt(), 3);
}

TEST(SqliteExtensions, RegistersOnARawHandle)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    // Registers directly on a handle from the SQLite C API, with no Qt connection involved.
    SqliteExtensions::registerOn(db);
    sqlite3_stmt *statement = nullptr;
    // SQLite's built-in upper and like fold only ASCII letters, so a result of 1 here comes from
    // the registered versions.
    ASSERT_EQ(sqlite3_prepare_v2(db, "select upper('żółw') like 'ŻÓŁ%'", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), 1);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

TEST(SqliteExtensions, LikeIgnoresCaseInEveryAlphabetButNotAccents)
{
    struct Case { QString text; QString pattern; bool matches; };
    // Case is ignored even for Polish letters, but letters with and without diacritics stay
    // different, as Zak against ż% shows. _ stands for exactly one character, so k_alski is one
    // letter short of Kowalski. % can match an empty run, so "" like "%" holds, while "a" like ""
    // does not.
    const Case cases[] = {
        {"Żak", "ż%", true},
        {"Łódź", "łó%", true},
        {"ŁÓDŹ", "%dź", true},
        {"Zak", "ż%", false},
        {"Lodz", "łódź", false},
        {"Kowalski", "k_walski", true},
        {"Kowalski", "k_alski", false},
        {"Kowalska", "kowalsk_", true},
        {"Czesne rata 3", "Czesne%", true},
        {"Zaległe czesne", "Czesne%", false},
        {"Odsetki od czesnego", "%odsetki%", true},
        {"Opłata*", "%*%", true},
        {"abab", "%ab", true},
        {"aab", "%ab", true},
        {"Rata za odsetki", "%odsetki", true},
        {"Rata", "%q%", false},
        {"Rata", "%a_", false},
        {"aXbXc", "%b%c", true},
        {"aXbXd", "%b%c", false},
        {"", "%", true},
        {"a", "", false},
    };
    MemoryDatabase memory;
    for (const Case &c : cases)
        EXPECT_EQ(memory.value("select :t like :p", {{":t", c.text}, {":p", c.pattern}}).toBool(), c.matches)
            << c.text.toStdString() << " like " << c.pattern.toStdString();
    // A null text gives null rather than false.
    EXPECT_TRUE(memory.value("select :t like :p", {{":t", QVariant()}, {":p", "%"}}).isNull());
    // not like goes through the same function, so case folding also applies to the negation.
    EXPECT_TRUE(memory.value("select :t not like 'x%'", {{":t", "Łąka"}}).toBool());
}

TEST(SqliteExtensions, LikeAgreesWithTheEquivalentRegularExpression)
{
    // Short texts and patterns over a small alphabet reach every way "%"
    // and "_" can backtrack; plain and Polish texts take different paths.
    std::mt19937 random(7);
    // Texts draw only from the first four characters and patterns from all six, so texts never
    // contain % or _.
    const QString letters = QStringLiteral("aAbł%_");
    const auto draw = [&](int longest, bool wildcards) {
        QString text;
        // Each string is between 1 and longest characters long.
        for (int i = std::uniform_int_distribution<int>(1, longest)(random); i > 0; --i)
            text += letters.at(std::uniform_int_distribution<int>(0, wildcards ? 5 : 3)(random));
        return text;
    };
    MemoryDatabase memory;
    for (int i = 0; i < 400; ++i) {
        const QString text = draw(7, false);
        const QString pattern = draw(5, true);
        QString expression;
        // % becomes .* and _ becomes a single dot, and every other character is escaped. Anchoring
        // then makes the expression match only the whole text, as like does.
        for (const QChar c : pattern)
            expression += c == u'%' ? QStringLiteral(".*") : c == u'_' ? QStringLiteral(".") : QRegularExpression::escape(c);
        const bool expected = QRegularExpression(QRegularExpression::anchoredPattern(expression),
                                                 QRegularExpression::CaseInsensitiveOption)
                                  .match(text)
                                  .hasMatch();
        EXPECT_EQ(memory.value("select :t like :p", {{":t", text}, {":p", pattern}}).toBool(), expected)
            << text.toStdString() << " like " << pattern.toStdString();
    }
}

TEST(SqliteExtensions, OneStatementMatchesEachRowAgainstItsOwnPatternOrTheSameOne)
{
    MemoryDatabase memory;
    // Each row carries its own pattern; the second row's 'odsetki%' does not fit its text.
    const QString rows = QStringLiteral("select 'Czesne rata 1' t, 'czesne%' p union all select 'Czesne rata 2', 'odsetki%' "
                                        "union all select 'ŻAK', 'ż%' union all select 'Odsetki', '%SETKI' "
                                        "union all select 'Opłata', 'o_ł%'");
    // Row by row: 'czesne%' matches case-insensitively, 'odsetki%' fails on 'Czesne rata 2', 'ż%'
    // matches 'ŻAK', '%SETKI' matches 'Odsetki' and 'o_ł%' matches 'Opłata'. Four of the five rows
    // remain, in their original order.
    EXPECT_EQ(memory.value(QStringLiteral("select group_concat(t, '|') from (%1) where t like p").arg(rows)).toString(),
              QStringLiteral("Czesne rata 1|ŻAK|Odsetki|Opłata"));
    // With one constant pattern, only 'Odsetki' lacks an a. 'ŻAK' qualifies through its capital A.
    EXPECT_EQ(memory.value(QStringLiteral("select group_concat(t, '|') from (%1) where t like '%a%'").arg(rows)).toString(),
              QStringLiteral("Czesne rata 1|Czesne rata 2|ŻAK|Opłata"));
}

TEST(SqliteExtensions, EscapedUserTextIsMatchedLiterally)
{
    // A prefix search escapes the user's %, _ and the escape character itself.
    struct Case { QString text; QString pattern; bool matches; };
    // With ! as the escape, "50!%%" means a literal "50%" followed by anything, and "a!!b" matches
    // a single !.
    const Case cases[] = {
        {"50% zniżki", "50!%%", true},
        {"500 zł", "50!%%", false},
        {"nowak_x", "NOWAK!_%", true},
        {"nowakx", "NOWAK!_%", false},
        {"a!b", "a!!b", true},
        {"Świątek", "ŚWI%", true},
    };
    MemoryDatabase memory;
    for (const Case &c : cases)
        EXPECT_EQ(memory.value("select :t like :p escape '!'", {{":t", c.text}, {":p", c.pattern}}).toBool(),
                  c.matches)
            << c.text.toStdString() << " like " << c.pattern.toStdString();
    // An escape clause longer than one character is an error.
    EXPECT_FALSE(error(memory, "select 'a' like 'a' escape '!!'", {}).isEmpty());
    // A pattern that ends with the escape character, with nothing to escape, is an error.
    EXPECT_FALSE(error(memory, "select 'a!' like 'a!' escape '!'", {}).isEmpty());
}

TEST(SqliteExtensions, NocaseColumnsCompareAndSortLikeThePolishServer)
{
    MemoryDatabase memory;
    // The unique index is built on the nocase column, so it compares names with the same collation
    // as the queries.
    memory.exec({"create table osoby (nazwisko text collate nocase)",
                 "create unique index osoby_nazwisko on osoby (nazwisko)",
                 "insert into osoby values ('Zając'), ('łukasik'), ('Lis'), ('Ćwik'), ('czarny'), ('Adamski'), "
                 "('Żak'), ('Łoś')"});
    EXPECT_EQ(memory.value("select count(*) from osoby where nazwisko = :n", {{":n", "ŻAK"}}).toInt(), 1);
    EXPECT_EQ(memory.value("select count(*) from osoby where nazwisko = :n", {{":n", "ŁUKASIK"}}).toInt(), 1);
    // Case folding maps ŻAK to Żak, but zak stays a different name because ż and z differ.
    EXPECT_EQ(memory.value("select count(*) from osoby where nazwisko = :n", {{":n", "zak"}}).toInt(), 0);
    EXPECT_EQ(memory.value("select count(*) from osoby where nazwisko in ('CZARNY', 'ćwik')").toInt(), 2);

    QSqlQuery query(memory.db());
    // Łoś is already stored, so inserting ŁOŚ must break the unique index.
    EXPECT_FALSE(query.exec("insert into osoby values ('ŁOŚ')")) << "the unique index must see Łoś = ŁOŚ";

    ASSERT_TRUE(query.exec("select nazwisko from osoby order by nazwisko"));
    QStringList order;
    while (query.next())
        order << query.value(0).toString();
    // Case is ignored while sorting, and each Polish letter follows its base letter. So czarny
    // precedes Ćwik, Lis precedes Łoś, and Łoś precedes łukasik because o sorts before u.
    EXPECT_EQ(order, QStringList({"Adamski", "czarny", "Ćwik", "Lis", "Łoś", "łukasik", "Zając", "Żak"}));
}

TEST(SqliteExtensions, UpperAndLowerHandlePolishLetters)
{
    MemoryDatabase memory;
    EXPECT_EQ(memory.value("select upper(:s)", {{":s", "źdźbło łąki"}}).toString(), "ŹDŹBŁO ŁĄKI");
    EXPECT_EQ(memory.value("select lower(:s)", {{":s", "ŻÓŁW"}}).toString(), "żółw");
    // Null passes through as null.
    EXPECT_TRUE(memory.value("select upper(null)").isNull());
}

TEST(SqliteExtensions, DatePartsAreReadFromTheStoredForms)
{
    struct Case { QString stored; int year, month, day; };
    const Case cases[] = {
        {"2024-02-29 13:45:10.123", 2024, 2, 29},
        {"2023-12-01", 2023, 12, 1},
        {"2023-01-31T08:00:00.000", 2023, 1, 31},
    };
    MemoryDatabase memory;
    for (const Case &c : cases) {
        // The same binding feeds the year, month and day queries below.
        const QVariantMap d{{":d", c.stored}};
        EXPECT_EQ(memory.value("select year(:d)", d).toInt(), c.year) << c.stored.toStdString();
        EXPECT_EQ(memory.value("select month(:d)", d).toInt(), c.month) << c.stored.toStdString();
        EXPECT_EQ(memory.value("select day(:d)", d).toInt(), c.day) << c.stored.toStdString();
    }
    EXPECT_TRUE(memory.value("select year(null)").isNull());
    // Text that is no date, a day that does not exist and a bad separator after the date all raise
    // an error naming "not a date".
    for (const QString &bad : {QString("abc"), QString("2023-02-30"), QString("2023-02-03x12")})
        EXPECT_TRUE(error(memory, "select month(:d)", {{":d", bad}}).contains("not a date")) << bad.toStdString();
}

TEST(SqliteExtensions, ConvertDateKeepsTheDayAtMidnightInTheStoredForm)
{
    MemoryDatabase memory;
    // The day is kept and the time is set to midnight, written with three-digit milliseconds. A
    // date without a time gains the same midnight part.
    EXPECT_EQ(memory.value("select convert_date(:d)", {{":d", "2024-02-29 13:45:10.123"}}).toString(),
              "2024-02-29 00:00:00.000");
    EXPECT_EQ(memory.value("select convert_date(:d)", {{":d", "2024-03-01"}}).toString(), "2024-03-01 00:00:00.000");
    EXPECT_TRUE(memory.value("select convert_date(null)").isNull());
}

TEST(SqliteExtensions, GetdateIsTheLocalTimeInTheStoredForm)
{
    MemoryDatabase memory;
    const QDateTime before = QDateTime::currentDateTime();
    const QString now = memory.value("select getdate()").toString();
    const QDateTime after = QDateTime::currentDateTime();
    // getdate output must parse back with the format the extensions publish.
    const QDateTime read = QDateTime::fromString(now, SqliteExtensions::dateTimeFormat.toString());
    ASSERT_TRUE(read.isValid()) << now.toStdString();
    // The value must lie between clock readings taken before and after the query, with one
    // millisecond of slack below.
    EXPECT_LE(before.addMSecs(-1), read);
    EXPECT_LE(read, after);
    // year accepts getdate's own output.
    EXPECT_EQ(memory.value("select year(getdate())").toInt(), read.date().year());
}

TEST(SqliteExtensions, LenIgnoresTrailingBlanksOnly)
{
    struct Case { QVariant value; int length; };
    // Trailing blanks are dropped but leading ones kept, so "  abc" gives 5. All blanks give 0,
    // Łódź counts four characters, and the integer 123 gives 3.
    const Case cases[] = {{"abc  ", 3}, {"  abc", 5}, {"", 0}, {"   ", 0}, {"Łódź ", 4}, {123, 3}};
    MemoryDatabase memory;
    for (const Case &c : cases)
        EXPECT_EQ(memory.value("select len(:s)", {{":s", c.value}}).toInt(), c.length) << c.value.toString().toStdString();
    EXPECT_TRUE(memory.value("select len(null)").isNull());
}

TEST(SqliteExtensions, MisspeltQuotedNameFailsInsteadOfBecomingText)
{
    MemoryDatabase memory;
    memory.exec({"create table osoby (nazwisko text)", "insert into osoby values ('Nowak')"});
    // SQLite can take a double-quoted name that matches no column as a string literal; here the
    // misspelt name must fail instead. The correct name on the next line still reads the column.
    EXPECT_FALSE(error(memory, "select \"nazwiskoo\" from osoby", {}).isEmpty());
    EXPECT_EQ(memory.value("select \"nazwisko\" from osoby").toString(), "Nowak");
}
