// The document number commands inside the test process.

#include "BatchDatabaseFixture.h"

#include "batch/BatchProgram.h"

#include <gtest/gtest.h>

namespace {

// Invoices 1, 2, 2, 5 of 2025 with 3 reserved, notes 1 and 2 of 2025.
class NumbersCommandTest : public BatchDatabaseFixture
{
protected:
    // One student, four invoices with a null status, two notes with status N, and number 3 placed
    // in poczekalnia.
    NumbersCommandTest()
    {
        setBatchUser(QStringLiteral("wsad"), QStringLiteral("Przebieg nocny"));
        const int student = addStudent(0);
        for (int number : {1, 2, 2, 5})
            document(student, QVariant(QMetaType::fromType<QString>()), number, QDate(2025, 5, 1));
        for (int number : {1, 2})
            document(student, QStringLiteral("N"), number, QDate(2025, 5, 1));
        m_db->execute(QStringLiteral("insert into poczekalnia (kwota, data, numer) values (10, '2025-05-02', 3)"));
    }

    // Each document gets its own payment of 10 dated on the given day, then a faktury row with the
    // given number and status.
    void document(int student, const QVariant &status, int number, const QDate &day)
    {
        const qint64 payment = m_db->insertReturningId(
            QStringLiteral("insert into wplaty (IDStudenta, Data, DataZaplaty, Kwota) values (:s, :d, :d, 10)"),
            {{QStringLiteral("s"), student}, {QStringLiteral("d"), day}});
        m_db->execute(QStringLiteral("insert into faktury (IDWplaty, Numer, status, data) values (:w, :n, :st, :d)"),
                      {{QStringLiteral("w"), payment},
                       {QStringLiteral("n"), number},
                       {QStringLiteral("st"), status},
                       {QStringLiteral("d"), day}});
    }
};

// The next invoice in 2025 is 6, one past the highest number, 5. The next note in 2026 is 1, since
// that year has none. The 2025 invoice check reports only 4 as missing, because 3 sits in
// poczekalnia, and shows the repeated 2 as "2 (2)". That check fails with its message, while the
// notes are consistent.
TEST_F(NumbersCommandTest, PrintsTheProposalAndTheYearsCheck)
{
    const struct
    {
        QStringList arguments;
        int code;
        QString out;
        QString messages;
    } cases[] = {
        {{"numbers", "next", "--kind", "invoice", "--date", "2025-12-31"},
         BatchProgram::Success,
         "{\"kind\":\"invoice\",\"date\":\"2025-12-31\",\"number\":6}\n",
         ""},
        {{"numbers", "next", "--kind", "note", "--date", "2026-01-01"},
         BatchProgram::Success,
         "{\"kind\":\"note\",\"date\":\"2026-01-01\",\"number\":1}\n",
         ""},
        {{"numbers", "check", "--kind", "invoice", "--year", "2025"},
         BatchProgram::Failed,
         "{\"kind\":\"invoice\",\"year\":2025,\"max\":5,\"missing\":\"4\",\"repeated\":\"2 (2)\",\"consistent\":false}\n",
         "Brak spójnosci danych.\n"},
        {{"numbers", "check", "--kind", "note", "--year", "2025"},
         BatchProgram::Success,
         "{\"kind\":\"note\",\"year\":2025,\"max\":2,\"missing\":\"\",\"repeated\":\"\",\"consistent\":true}\n",
         ""},
    };
    for (const auto &c : cases) {
        const CommandRun outcome = runCommand(c.arguments);
        EXPECT_EQ(outcome.code, c.code) << qPrintable(c.arguments.join(' '));
        EXPECT_EQ(outcome.out, c.out);
        EXPECT_EQ(outcome.messages, c.messages);
    }
}

// A missing --kind, an unknown kind, a non-ISO date, a missing --year and a non-numeric year are
// all usage errors.
TEST_F(NumbersCommandTest, WrongUsage)
{
    for (const QStringList &arguments : {QStringList{"numbers", "next", "--date", "2025-01-01"},
                                         QStringList{"numbers", "next", "--kind", "faktura", "--date", "2025-01-01"},
                                         QStringList{"numbers", "next", "--kind", "note", "--date", "1.01.2025"},
                                         QStringList{"numbers", "check", "--kind", "note"},
                                         QStringList{"numbers", "check", "--kind", "note", "--year", "dwa"}})
        EXPECT_EQ(runCommand(arguments).code, BatchProgram::WrongUsage) << qPrintable(arguments.join(' '));
}

} // namespace
