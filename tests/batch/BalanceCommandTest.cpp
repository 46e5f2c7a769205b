// The balance command inside the test process, where a statement run while
// another result is still open fails at once.

#include "BatchDatabaseFixture.h"

#include "batch/BatchProgram.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Keeps one pair of temporary streams for the whole test, so contents() reads everything a run
// wrote; the destructor closes them.
class BalanceCommandTest : public BatchDatabaseFixture
{
protected:
    BalanceCommandTest()
        : m_out(std::tmpfile())
        , m_messages(std::tmpfile())
    {
        setBatchUser(QStringLiteral("wsad"), QStringLiteral("Przebieg nocny"));
    }
    ~BalanceCommandTest() override
    {
        std::fclose(m_out);
        std::fclose(m_messages);
    }

    // Runs BatchProgram on the fixture database, with --db placed before the given arguments.
    int run(const QStringList &arguments)
    {
        return BatchProgram(m_out, m_messages).run(QStringList{QStringLiteral("--db"), databaseFile()} + arguments);
    }

    std::FILE *m_out;
    std::FILE *m_messages;
};

TEST_F(BalanceCommandTest, AStudentThatCannotBeReplayedFailsTheRunButNotTheOthers)
{
    const int first = addStudent(0);
    addCharge(first, m_due, "80.00");
    const int broken = addStudent(0);
    // A payment without a payment date means this student's account cannot be replayed.
    addUndatedPayment(broken, "50.00");
    const int last = addStudent(0);
    addPayment(last, m_due, "10.00");

    // One failed student makes the run Failed, yet the others are still computed and printed.
    EXPECT_EQ(run({QStringLiteral("balance")}), BatchProgram::Failed);

    // The first student owes the unpaid 80.00 and the last has 10.00 in credit; no line appears
    // for the broken student.
    EXPECT_EQ(contents(m_out), QStringLiteral(R"({"id":%1,"saldo":"-80.00","odsetki":"0.00"})"
                                              "\n"
                                              R"({"id":%2,"saldo":"10.00","odsetki":"0.00"})"
                                              "\n")
                                   .arg(first)
                                   .arg(last));
    const QString messages = contents(m_messages);
    EXPECT_TRUE(messages.contains(QStringLiteral("Przeliczono 3 studentów, błędy: 1"))) << qPrintable(messages);
    EXPECT_TRUE(messages.contains(QStringLiteral("Nie przeliczono salda 1 z 3 studentów"))) << qPrintable(messages);
    // The broken student's Saldo keeps the 123 from addStudent, and one errorLog row records the
    // failure.
    EXPECT_EQ(stored(QStringLiteral("Saldo"), broken), Money::fromWhole(123));
    EXPECT_EQ(errorLogRows(), 1);
}

TEST_F(BalanceCommandTest, OneStudentThatCannotBeReplayedKeepsItsStoredValues)
{
    const int broken = addStudent(0);
    addUndatedPayment(broken, "50.00");

    // With --student, the single failure also gives Failed.
    EXPECT_EQ(run({QStringLiteral("balance"), QStringLiteral("--student"), QString::number(broken)}),
              BatchProgram::Failed);

    EXPECT_TRUE(contents(m_out).isEmpty());
    EXPECT_TRUE(contents(m_messages).startsWith(QStringLiteral("Nie udało się przeliczyć salda studenta %1").arg(broken)))
        << qPrintable(contents(m_messages));
    // Both stored values keep the 123 and 45 written by addStudent.
    EXPECT_EQ(stored(QStringLiteral("Saldo"), broken), Money::fromWhole(123));
    EXPECT_EQ(stored(QStringLiteral("odsetki"), broken), Money::fromWhole(45));
}

TEST_F(BalanceCommandTest, PrintsTheStoredInterestRoundedToCents)
{
    // 0.2 % a day before October 2021: 100.00 overdue for the 5 days of 2021-09-06..10.
    const int student = addStudent(0);
    addCharge(student, QDate(2021, 9, 6), "100.00");
    // Paid on the sixth day, so there are 5 overdue days: 100.00 × 0.2 % × 5 = 1.00.
    addPayment(student, QDate(2021, 9, 11), "100.00");

    // The --student=ID form is accepted as well as the two-word form.
    EXPECT_EQ(run({QStringLiteral("balance"), QStringLiteral("--student=%1").arg(student)}), BatchProgram::Success);

    EXPECT_EQ(contents(m_out), QStringLiteral(R"({"id":%1,"saldo":"0.00","odsetki":"1.00"})"
                                              "\n")
                                   .arg(student));
    // The stored interest equals the printed 1.00.
    EXPECT_EQ(stored(QStringLiteral("odsetki"), student), Money::fromWhole(1));
}

} // namespace
