// Runs the installed form of orvenda-batch as a cron job would: a real
// process on a database file, judged by its output, messages and exit code.

#include "BatchDatabaseFixture.h"

#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include <functional>

namespace {

// What the child process left behind: the exit code, standard output split into non-empty lines,
// and standard error whole.
struct Outcome
{
    // Set to -1 when the process did not exit normally, as after a crash.
    int exitCode = -1;
    QStringList lines; // standard output
    QString messages;  // standard error
};

struct Students
{
    int paidUp = 0;   // active, charge paid on its due date
    int inCredit = 0; // active, a payment and no charge
    int archived = 0; // status 1: left out of the run over all students
};

// One row of the table: the arguments, the expected exit code and output lines, and a fragment
// expected on standard error.
struct ExecutableCase
{
    const char *name;
    // The arguments after --db FILE; the ids are known once the rows exist.
    std::function<QStringList(const Students &)> arguments;
    int exitCode;
    // Built from the ids, like the arguments.
    std::function<QStringList(const Students &)> lines;
    const char *messagePart;
};

// The JSON line the balance command prints for one student, with both amounts as text.
QString line(int id, const char *saldo, const char *odsetki)
{
    return QStringLiteral(R"({"id":%1,"saldo":"%2","odsetki":"%3"})").arg(id).arg(QLatin1String(saldo), QLatin1String(odsetki));
}

class BatchExecutable : public BatchDatabaseFixture, public ::testing::WithParamInterface<ExecutableCase>
{
protected:
    // paidUp has a 100.00 charge paid the day before it falls due, so its balance and interest are
    // 0.00. inCredit has 25.50 paid and nothing owed. archived has status 1 with 300.00 unpaid.
    // The batch user is set last.
    BatchExecutable()
    {
        m_students.paidUp = addStudent(0);
        addCharge(m_students.paidUp, m_due, "100.00");
        addPayment(m_students.paidUp, m_due.addDays(-1), "100.00");
        m_students.inCredit = addStudent(0);
        addPayment(m_students.inCredit, m_due, "25.50");
        m_students.archived = addStudent(1);
        addCharge(m_students.archived, m_due, "300.00");
        setBatchUser(QStringLiteral("wsad"), QStringLiteral("Przebieg nocny"));
    }

    Outcome run(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The child gets the fixture's temporary home, so it works in the same place as the
        // fixture.
        environment.insert(QStringLiteral("ORVENDA_HOME"), m_home.path());
        process.setProcessEnvironment(environment);
        // The executable's path comes from a build definition.
        process.start(QStringLiteral(ORVENDA_BATCH_EXECUTABLE), arguments);
        // The wait is capped at one minute; a timeout is an EXPECT failure, and the outcome is
        // still read.
        EXPECT_TRUE(process.waitForFinished(60000));
        Outcome outcome;
        outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        outcome.lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        outcome.messages = QString::fromUtf8(process.readAllStandardError());
        return outcome;
    }

    Students m_students;
};

TEST_P(BatchExecutable, PrintsResultsMessagesAndExitCode)
{
    const ExecutableCase &c = GetParam();
    // Every case runs on the fixture database, and the arguments are built once the ids exist.
    const Outcome outcome = run(QStringList{QStringLiteral("--db"), databaseFile()} + c.arguments(m_students));
    EXPECT_EQ(outcome.exitCode, c.exitCode) << qPrintable(outcome.messages);
    EXPECT_EQ(outcome.lines, c.lines(m_students));
    EXPECT_TRUE(outcome.messages.contains(QString::fromUtf8(c.messagePart))) << qPrintable(outcome.messages);
}

const auto noLines = [](const Students &) { return QStringList(); };

// Exit code 0 is success, 1 is a failed run, and 2 is wrong usage followed by the usage text. The
// run over all students leaves out the archived one, while --student computes it whatever its
// status: -300.00 for the unpaid charge.
INSTANTIATE_TEST_SUITE_P(
    Cases, BatchExecutable,
    ::testing::Values(
        ExecutableCase{"EveryActiveStudent", [](const Students &) { return QStringList{"balance"}; }, 0,
                       [](const Students &s) {
                           return QStringList{line(s.paidUp, "0.00", "0.00"), line(s.inCredit, "25.50", "0.00")};
                       },
                       "Przeliczono 2 studentów, błędy: 0"},
        ExecutableCase{"OneStudentWhateverItsStatus",
                       [](const Students &s) { return QStringList{"balance", "--student", QString::number(s.archived)}; },
                       0, [](const Students &s) { return QStringList{line(s.archived, "-300.00", "0.00")}; },
                       "Przeliczono 1 studentów"},
        ExecutableCase{"UnknownStudent", [](const Students &) { return QStringList{"balance", "--student=999"}; }, 1,
                       noLines, "Nie ma studenta o identyfikatorze 999."},
        ExecutableCase{"StudentNotANumber", [](const Students &) { return QStringList{"balance", "--student", "Nowak"}; },
                       2, noLines, "Użycie: orvenda-batch [--db PLIK] POLECENIE [opcje]"},
        ExecutableCase{"UnknownCommand", [](const Students &) { return QStringList{"rebalance"}; }, 2, noLines,
                       "Nieznane polecenie „rebalance”"},
        ExecutableCase{"NoCommand", [](const Students &) { return QStringList(); }, 2, noLines,
                       "balance [--student ID]"}),
    [](const ::testing::TestParamInfo<ExecutableCase> &info) { return std::string(info.param.name); });

// The archived student keeps the 123 and 45 from addStudent, the student in credit stores the
// printed 25.50, and a run without errors writes no warning.
TEST_F(BatchExecutable, StoresWhatItPrintsAndLeavesInactiveStudentsAlone)
{
    const Outcome outcome = run({QStringLiteral("--db"), databaseFile(), QStringLiteral("balance")});
    ASSERT_EQ(outcome.exitCode, 0) << qPrintable(outcome.messages);
    EXPECT_EQ(stored(QStringLiteral("Saldo"), m_students.inCredit), *Money::parse(u"25.50"));
    EXPECT_EQ(stored(QStringLiteral("Saldo"), m_students.archived), Money::fromWhole(123));
    EXPECT_EQ(stored(QStringLiteral("odsetki"), m_students.archived), Money::fromWhole(45));
    EXPECT_FALSE(outcome.messages.contains(QStringLiteral("Uwaga"))) << qPrintable(outcome.messages);
}

// Opening the database must not create it: a wrong file name gives exit code 1, no output and no
// new file.
TEST_F(BatchExecutable, AMissingDatabaseFileIsRefusedAndNotCreated)
{
    const QString missing = m_home.filePath(QStringLiteral("literowka.db"));
    const Outcome outcome = run({QStringLiteral("--db"), missing, QStringLiteral("balance")});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.lines.isEmpty());
    EXPECT_TRUE(outcome.messages.contains(QStringLiteral("nie istnieje"))) << qPrintable(outcome.messages);
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// With empty batch settings, the run still succeeds for both active students and names the missing
// setting in its messages.
TEST_F(BatchExecutable, WithoutABatchUserRunsLikeTheNightlyRunAndSaysSo)
{
    setBatchUser(QString(), QString());
    const Outcome outcome = run({QStringLiteral("--db"), databaseFile(), QStringLiteral("balance")});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_EQ(outcome.lines.size(), 2);
    EXPECT_TRUE(outcome.messages.contains(QStringLiteral("Security/BatchLogin"))) << qPrintable(outcome.messages);
}

// Help is printed to standard output with exit code 0, leaving standard error empty.
TEST_F(BatchExecutable, HelpGoesToStandardOutput)
{
    const Outcome outcome = run({QStringLiteral("--help")});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.lines.join(QLatin1Char('\n')).contains(QStringLiteral("balance [--student ID]")));
    EXPECT_TRUE(outcome.messages.isEmpty());
}

} // namespace
