/*
 * Tests InvoiceMailing against SmtpStandIn, a local SMTP server that accepts one account and
 * password and keeps what it receives. configure writes the Poczta settings group for that server
 * and reads it back as MailSettings for an SmtpSender. A payment is pending when NeedInv is 1 and
 * InvSend is 0. send mails it, sets InvSend, writes account history and removes its temporary PDF,
 * while a failure leaves it pending with a history entry. sendPending mails the pending payments
 * of status-0 students once.
 */
#include "InvoicePrintFixture.h"

#include "accounts/AccountHistory.h"
#include "core/AppPaths.h"
#include "core/SettingsStore.h"
#include "core/SettingsText.h"
#include "invoicing/SmtpSender.h"
#include "invoicing/render/InvoiceMailing.h"
#include "support/SmtpStandIn.h"

#include <QFile>
#include <QSettings>

namespace {

const QString account = QStringLiteral("kwestura@uczelnia.example");
const QString password = QStringLiteral("Tajne-hasło1");
const QString address = QStringLiteral("zaneta@poczta.example");
// A fixed moment passed to every send and sendPending call.
const QDateTime now(QDate(2026, 12, 14), QTime(9, 0));

// The body of the MIME part whose headers contain `marker`, Base64 decoded.
QByteArray partBody(const QByteArray &content, const QByteArray &marker)
{
    const qsizetype at = content.indexOf(marker);
    if (at < 0)
        return {};
    const qsizetype start = content.indexOf("\r\n\r\n", at) + 4;
    const qsizetype end = content.indexOf("\r\n--", start);
    return QByteArray::fromBase64(content.mid(start, end - start));
}

class InvoiceMailingTest : public InvoicePrintFixture
{
protected:
    // Every test starts with the fixture student's address set; the failure test clears it for one
    // case.
    InvoiceMailingTest() { setAddress(student, address); }

    void setAddress(int id, const QString &email)
    {
        db->execute(QStringLiteral("update studenci set [E-mail] = :e where ID = :s"),
                    {{QStringLiteral("e"), email}, {QStringLiteral("s"), id}});
    }

    // QVariant parameters let a test store NULL as well as 0 and 1.
    void setFlags(int idw, const QVariant &needInv, const QVariant &invSend)
    {
        db->execute(QStringLiteral("update wplaty set NeedInv = :n, InvSend = :i where IDW = :w"),
                    {{QStringLiteral("n"), needInv}, {QStringLiteral("i"), invSend}, {QStringLiteral("w"), idw}});
    }

    int addPending(int number)
    {
        const int idw = addPayment({.number = number});
        setFlags(idw, 1, 0);
        return idw;
    }

    QVariant invSend(int idw)
    {
        return db->scalar(QStringLiteral("select InvSend from wplaty where IDW = :w"), {{QStringLiteral("w"), idw}});
    }

    QStringList historyOf(int id)
    {
        QStringList texts;
        for (const AccountHistory::Change &change : AccountHistory(*db, QStringLiteral("Jan Kasjer")).changes(id))
            texts << change.co;
        return texts;
    }

    // The group Poczta for the stand-in; `login` is the password typed in the settings.
    MailSettings configure(const SmtpStandIn &server, const QString &login = password)
    {
        const auto store = SettingsStore::open();
        store->setValue(QStringLiteral("Poczta/Host"), QStringLiteral("localhost"));
        store->setValue(QStringLiteral("Poczta/Port"), QString::number(server.port()));
        store->setValue(QStringLiteral("Poczta/Account"), account);
        store->setValue(QStringLiteral("Poczta/Password"), SettingsText::encode(login));
        store->setValue(QStringLiteral("Poczta/CaFile"), server.certificateFile());
        store->setValue(QStringLiteral("Poczta/DisplayName"), QStringLiteral("Akademia Testowa"));
        store->setValue(QStringLiteral("Poczta/ReplyToInvoices"), QStringLiteral("ksiegowosc@uczelnia.example"));
        store->setValue(QStringLiteral("Poczta/Signature"), QStringLiteral("Kwestura\nAkademia Testowa"));
        // The group is committed before MailSettings::read reads it back.
        SettingsStore::commit(*store);
        return MailSettings::read();
    }
};

// All nine combinations of NULL, 0 and 1 for NeedInv and InvSend get a payment with its own
// number, and only NeedInv 1 with InvSend 0 is pending. pending needs no mail server, so empty
// MailSettings do, and a student id without payments gives an empty list.
TEST_F(InvoiceMailingTest, OnlyNeedInvSetAndInvSendZeroArePending)
{
    const QVariant null;
    const QVariant values[] = {null, 0, 1};
    int expected = 0;
    int number = 20;
    for (const QVariant &needInv : values) {
        for (const QVariant &sent : values) {
            const int idw = addPayment({.number = ++number});
            setFlags(idw, needInv, sent);
            if (needInv == QVariant(1) && sent == QVariant(0))
                expected = idw;
        }
    }
    SmtpSender sender(MailSettings{});
    InvoiceMailing mailing(*db, QStringLiteral("Jan Kasjer"), sender);

    EXPECT_EQ(mailing.pending(student), QList<int>{expected});
    EXPECT_EQ(mailing.pending(student + 100), QList<int>{});
}

// The subject joins the DisplayName setting and the invoice title, and Reply-To comes from
// ReplyToInvoices. The text part ends with a "--" line and the Signature setting, its \n lines
// sent as \r\n. The attachment faktura-<IDW>.pdf starts with %PDF. InvSend becomes 1, one history
// entry is written, and f<IDW>.pdf is gone from the temporary folder.
TEST_F(InvoiceMailingTest, InvoiceArrivesAndIsMarkedSent)
{
    SmtpStandIn server(account, password);
    SmtpSender sender(configure(server));
    InvoiceMailing mailing(*db, QStringLiteral("Jan Kasjer"), sender);
    const int idw = addPending(12);

    const InvoiceMailing::Outcome outcome = mailing.send(idw, now);

    EXPECT_TRUE(outcome.sent) << outcome.error.toStdString();
    EXPECT_EQ(outcome.to, address);
    EXPECT_EQ(outcome.subject, QStringLiteral("Akademia Testowa - Faktura numer: 12/40123/P/2025"));
    const QList<SmtpStandIn::Message> received = server.received();
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0].recipients, QList<QByteArray>{address.toUtf8()});
    const QByteArray &content = received[0].content;
    EXPECT_TRUE(content.contains("Subject: Akademia Testowa - Faktura numer: 12/40123/P/2025\r\n"));
    EXPECT_TRUE(content.contains("Reply-To: ksiegowosc@uczelnia.example\r\n"));
    EXPECT_EQ(QString::fromUtf8(partBody(content, "Content-Type: text/plain")),
              QStringLiteral("Dzień dobry,\r\n\r\nW załączniku przesyłamy fakturę do dokonanej wpłaty.\r\n\r\n--\r\n"
                             "Kwestura\r\nAkademia Testowa"));
    EXPECT_TRUE(partBody(content, QStringLiteral("filename=\"faktura-%1.pdf\"").arg(idw).toLatin1()).startsWith("%PDF"));
    EXPECT_EQ(invSend(idw).toInt(), 1);
    EXPECT_EQ(historyOf(student),
              QStringList{QStringLiteral("Wysłano maila z fakturą Faktura numer: 12/40123/P/2025")});
    EXPECT_FALSE(QFile::exists(AppPaths::temporaryFolder() + QStringLiteral("f%1.pdf").arg(idw)));
}

// Neither failure reaches the server: one student has no address, and in the other case the stored
// password is refused. Each case leaves InvSend 0, adds exactly one history entry (a fixed prefix
// plus the error) and removes the temporary PDF.
TEST_F(InvoiceMailingTest, FailuresAreRecordedAndLeaveThePaymentPending)
{
    struct Case
    {
        const char *name;
        QString email;
        QString login;
        QString error;
    };
    const Case cases[] = {
        {"no address", QString(), password, QStringLiteral("Student nie ma adresu e-mail.")},
        {"login refused", address, QStringLiteral("Inne-hasło9"), QStringLiteral("Serwer poczty odrzucił logowanie.")},
    };
    int number = 40;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SmtpStandIn server(account, password);
        SmtpSender sender(configure(server, c.login));
        InvoiceMailing mailing(*db, QStringLiteral("Jan Kasjer"), sender);
        setAddress(student, c.email);
        const int idw = addPending(++number);
        const QStringList before = historyOf(student);

        const InvoiceMailing::Outcome outcome = mailing.send(idw, now);

        EXPECT_FALSE(outcome.sent);
        EXPECT_EQ(outcome.error, c.error);
        EXPECT_EQ(invSend(idw).toInt(), 0);
        EXPECT_EQ(historyOf(student), before + QStringList{QStringLiteral("Wystąpił problem przy wysłaniu maila z fakturą ")
                                                           + c.error});
        EXPECT_TRUE(server.received().isEmpty());
        EXPECT_FALSE(QFile::exists(AppPaths::temporaryFolder() + QStringLiteral("f%1.pdf").arg(idw)));
        EXPECT_EQ(mailing.pending(student), QList<int>{idw});
        // Clearing NeedInv takes this payment out of pending, so the next case's pending list
        // holds only its own payment.
        setFlags(idw, 0, 0);
    }
}

// The status-0 student's payment is sent and the status-2 student's is not, nor is the payment
// with NeedInv 0. Outcomes come in payment order, first then second. A second sendPending finds
// nothing, since both were marked sent.
TEST_F(InvoiceMailingTest, PendingOfActiveStudentsAreSentOnce)
{
    SmtpStandIn server(account, password);
    SmtpSender sender(configure(server));
    InvoiceMailing mailing(*db, QStringLiteral("Jan Kasjer"), sender);
    const int first = addPending(51);
    const int notWanted = addPayment({.number = 52});
    setFlags(notWanted, 0, 0);
    const int zaneta = student;
    // addPending takes no student, so the fixture's `student` member is switched to each new
    // student before its payment is added and set back to zaneta afterwards.
    student = int(insert(QStringLiteral("studenci"), {{"Nazwisko", QStringLiteral("Nowak")},
                                                     {"NumerAlbumu", QStringLiteral("40124")},
                                                     {"status", 0}}));
    setAddress(student, QStringLiteral("nowak@poczta.example"));
    const int second = addPending(53);
    const int inactive = int(insert(QStringLiteral("studenci"), {{"Nazwisko", QStringLiteral("Zych")},
                                                                 {"NumerAlbumu", QStringLiteral("40125")},
                                                                 {"status", 2}}));
    student = inactive;
    setAddress(student, QStringLiteral("zych@poczta.example"));
    const int ofInactive = addPending(54);
    student = zaneta;

    const QList<InvoiceMailing::Outcome> outcomes = mailing.sendPending(0, now);

    ASSERT_EQ(outcomes.size(), 2);
    EXPECT_EQ(outcomes[0].paymentId, first);
    EXPECT_EQ(outcomes[1].paymentId, second);
    EXPECT_TRUE(outcomes[0].sent && outcomes[1].sent) << outcomes[0].error.toStdString();
    const QList<SmtpStandIn::Message> received = server.received();
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received[0].recipients, QList<QByteArray>{address.toUtf8()});
    EXPECT_EQ(received[1].recipients, QList<QByteArray>{"nowak@poczta.example"});
    EXPECT_TRUE(mailing.sendPending(0, now).isEmpty());
    EXPECT_EQ(server.received().size(), 2);
    EXPECT_EQ(mailing.pending(inactive), QList<int>{ofInactive});
}

} // namespace
