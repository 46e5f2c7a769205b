/*
 * Tests SqlStatementLog, which appends SQL statement text to a log file. It writes each distinct
 * text once, escaping line breaks and backslashes so that every statement fills exactly one line.
 * Tests that need the process-wide log start this same test binary again as a child, with the log
 * variable set and a gtest filter picking one LoggingProcess test; the parent waits for it and
 * then reads the file. LoggingProcess tests skip unless their marker variable is set, so a plain
 * run of the whole binary passes them without logging anything.
 */
#include "core/Database.h"
#include "core/SqlQuery.h"
#include "core/SqlStatementLog.h"
#include "support/TempHome.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QStringList linesOf(const QString &path)
{
    QFile file(path);
    // A log that was never created reads as no lines rather than as an error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Drops the empty piece left after the final newline, so "a\nb\n" gives two lines and an empty
    // file gives none.
    if (lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// Runs one of the LoggingProcess tests below as a second process of this
// program, with ORVENDA_SQL_LOG set to the given value.
QProcess *startLoggingProcess(QObject *owner, const QString &test, const QString &log, const QString &tag = {})
{
    // Parented to owner, so the process object is deleted with it. The owner must outlive the wait
    // in expectFinishedWell.
    auto *child = new QProcess(owner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child only checks that this variable is non-empty, so "1" is enough. A given tag also
    // becomes the letter RecordsLongStatements puts into its statements.
    environment.insert("ORVENDA_TEST_LOGGING_PROCESS", tag.isEmpty() ? QStringLiteral("1") : tag);
    // An empty log argument still inserts the variable, with an empty value, which HasNoLog
    // expects to mean no log.
    environment.insert("ORVENDA_SQL_LOG", log);
    child->setProcessEnvironment(environment);
    // applicationFilePath reruns this very test binary, and the filter limits the child to one
    // LoggingProcess test.
    child->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=LoggingProcess." + test});
    return child;
}

void expectFinishedWell(QProcess *child)
{
    // On a 60-second timeout the ASSERT returns only from this helper, not from the calling test.
    ASSERT_TRUE(child->waitForFinished(60000));
    EXPECT_EQ(child->exitStatus(), QProcess::NormalExit);
    const QByteArray output = child->readAllStandardOutput();
    // The child's gtest output is attached, so a failure shows what went wrong in the child.
    EXPECT_EQ(child->exitCode(), 0) << output.toStdString();
    // Neither a filter that selects nothing nor a skipped test counts.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << output.toStdString();
}

TEST(SqlStatementLogTest, WritesEachDistinctTextOnceOnOneLine)
{
    TempHome home;
    const QString path = home.filePath(QStringLiteral("sql.log"));
    SqlStatementLog log(path);
    // Each case gives the logged statement and the line it must produce; a repeat of an earlier
    // text must add nothing.
    const struct
    {
        QString statement;
        QString line; // empty when the text was written before
    } cases[] = {
        {"select 1", "select 1"},
        {"select 1", {}},
        {"select a\nfrom t\r\nwhere b = 'x\\y'", "select a\\nfrom t\\r\\nwhere b = 'x\\\\y'"},
        {"select a\nfrom t\r\nwhere b = 'x\\y'", {}},
        {"select 'ą' -- \\n stays two characters", "select 'ą' -- \\\\n stays two characters"},
        {"select 1 ", "select 1 "},
    };
    QStringList expected;
    for (const auto &c : cases) {
        log.record(c.statement);
        if (!c.line.isEmpty())
            expected.append(c.line);
    }
    EXPECT_EQ(linesOf(path), expected);
}

// The expected lines keep top, with (nolock) and the alter column statement, so the log holds the
// text as given to Database, not its SQLite translation.
TEST(SqlStatementLogTest, DatabaseLogsTheServerTextOfEveryStatementItRuns)
{
    TempHome home;
    const QString log = home.filePath(QStringLiteral("sql.log"));
    QObject owner;
    expectFinishedWell(startLoggingProcess(&owner, QStringLiteral("RunsStatements"), log));
    // The two inserts share one text and so give one line. The create table run through
    // executeNative is absent from the expected lines.
    EXPECT_EQ(linesOf(log), QStringList({
                                "insert into wpisy (nazwa) values (:nazwa)",
                                "select top 1 nazwa\\nfrom wpisy with (nolock)\\nwhere nazwa like :wzorzec",
                                "alter table wpisy alter column nazwa varchar(40)",
                            }));
}

TEST(SqlStatementLogTest, NothingIsLoggedWithoutTheVariable)
{
    QObject owner;
    // The child's own check is that no process log exists when the variable is empty.
    expectFinishedWell(startLoggingProcess(&owner, QStringLiteral("HasNoLog"), {}));
}

// Test processes run side by side and share one log.
TEST(SqlStatementLogTest, ProcessesAppendingAtOnceKeepTheirLinesWhole)
{
    TempHome home;
    const QString log = home.filePath(QStringLiteral("sql.log"));
    QObject owner;
    // Both children are started before either is waited on, so they append to the same file at the
    // same time.
    QProcess *first = startLoggingProcess(&owner, QStringLiteral("RecordsLongStatements"), log, QStringLiteral("A"));
    QProcess *second = startLoggingProcess(&owner, QStringLiteral("RecordsLongStatements"), log, QStringLiteral("B"));
    expectFinishedWell(first);
    expectFinishedWell(second);
    const QStringList lines = linesOf(log);
    // Each child records 200 distinct statements, so 400 lines means none were lost or merged.
    EXPECT_EQ(lines.size(), 400);
    // A line counts as whole only if its 8000-character literal repeats the tag letter it starts
    // with. Text from the other process spliced into it would mix letters or break the pattern.
    const QRegularExpression whole(QStringLiteral("^select ([AB])(\\d+) from t where x = '([AB]+)'$"));
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = whole.match(line);
        // Stops at the first broken line and prints only its start, since each line is over 8000
        // characters.
        ASSERT_TRUE(match.hasMatch()) << line.left(200).toStdString();
        EXPECT_EQ(match.captured(3), QString(8000, match.captured(1).at(0)));
    }
}

// The second processes of the tests above; they skip when run by themselves.
class LoggingProcess : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping here is what keeps these children inert when the whole binary runs without the
        // marker.
        if (qEnvironmentVariableIsEmpty("ORVENDA_TEST_LOGGING_PROCESS"))
            GTEST_SKIP() << "run only as the second process of SqlStatementLogTest";
    }
};

TEST_F(LoggingProcess, RunsStatements)
{
    TempHome home;
    auto database = Database::openSqlite(home.filePath(QStringLiteral("test.db")));
    // This statement does not appear among the lines the parent test expects.
    database->executeNative(QStringLiteral("create table wpisy (id integer primary key autoincrement, nazwa TEXT)"));
    for (const char *name : {"A", "B"})
        database->insertReturningId(QStringLiteral("insert into wpisy (nazwa) values (:nazwa)"), {{"nazwa", name}});
    // Line breaks in this text show up escaped in the log. The statement uses top and nolock,
    // which the SQLite engine runs only after translation.
    SqlQuery query = database->prepare(QStringLiteral("select top 1 nazwa\nfrom wpisy with (nolock)\nwhere nazwa like :wzorzec"));
    query.bind(QStringLiteral("wzorzec"), QStringLiteral("B%")).execute();
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.text(0), QStringLiteral("B"));
    // The query is finished before the next statement runs on the same database.
    query.finish();
    // On SQLite this alter column translates to nothing, yet the parent still expects it as the
    // last log line.
    database->execute(QStringLiteral("alter table wpisy alter column nazwa varchar(40)"));
}

TEST_F(LoggingProcess, HasNoLog)
{
    EXPECT_EQ(SqlStatementLog::ofProcess(), nullptr);
}

TEST_F(LoggingProcess, RecordsLongStatements)
{
    SqlStatementLog *log = SqlStatementLog::ofProcess();
    ASSERT_NE(log, nullptr);
    const QString tag = qEnvironmentVariable("ORVENDA_TEST_LOGGING_PROCESS");
    for (int i = 0; i < 200; ++i)
        log->record(QStringLiteral("select %1%2 from t where x = '%3'").arg(tag).arg(i).arg(QString(8000, tag.at(0))));
}

} // namespace
