// The payment commands inside the test process.

#include "BatchDatabaseFixture.h"

#include "batch/BatchProgram.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A student with album number 4711 and three unpaid charges.
class PaymentCommandTest : public BatchDatabaseFixture
{
protected:
    // Each test starts with the batch user set, one student with album 4711 and three unpaid
    // charges due 2025-10-10. The charge ids are kept so tests can pass them to --charges and
    // build the expected JSON.
    PaymentCommandTest()
    {
        setBatchUser(QStringLiteral("wsad"), QStringLiteral("Przebieg nocny"));
        m_student = addStudent(0);
        // The album is set after addStudent because it appears in every expected document number,
        // as in 1/4711/P/2025.
        m_db->execute(QStringLiteral("update studenci set NumerAlbumu = '4711' where ID = :s"),
                      {{QStringLiteral("s"), m_student}});
        m_october = charge(m_student, "Czesne za 10/2025", "500");
        m_november = charge(m_student, "Czesne za 11/2025", "500.50");
        m_card = charge(m_student, "Legitymacja", "22");
    }

    // Inserts an unpaid charge (Zaplacone 0) and returns its new id. The amount text goes through
    // Money::parse and is dereferenced unchecked, so it must be a valid amount such as "500.50".
    int charge(int student, const char *title, const char *kwota)
    {
        return int(m_db->insertReturningId(
            QStringLiteral("insert into obciazenia (IDStudenta, Kwota, ZaCo, DataWymagalnosci, Zaplacone) "
                           "values (:s, :k, :t, '2025-10-10', 0)"),
            {{QStringLiteral("s"), student},
             {QStringLiteral("k"), QVariant::fromValue(*Money::parse(QString::fromLatin1(kwota)))},
             {QStringLiteral("t"), QString::fromUtf8(title)}}));
    }

    // Builds a payment add command line. The charge ids are joined with commas, so {3, 4} gives
    // "--charges 3,4", and the options in more go after --number.
    CommandRun add(int student, const QList<int> &charges, const char *date, int number,
                   const QStringList &more = {})
    {
        QStringList ids;
        for (int id : charges)
            ids << QString::number(id);
        return runCommand(QStringList{"payment", "add", "--student", QString::number(student), "--charges",
                                      ids.join(u','), "--date", QString::fromLatin1(date), "--number",
                                      QString::number(number)}
                          + more);
    }

    // Reads the single value of a count query as a 64-bit number.
    qint64 rows(const char *sql) { return m_db->scalar(QString::fromLatin1(sql)).toLongLong(); }

    int m_student = 0;
    int m_october = 0;
    int m_november = 0;
    int m_card = 0;
};

TEST_F(PaymentCommandTest, AddPrintsThePaymentAndDeletePrintsItAsItWas)
{
    // Expected line for payment 1: the two charge titles joined with "; ", the amount 500 + 500.50
    // = 1000.50, currency 1045, and the charge ids in the order given to --charges.
    const QString invoice = QStringLiteral("{\"id\":1,\"title\":\"Czesne za 10/2025; Czesne za 11/2025\","
                                           "\"amount\":\"1000.50\",\"currency\":1045,"
                                           "\"document_number\":\"1/4711/P/2025\",\"kind\":\"invoice\","
                                           "\"charges\":\"%1,%2\"}\n")
                                .arg(m_october)
                                .arg(m_november);
    const CommandRun added = add(m_student, {m_october, m_november}, "2025-11-20", 1);
    EXPECT_EQ(added.code, BatchProgram::Success) << qPrintable(added.messages);
    EXPECT_EQ(added.out, invoice);

    // Number 1 is accepted again for a note, whose document number 1N/4711/P/2025 carries an N, so
    // it does not clash with invoice 1.
    const CommandRun note = add(m_student, {m_card}, "2025-11-21", 1, {"--kind", "note", "--method", "Gotówka"});
    EXPECT_EQ(note.out, QStringLiteral("{\"id\":2,\"title\":\"Legitymacja\",\"amount\":\"22.00\",\"currency\":1045,"
                                       "\"document_number\":\"1N/4711/P/2025\",\"kind\":\"note\",\"charges\":\"%1\"}\n")
                            .arg(m_card));
    // The --method value lands in the Sposob column of payment 2.
    EXPECT_EQ(m_db->scalar(QStringLiteral("select Sposob from wplaty where IDW = 2")).toString(),
              QStringLiteral("Gotówka"));

    // Delete must print the same line that add printed, so it reports the payment as it was before
    // removal.
    const CommandRun deleted = runCommand({"payment", "delete", "--payment", "1"});
    EXPECT_EQ(deleted.code, BatchProgram::Success) << qPrintable(deleted.messages);
    EXPECT_EQ(deleted.out, invoice);
    // Only the note is left. Its card charge stays paid, while the two charges of payment 1 are
    // unpaid again, which gives 2.
    EXPECT_EQ(rows("select count(*) from wplaty"), 1);
    EXPECT_EQ(rows("select count(*) from obciazenia where isnull(Zaplacone, 0) = 0"), 2);
}

TEST_F(PaymentCommandTest, RefusalsPrintTheWindowsMessageAndWriteNothing)
{
    // Payment 1 is dated in June before that month is closed, which sets up the
    // delete-in-a-closed-month case.
    ASSERT_EQ(add(m_student, {m_october}, "2025-06-10", 1).code, BatchProgram::Success);
    // This row closes June 2025, the month of the closed-month case's date 2025-06-15.
    m_db->execute(QStringLiteral("insert into miesiace (rok, miesiac, zamkniety) values (2025, 6, 1)"));
    // A second student marked rozliczone, with a charge of its own. The charge serves the
    // settled-account case and, when offered by the first student, the case of another student's
    // charge.
    const int settled = addStudent(0);
    m_db->execute(QStringLiteral("update studenci set rozliczone = 1 where ID = :s"), {{QStringLiteral("s"), settled}});
    const int settledCharge = charge(settled, "Czesne", "100");
    const QString closed = QStringLiteral("Nie możesz dodać wpłaty do zamkniętego miesiąca!");

    // Each case has a label for failure output, a command and the exact message expected.
    const struct
    {
        const char *name;
        std::function<CommandRun()> run;
        QString message;
    } cases[] = {
        {"closed month", [&] { return add(m_student, {m_november}, "2025-06-15", 2); }, closed},
        {"settled account", [&] { return add(settled, {settledCharge}, "2025-11-20", 2); },
         QStringLiteral("Konto rozliczone")},
        {"another student's charge", [&] { return add(m_student, {settledCharge}, "2025-11-20", 2); },
         QStringLiteral("Obciążenie nr %1 nie należy do tego studenta.").arg(settledCharge)},
        {"number used", [&] { return add(m_student, {m_november}, "2025-11-20", 1); },
         QStringLiteral("Dokument o tym numerze już istnieje")},
        {"delete in a closed month", [&] { return runCommand({"payment", "delete", "--payment", "1"}); }, closed},
        {"delete of no payment", [&] { return runCommand({"payment", "delete", "--payment", "99"}); },
         QStringLiteral("Nie ma wpłaty o identyfikatorze 99.")},
    };
    // The cases share one database. The number-used case relies on payment 1 from set-up, and the
    // closed-month delete relies on payment 1 lying in June.
    for (const auto &c : cases) {
        const CommandRun run = c.run();
        EXPECT_EQ(run.code, BatchProgram::Failed) << c.name;
        EXPECT_EQ(run.out, QString()) << c.name;
        // The message must be the only line: the text plus one newline, with out empty.
        EXPECT_EQ(run.messages, c.message + u'\n') << c.name;
    }
    // After all refusals only the set-up payment remains, with one document and one paid charge,
    // so no refused command wrote anything.
    EXPECT_EQ(rows("select count(*) from wplaty"), 1);
    EXPECT_EQ(rows("select count(*) from faktury"), 1);
    EXPECT_EQ(rows("select count(*) from obciazenia where Zaplacone = 1"), 1);
}

TEST_F(PaymentCommandTest, WrongUsage)
{
    // The list holds a missing --charges, a non-numeric charge id, kind correction, --method with
    // the default kind, a date written as 20.11.2025, and delete without --payment. Each must give
    // WrongUsage.
    const QStringList base{"payment", "add", "--student", "1", "--date", "2025-11-20", "--number", "1"};
    for (const QStringList &arguments :
         {base, base + QStringList{"--charges", "1,x"}, base + QStringList{"--charges", "1", "--kind", "correction"},
          base + QStringList{"--charges", "1", "--method", "Karta"},
          QStringList{"payment", "add", "--student", "1", "--charges", "1", "--date", "20.11.2025", "--number", "1"},
          QStringList{"payment", "delete"}})
        EXPECT_EQ(runCommand(arguments).code, BatchProgram::WrongUsage) << qPrintable(arguments.join(' '));
    // Wrong usage stops every command before any write.
    EXPECT_EQ(rows("select count(*) from wplaty"), 0);
}

} // namespace
