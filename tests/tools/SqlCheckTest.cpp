/*
 * Runs the Node SQL checker over statements logged through SqlStatementLog and asserts on its exit
 * code and printed text. The helper check records each statement into a log inside a TempHome,
 * starts node on the checker script with that log path, and returns the exit code together with
 * stdout and stderr merged. One test expects a set of accepted statements to pass with a summary
 * of grammar rewrites. The other expects each refused statement to be named, with its reason on
 * the following line, and the run to exit with 1.
 */
#include "core/SqlStatementLog.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// Result of one checker run. exitCode stays -1 when node or the script is missing or the run times
// out, so any expectation on the exit code fails and output tells why.
struct CheckRun
{
    int exitCode = -1;
    QString output;
};

// Writes the statements to a log as the data layer does and runs the checker
// of tools/sql-check over it.
CheckRun check(const QStringList &statements)
{
    TempHome home;
    const QString logPath = home.filePath(QStringLiteral("sql.log"));
    SqlStatementLog log(logPath);
    for (const QString &statement : statements)
        log.record(statement);

    // findExecutable searches PATH and yields an empty string when node is not found there.
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    // The checker lives beside this file's folder in the source tree.
    const QString script = QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../../tools/sql-check/sql-check.js"));
    // A missing tool is not skipped: it returns exitCode -1 with a message, which each test prints
    // when its expectation fails.
    if (node.isEmpty() || !QFileInfo::exists(script))
        return {-1, QStringLiteral("node or %1 missing (scripts/install-deps installs them)").arg(script)};
    QProcess checker;
    // Merging the channels lets readAll below collect stdout and stderr alike, so the checker's
    // error reports land in output.
    checker.setProcessChannelMode(QProcess::MergedChannels);
    checker.start(node, {script, logPath});
    // Waits at most 60000 ms, one minute, before giving up on the checker.
    if (!checker.waitForFinished(60000))
        return {-1, QStringLiteral("the checker did not finish")};
    return {checker.exitCode(), QString::fromUtf8(checker.readAll())};
}

TEST(SqlCheckTest, PassesServerStatementsIncludingRewrittenConstructs)
{
    // Each statement is valid for the server, but some must be rewritten by the checker before its
    // grammar accepts them. The update keeps a colon name inside a quoted literal, which must not
    // be read as a parameter.
    const CheckRun run = check({
        "select top 1 s.Nazwisko, isnull(s.Saldo, 0) as Saldo\nfrom studenci s with (nolock)\n"
        "where s.id = :id and year(s.DataUrodzenia) = :rok",
        "select Nazwisko from studenci where Nazwisko like :wzorzec escape '!' order by Nazwisko",
        "update [studenci] set Uwagi = N'ąę: :nie_parametr' where id = :id",
        "insert into wplaty (IdStudenta, Kwota) values (:id, :kwota)",
        "select case when exists (select 1 from faktury f where f.IDWplaty = w.IDW) then 1 else 0 end from wplaty w",
        "select top (:ile) id from studenci order by id",
        "select id from studenci order by id offset :od rows fetch next :ile rows only",
        "select s.id from ((studenci s left outer join kierunki k on k.id = s.kierunek)\n"
        "left outer join tryby t on t.id = s.tryb) where s.[status] in "
        "(select (select count(*) from statusy e where e.id < c.id) from statusy c where c.opis = :opis)",
    });
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    // The counts per rewrite add up to five over four rewritten statements, so at least one
    // statement needs more than one rewrite.
    EXPECT_TRUE(run.output.contains("8 distinct statements, 4 rewritten for the grammar (LIKE ... ESCAPE 'c': 1, "
                                    "parenthesised joins: 1, sub-select with a parenthesised first column: 1, "
                                    "parameter as a row count: 2)"))
        << run.output.toStdString();
}

TEST(SqlCheckTest, FailsNamingEachStatementTheServerWouldRefuse)
{
    const struct
    {
        QString statement;
        QString named; // as the checker names it, on one line
        QString reason;
    } cases[] = {
        {"select * from studenci whre id = :id", "select * from studenci whre id = :id", "but \"i\" found"},
        {"select ifnull(Saldo, 0)\nfrom studenci where id = :id", "select ifnull(Saldo, 0) from studenci where id = :id",
         "ifnull() is not a SQL Server function"},
        {"select substr(Nazwisko, 1, 3) from studenci", "select substr(Nazwisko, 1, 3) from studenci",
         "substr() is not a SQL Server function"},
        {"select Nazwisko || Imie from studenci", "select Nazwisko || Imie from studenci", "no operator ||"},
        {"select id from studenci limit 5", "select id from studenci limit 5", "no LIMIT"},
        {"select id from studenci where Uwagi is :u", "select id from studenci where Uwagi is :u", "takes only NULL"},
        {"select id from studenci order by Nazwisko collate nocase",
         "select id from studenci order by Nazwisko collate nocase", "SQLite's collation"},
        {"select `id` from studenci", "select `id` from studenci", "no `quoted` names"},
        // The server takes a parameter after TOP only in parentheses.
        {"select top :ile id from studenci", "select top :ile id from studenci", "but \"i\" found"},
        // Only a one-character escape is rewritten; the rest goes to the grammar as it is.
        {"select id from studenci where Nazwisko like :w escape '!!'",
         "select id from studenci where Nazwisko like :w escape '!!'", "but \"e\" found"},
        // Only parentheses around joins are dropped, never those of a lone table.
        {"select id from (studenci) where id = :id", "select id from (studenci) where id = :id", "but \"s\" found"},
    };
    // One valid statement leads the list, so the summary must read 1 passed beside the 11 failing
    // cases.
    QStringList statements{QStringLiteral("select count(*) from studenci")};
    for (const auto &c : cases)
        statements.append(c.statement);
    const CheckRun run = check(statements);
    EXPECT_EQ(run.exitCode, 1) << run.output.toStdString();
    const QStringList lines = run.output.split(QLatin1Char('\n'));
    for (const auto &c : cases) {
        // The checker prints each refused statement on one line, with newlines turned into spaces
        // as the ifnull case shows. indexOf needs the whole line to match exactly.
        const qsizetype at = lines.indexOf("sql-check: not valid T-SQL: " + c.named);
        ASSERT_GE(at, 0) << c.named.toStdString() << "\n" << run.output.toStdString();
        // Guards the at(at + 1) read below, since the reason is expected on the line right after
        // the statement.
        ASSERT_LT(at + 1, lines.size());
        EXPECT_TRUE(lines.at(at + 1).contains(c.reason)) << lines.at(at + 1).toStdString();
    }
    // Exit code 1 and this summary together confirm that all eleven cases failed and that the
    // leading statement passed.
    EXPECT_TRUE(lines.contains("sql-check: 1 passed, 11 failed")) << run.output.toStdString();
}

} // namespace
