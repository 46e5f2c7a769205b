// mail pending against the local stand-in mail server.

#include "BatchDatabaseFixture.h"

#include "batch/BatchProgram.h"
#include "core/SettingsStore.h"
#include "core/SettingsText.h"
#include "support/SmtpStandIn.h"

#include <QSettings>

namespace {

const QString account = QStringLiteral("kwestura@uczelnia.example");
const QString password = QStringLiteral("Tajne-hasło1");

class MailCommandTest : public BatchDatabaseFixture
{
protected:
    // Invoice 31 gets an e-mail address and invoice 32 has none, so one send succeeds and one is
    // refused.
    MailCommandTest()
    {
        setBatchUser(QStringLiteral("wsad"), QStringLiteral("Przebieg nocny"));
        addInvoice(QStringLiteral("zieba@poczta.example"), 31);
        addInvoice(QString(), 32);
    }

    // A student (active) with one payment whose invoice waits to be mailed.
    void addInvoice(const QString &email, int number)
    {
        // The album number is 700 plus the invoice number, which is why the subject for invoice 31
        // reads 31/731/P/2025.
        const qint64 id = m_db->insertReturningId(
            QStringLiteral("insert into studenci (Nazwisko, Imie, NumerAlbumu, status, [E-mail]) "
                           "values ('Zięba', 'Łucja', :album, 0, :e)"),
            {{QStringLiteral("album"), QString::number(700 + number)}, {QStringLiteral("e"), email}});
        // NeedInv 1 with InvSend 0 is what makes this payment's invoice pending.
        const qint64 idw = m_db->insertReturningId(
            QStringLiteral("insert into wplaty (IDStudenta, Data, DataZaplaty, Kwota, Sposob, lcid, NeedInv, InvSend) "
                           "values (:s, '2025-10-01', '2025-10-01', 550, 'Przelew', 1045, 1, 0)"),
            {{QStringLiteral("s"), id}});
        m_db->execute(QStringLiteral("insert into obciazenia (IDStudenta, ZaCo, Kwota, IDW, Zaplacone, lcid) "
                                     "values (:s, 'Czesne', 550, :w, 1, 1045)"),
                      {{QStringLiteral("s"), id}, {QStringLiteral("w"), idw}});
        m_db->execute(QStringLiteral("insert into faktury (IDWplaty, Numer, data) values (:w, :n, '2025-10-01')"),
                      {{QStringLiteral("w"), idw}, {QStringLiteral("n"), number}});
    }

    void configure(const SmtpStandIn &server)
    {
        const auto store = SettingsStore::open();
        store->setValue(QStringLiteral("Poczta/Host"), QStringLiteral("localhost"));
        store->setValue(QStringLiteral("Poczta/Port"), QString::number(server.port()));
        store->setValue(QStringLiteral("Poczta/Account"), account);
        store->setValue(QStringLiteral("Poczta/Password"), SettingsText::encode(password));
        store->setValue(QStringLiteral("Poczta/CaFile"), server.certificateFile());
        store->setValue(QStringLiteral("Poczta/DisplayName"), QStringLiteral("Akademia"));
        SettingsStore::commit(*store);
    }
};

// The first run sends one invoice and reports the other as lacking an address, so the whole
// command fails with a 1 of 2 message. Rerunning for student 1 prints and sends nothing, which
// shows the first send marked that payment.
TEST_F(MailCommandTest, MailsThePendingInvoicesAndReportsEach)
{
    SmtpStandIn server(account, password);
    configure(server);

    const CommandRun run = runCommand({QStringLiteral("mail"), QStringLiteral("pending")});

    EXPECT_EQ(run.code, BatchProgram::Failed);
    EXPECT_EQ(run.out,
              QStringLiteral(R"({"payment":1,"student":1,"to":"zieba@poczta.example","subject":"Akademia - Faktura numer: 31/731/P/2025","sent":true,"error":""})"
                             "\n"
                             R"({"payment":2,"student":2,"to":"","subject":"","sent":false,"error":"Student nie ma adresu e-mail."})"
                             "\n"));
    EXPECT_TRUE(run.messages.contains(QStringLiteral("Nie wysłano 1 z 2 faktur"))) << qPrintable(run.messages);
    EXPECT_EQ(server.received().size(), 1);

    const CommandRun again =
        runCommand({QStringLiteral("mail"), QStringLiteral("pending"), QStringLiteral("--student"), QStringLiteral("1")});
    EXPECT_EQ(again.code, BatchProgram::Success) << qPrintable(again.messages);
    EXPECT_EQ(again.out, QString());
    EXPECT_EQ(server.received().size(), 1);
}

TEST_F(MailCommandTest, AnInvoiceMailedButNotMarkedSentFailsTheCommand)
{
    SmtpStandIn server(account, password);
    configure(server);
    // A SQLite trigger blocks any update of InvSend. The mail still reaches the server, but the
    // line reports the trigger's error and the command fails.
    m_db->executeNative(QStringLiteral("create trigger no_invsend before update of InvSend on wplaty "
                                       "begin select raise(fail, 'zapis zablokowany'); end"));

    const CommandRun run =
        runCommand({QStringLiteral("mail"), QStringLiteral("pending"), QStringLiteral("--student"), QStringLiteral("1")});

    EXPECT_EQ(run.code, BatchProgram::Failed);
    EXPECT_TRUE(run.out.contains(QStringLiteral(R"("sent":true,"error":"zapis zablokowany)"))) << qPrintable(run.out);
    EXPECT_TRUE(run.messages.contains(QStringLiteral("nie udało się oznaczyć jako wysłane"))) << qPrintable(run.messages);
    EXPECT_EQ(server.received().size(), 1);
}

// Without configure no host or account is set, so the command refuses before printing any line.
TEST_F(MailCommandTest, UnconfiguredMailIsRefused)
{
    const CommandRun run = runCommand({QStringLiteral("mail"), QStringLiteral("pending")});

    EXPECT_EQ(run.code, BatchProgram::Failed);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.messages.trimmed(), QStringLiteral("Poczta nie jest skonfigurowana (Poczta/Host, Poczta/Account)."));
}

} // namespace
