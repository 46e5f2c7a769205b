// statement analyse inside the test process.

#include "BatchDatabaseFixture.h"

#include "batch/BatchProgram.h"

#include <gtest/gtest.h>

#include "core/SqlValue.h"

#include <QFile>

namespace {

class StatementCommandTest : public BatchDatabaseFixture
{
protected:
    // One student with album 4711 and two charges: 500 due 2025-10-10 and 300 due 2025-11-10.
    StatementCommandTest()
    {
        setBatchUser(QStringLiteral("wsad"), QStringLiteral("Przebieg nocny"));
        m_student = addStudent(0);
        m_db->execute(QStringLiteral("update studenci set NumerAlbumu='4711', Imie='Anna' where ID=:s"),
                      {{QStringLiteral("s"), m_student}});
        addCharge(m_student, QDate(2025, 10, 10), "500");
        addCharge(m_student, QDate(2025, 11, 10), "300");
    }

    // Writes the CSV header and the given rows to wyciag.csv in the temporary home and returns the
    // path. Each row must end with its own CRLF, and Truncate lets a test call this more than
    // once.
    QString statement(const QString &lines)
    {
        const QString path = m_home.filePath(QStringLiteral("wyciag.csv"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((QStringLiteral("Data operacji,Data waluty,Opis operacji,Typ operacji,Kwota,Waluta\r\n") + lines)
                       .toUtf8());
        return path;
    }

    int m_student = 0;
};

TEST_F(StatementCommandTest, AnalysePrintsEveryTransferWithItsStudentAndCharges)
{
    // The Opis operacji field is split at |: the second part is printed as the counterparty and
    // the third as the title.
    const QString file = statement(QStringLiteral(
        "2025-10-15,2025-10-15,\"Przelew|ANNA NOWAK nr albumu 4711|Czesne, październik\",\"Przelew na rachunek\",500.00,PLN\r\n"
        "2025-10-15,2025-10-15,\"Przelew|Wpłata|Darowizna\",\"Przelew na rachunek\",20.50,PLN\r\n"));

    const CommandRun run = runCommand({"statement", "analyse", file, "--new-format"});
    ASSERT_EQ(run.code, BatchProgram::Success) << qPrintable(run.messages);
    EXPECT_EQ(run.out,
              QStringLiteral("{\"line\":2,\"date\":\"2025-10-15\",\"amount\":\"500.00\",\"counterparty\":\"ANNA NOWAK "
                             "nr albumu 4711\",\"title\":\"Czesne, październik\",\"student_id\":%1,\"album\":\"4711\","
                             "\"charges\":\"%2\",\"charge_titles\":\"Czesne\",\"status\":\"ok\"}\n"
                             "{\"line\":3,\"date\":\"2025-10-15\",\"amount\":\"20.50\",\"counterparty\":\"Wpłata\","
                             "\"title\":\"Darowizna\",\"student_id\":null,\"album\":\"\",\"charges\":\"\","
                             "\"charge_titles\":\"\",\"status\":\"unassigned\"}\n")
                  .arg(m_student)
                  .arg(m_db->scalar(QStringLiteral("select min(IDObciazenia) from obciazenia")).toInt()));
    // The statement date goes to messages, not to out.
    EXPECT_TRUE(run.messages.contains(QStringLiteral("Data wyciagu: 2025-10-15"))) << qPrintable(run.messages);
    // The stored value is the sum of both transfers: 500.00 + 20.50 = 520.50, which is 52050
    // cents.
    EXPECT_EQ(SqlValue::toMoney(m_db->scalar(QStringLiteral("select wartosc from Wyciagi"))), Money::fromCents(52050));
}

TEST_F(StatementCommandTest, AnalyseRefusesWhatItCannotRead)
{
    // Each case pairs a file with text that must appear in the failure messages.
    struct Case { QString file; QString message; };
    const Case cases[] = {
        {statement(QStringLiteral("2025-10-15,2025-10-15,\"Przelew|Dostawca|Opłata\",\"Przelew z rachunku\",-5.00,PLN\r\n")),
         QStringLiteral("Na wyciągu nie ma wpłat")},
        {m_home.filePath(QStringLiteral("brak.csv")),
         QStringLiteral("Nie można odczytać pliku „%1”.").arg(m_home.filePath(QStringLiteral("brak.csv")))},
    };
    // One file holds only an outgoing -5.00 transfer, and the other file was never created.
    for (const Case &c : cases) {
        const CommandRun run = runCommand({"statement", "analyse", c.file});
        EXPECT_EQ(run.code, BatchProgram::Failed);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.messages.contains(c.message)) << qPrintable(run.messages);
    }
    // Neither refusal stores a statement.
    EXPECT_EQ(m_db->scalar(QStringLiteral("select count(*) from Wyciagi")).toInt(), 0);
}

} // namespace
