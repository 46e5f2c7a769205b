/*
 * Drives SmtpSender against an SmtpStandIn server on localhost and checks both what the server
 * accepts and what it refuses. settingsFor and invoiceMail build the inputs from the server's port
 * and certificate. Each test sends through one sender, and server.received() then shows the
 * envelope and bytes the server accepted. refusal turns a MailRefused into its text, so the
 * refusal tests can compare the user-facing message and then confirm that nothing was delivered.
 * The last test reads MailSettings from a hand-written ini file rather than talking to a server.
 */
#include "invoicing/MailSettings.h"
#include "invoicing/SmtpSender.h"

#include "core/SettingsText.h"
#include "support/SmtpStandIn.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

const QString account = QStringLiteral("kwestura@uczelnia.example");
const QString password = QStringLiteral("Tajne-hasło1");

MailSettings settingsFor(const SmtpStandIn &server)
{
    MailSettings settings;
    settings.host = QStringLiteral("localhost");
    settings.port = server.port();
    settings.account = account;
    settings.password = password;
    // The server's own certificate file serves as the CA, so TLS verification succeeds; the
    // untrusted-certificate test clears it to make the handshake fail.
    settings.caFile = server.certificateFile();
    return settings;
}

MailMessage invoiceMail(const QString &subject)
{
    MailMessage message;
    message.fromAddress = account;
    message.fromName = QStringLiteral("Kwestura");
    // Two recipients, so the envelope check sees each RCPT in its order.
    message.to = {QStringLiteral("student@poczta.example"), QStringLiteral("platnik@firma.example")};
    message.subject = subject;
    // The lone "." line and the line starting with "." exercise SMTP transparency. If the sender
    // did not double a leading dot, the lone dot would end the DATA phase early, and the byte
    // comparison below would fail.
    message.body = QStringLiteral("Dzień dobry,\nw załączeniu faktura.\n.\n.kropka na początku\n");
    return message;
}

// Date, Message-ID and the boundary differ between two writings of one message.
QByteArray withoutDateIdAndBoundary(QByteArray mime)
{
    // MultilineOption lets ^ match at every header line, and the pattern takes the trailing CRLF
    // too, so the whole line goes.
    const QRegularExpression varying(QStringLiteral("^(Date|Message-ID):[^\r]*\r\n"),
                                     QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
    // Latin-1 maps each byte to one character and back, so the UTF-8 bytes of the body survive the
    // round trip unchanged.
    QString text = QString::fromLatin1(mime);
    text.remove(varying);
    // Only the first boundary parameter is taken. For example, boundary="abc" captures abc, and
    // every occurrence of abc, the --abc delimiters included, becomes BOUNDARY.
    const QRegularExpressionMatch boundary = QRegularExpression(QStringLiteral("boundary=\"?([^\";\r]+)")).match(text);
    if (boundary.hasMatch())
        text.replace(boundary.captured(1), QStringLiteral("BOUNDARY"));
    // Evens out a final CRLF that one side may carry and the other not, so only real content
    // differences remain.
    if (!text.endsWith(QLatin1String("\r\n")))
        text += QLatin1String("\r\n");
    return text.toLatin1();
}

// Returns the refusal text, or an empty string when send succeeds; any exception other than
// MailRefused escapes and fails the test.
QString refusal(SmtpSender &sender, const MailMessage &message)
{
    try {
        sender.send(message);
    } catch (const MailRefused &refused) {
        return refused.text();
    }
    return {};
}

} // namespace

TEST(SmtpSenderTest, MessageArrivesWithItsEnvelopeAndBytes)
{
    SmtpStandIn server(account, password);
    SmtpSender sender(settingsFor(server));
    const MailMessage message = invoiceMail(QStringLiteral("Faktura nr 12/2026"));

    sender.send(message);

    const QList<SmtpStandIn::Message> received = server.received();
    ASSERT_EQ(received.size(), 1);
    // The envelope sender must be the account as UTF-8 bytes.
    EXPECT_EQ(received[0].from, account.toUtf8());
    EXPECT_EQ(received[0].recipients,
              (QList<QByteArray>{"student@poczta.example", "platnik@firma.example"}));
    // toMime is called a second time here, so its Date, Message-ID and boundary differ from the
    // sent copy; the helper strips them on both sides.
    EXPECT_EQ(withoutDateIdAndBoundary(received[0].content).toStdString(),
              withoutDateIdAndBoundary(message.toMime()).toStdString());
}

TEST(SmtpSenderTest, TwoMessagesOfOneSenderShareOneConnection)
{
    SmtpStandIn server(account, password);
    SmtpSender sender(settingsFor(server));
    int waits = 0;
    // Counts the calls the sender makes to this callback while it blocks on the server.
    sender.setWhileWaiting([&waits] { ++waits; });

    sender.send(invoiceMail(QStringLiteral("Pierwsza")));
    sender.send(invoiceMail(QStringLiteral("Druga")));

    const QList<SmtpStandIn::Message> received = server.received();
    ASSERT_EQ(received.size(), 2);
    EXPECT_TRUE(received[0].content.contains("Subject: Pierwsza\r\n"));
    EXPECT_TRUE(received[1].content.contains("Subject: Druga\r\n"));
    // Equal client ports mean both messages went over the same TCP connection.
    EXPECT_EQ(received[0].clientPort, received[1].clientPort);
    EXPECT_GT(waits, 0);
}

TEST(SmtpSenderTest, WrongPasswordIsRefusedAndNothingDelivered)
{
    SmtpStandIn server(account, password);
    MailSettings settings = settingsFor(server);
    settings.password = QStringLiteral("Inne-hasło9");
    SmtpSender sender(settings);

    const QString text = refusal(sender, invoiceMail(QStringLiteral("Faktura")));
    // The exact text is compared; the streamed text shows what arrived when it differs.
    EXPECT_EQ(text, QStringLiteral("Serwer poczty odrzucił logowanie.")) << text.toStdString();
    EXPECT_TRUE(server.received().isEmpty());
}

TEST(SmtpSenderTest, RefusedRecipientIsNamedAndNothingDelivered)
{
    SmtpStandIn server(account, password);
    SmtpSender sender(settingsFor(server));
    MailMessage message = invoiceMail(QStringLiteral("Faktura"));
    message.to = {QStringLiteral("nieznany@poczta.example")};

    const QString text = refusal(sender, message);

    // Only the start is fixed, since the rest may carry the server's reply.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Serwer poczty odrzucił adresata (nieznany@poczta.example)")))
        << text.toStdString();
    EXPECT_TRUE(server.received().isEmpty());
}

TEST(SmtpSenderTest, UntrustedCertificateIsRefusedAndNothingDelivered)
{
    SmtpStandIn server(account, password);
    MailSettings settings = settingsFor(server);
    settings.caFile.clear();
    SmtpSender sender(settings);

    const QString text = refusal(sender, invoiceMail(QStringLiteral("Faktura")));

    EXPECT_TRUE(text.startsWith(QStringLiteral("Nie można połączyć się z serwerem poczty: "))) << text.toStdString();
    // The connection failure text must not expose the password.
    EXPECT_FALSE(text.contains(password));
    EXPECT_TRUE(server.received().isEmpty());
}

TEST(SmtpSenderTest, UnconfiguredServiceIsRefusedWithoutConnecting)
{
    SmtpStandIn server(account, password);
    MailSettings settings = settingsFor(server);
    // With no account the settings count as unconfigured, and the expected text names the
    // Poczta/Host and Poczta/Account keys.
    settings.account.clear();
    SmtpSender sender(settings);

    EXPECT_EQ(refusal(sender, invoiceMail(QStringLiteral("Faktura"))),
              QStringLiteral("Poczta nie jest skonfigurowana (Poczta/Host, Poczta/Account)."));
    EXPECT_TRUE(server.received().isEmpty());
}

TEST(MailSettingsTest, ReadsGroupPoczta)
{
    TempHome home;
    // As an installer types it: the comma unquoted.
    const QString path = home.filePath(QStringLiteral("poczta.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The password goes in encoded with SettingsText::encode, and read must hand it back decoded.
    file.write("[Poczta]\nHost=smtp.uczelnia.example\nAccount=kwestura@uczelnia.example\nPassword="
               + SettingsText::encode(password).toLatin1()
               + "\nCaFile=certyfikaty/ca.pem\nSignature=Kwestura,pok. 12\n");
    file.close();
    // In the QSettings ini format an unquoted comma turns a value into a list, so the signature
    // check below proves that read joins it back.
    const QSettings store(path, QSettings::IniFormat);

    const MailSettings settings = MailSettings::read(store);

    EXPECT_EQ(settings.host, QStringLiteral("smtp.uczelnia.example"));
    // No Port key is written, so 587 is the default that read supplies.
    EXPECT_EQ(settings.port, 587);
    EXPECT_EQ(settings.password, password);
    // The relative CaFile is expected to resolve under the temporary home, where poczta.ini also
    // lies; cleanPath on both sides ignores separator differences.
    EXPECT_EQ(QDir::cleanPath(settings.caFile), QDir::cleanPath(home.filePath(QStringLiteral("certyfikaty/ca.pem"))));
    EXPECT_EQ(settings.signature, QStringLiteral("Kwestura,pok. 12"));
    EXPECT_TRUE(settings.configured());
}
