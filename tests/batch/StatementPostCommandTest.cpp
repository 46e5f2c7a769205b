// statement post inside the test process.

#include "BatchDatabaseFixture.h"

#include "batch/BatchProgram.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// A student with a charge of 500 and a statement paying it, with a transfer
// from an unknown payer.
class StatementPostCommandTest : public BatchDatabaseFixture
{
protected:
    // The transfer with album 4711 pays the 500 charge, while the 20.50 transfer names no album.
    StatementPostCommandTest()
    {
        setBatchUser(QStringLiteral("wsad"), QStringLiteral("Przebieg nocny"));
        m_student = addStudent(0);
        m_db->execute(QStringLiteral("update studenci set NumerAlbumu='4711', Imie='Anna' where ID=:s"),
                      {{QStringLiteral("s"), m_student}});
        addCharge(m_student, QDate(2025, 10, 10), "500");
        m_file = m_home.filePath(QStringLiteral("wyciag.csv"));
        QFile file(m_file);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringLiteral(
                       "Data operacji,Data waluty,Opis operacji,Typ operacji,Kwota,Waluta\r\n"
                       "2025-10-15,2025-10-15,\"Przelew|ANNA NOWAK nr albumu 4711|Czesne\",\"Przelew na rachunek\",500.00,PLN\r\n"
                       "2025-10-15,2025-10-15,\"Przelew|Wpłata|Darowizna\",\"Przelew na rachunek\",20.50,PLN\r\n")
                       .toUtf8());
    }

    // The table name is pasted into the SQL text, so callers pass only fixed names.
    qint64 rows(const char *table)
    {
        return m_db->scalar(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))).toLongLong();
    }

    int m_student = 0;
    QString m_file;
};

TEST_F(StatementPostCommandTest, UnassignedTransfersRefuseThePostingUnlessParked)
{
    // Without --park-unassigned, the unassigned row 3 blocks the whole posting, so not even row 2
    // becomes a payment.
    const CommandRun refused = runCommand({"statement", "post", m_file, "--new-format"});
    EXPECT_EQ(refused.code, BatchProgram::Failed);
    EXPECT_TRUE(refused.out.isEmpty());
    // The refusal names the row, the amount in Polish form (20,50 zł) and the counterparty.
    EXPECT_TRUE(refused.messages.contains(QStringLiteral("wiersz 3: 20,50 zł, Wpłata"))) << qPrintable(refused.messages);
    EXPECT_EQ(rows("wplaty"), 0);

    // With parking, row 2 becomes a payment and row 3 goes to poczekalnia. Each table then has
    // exactly one row, so the ids can be read back without a filter.
    const CommandRun run = runCommand({"statement", "post", m_file, "--new-format", "--park-unassigned"});
    ASSERT_EQ(run.code, BatchProgram::Success) << qPrintable(run.messages);
    const int payment = m_db->scalar(QStringLiteral("select IDW from wplaty")).toInt();
    const int parked = m_db->scalar(QStringLiteral("select id from poczekalnia")).toInt();
    // number counts posted items in file order: 1 for the payment and 2 for the parked transfer.
    EXPECT_EQ(run.out, QStringLiteral("{\"kind\":\"payment\",\"id\":%1,\"student_id\":%2,\"number\":1,"
                                      "\"document_kind\":\"invoice\",\"amount\":\"500.00\",\"title\":\"Czesne\"}\n"
                                      "{\"kind\":\"waiting_room\",\"id\":%3,\"number\":2,\"amount\":\"20.50\"}\n")
                           .arg(payment)
                           .arg(m_student)
                           .arg(parked));
}

TEST_F(StatementPostCommandTest, AStatementPostedBeforeIsPostedAgainOnlyWhenAsked)
{
    ASSERT_EQ(runCommand({"statement", "post", m_file, "--new-format", "--park-unassigned"}).code,
              BatchProgram::Success);

    // A second posting with the same statement date, 15.10.2025, is refused, and nothing new is
    // parked.
    const CommandRun refused = runCommand({"statement", "post", m_file, "--new-format", "--park-unassigned"});
    EXPECT_EQ(refused.code, BatchProgram::Failed);
    EXPECT_TRUE(refused.messages.contains(QStringLiteral("Wyciąg z dnia 15.10.2025 został już wprowadzony do bazy.")))
        << qPrintable(refused.messages);
    EXPECT_EQ(rows("poczekalnia"), 1);

    // The charge is paid now: both transfers wait for a student.
    const CommandRun again = runCommand({"statement", "post", m_file, "--new-format", "--park-unassigned", "--again"});
    EXPECT_EQ(again.code, BatchProgram::Success) << qPrintable(again.messages);
    // Still one payment, while the parked transfers grow from 1 to 3.
    EXPECT_EQ(rows("wplaty"), 1);
    EXPECT_EQ(rows("poczekalnia"), 3);
}

} // namespace
