/*
 * Checks that NoticeMailing sends an HTML notice through SmtpSender to SmtpStandIn, a local SMTP
 * server that accepts one account and password and trusts its own certificate file. settingsFor
 * builds the shared settings for that server. Each test makes an SmtpSender and a NoticeMailing
 * from those settings, sends, and then reads what the server received. Failures reach the caller
 * as MailRefused, whose text begins with failurePrefix whether the server refused the login or the
 * message was refused before it was sent.
 */
#include "invoicing/NoticeMailing.h"

#include "invoicing/MailMessage.h"
#include "invoicing/SmtpSender.h"
#include "support/SmtpStandIn.h"

#include <gtest/gtest.h>

namespace {

const QString account = QStringLiteral("stypendia@uczelnia.example");
const QString password = QStringLiteral("Tajne-hasło1");
// Every failure text starts with this phrase, so the tests compare either the full text or just
// this start.
const QString failurePrefix = QStringLiteral("wystąpił problem z wysyłaniem wiadomości e-mail ");

// The invoice and notice reply-to addresses differ, so a test can tell which one a notice used.
MailSettings settingsFor(const SmtpStandIn &server)
{
    MailSettings settings;
    settings.host = QStringLiteral("localhost");
    settings.port = server.port();
    settings.account = account;
    settings.password = password;
    settings.caFile = server.certificateFile();
    settings.displayName = QStringLiteral("Uczelnia „Lindora”");
    settings.replyToInvoices = QStringLiteral("kwestura@uczelnia.example");
    settings.replyToNotices = QStringLiteral("komisja@uczelnia.example");
    return settings;
}

// Returns the MailRefused text, or an empty string when the send succeeds; any other exception
// fails the test.
QString refusal(NoticeMailing &mailing, const QString &subject)
{
    try {
        mailing.send(QStringLiteral("zaneta@poczta.example"), subject, QStringLiteral("<p>Treść</p>"));
    } catch (const MailRefused &refused) {
        return refused.text();
    }
    return {};
}

} // namespace

TEST(NoticeMailingTest, HtmlNoticeGoesOutWithTheScholarshipOfficeToReplyTo)
{
    SmtpStandIn server(account, password);
    SmtpSender sender(settingsFor(server));
    NoticeMailing mailing(settingsFor(server), sender);

    // The spaces around the recipient check that it is trimmed before it reaches the envelope.
    mailing.send(QStringLiteral(" zaneta@poczta.example "), QStringLiteral("Wezwanie do usunięcia braków"),
                 QStringLiteral("<html><body><p>Szanowna Pani,</p></body></html>"));

    const QList<SmtpStandIn::Message> received = server.received();
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received[0].recipients, QList<QByteArray>{"zaneta@poczta.example"});
    const QByteArray &content = received[0].content;
    EXPECT_TRUE(content.contains("Content-Type: text/html; charset=UTF-8\r\n"));
    EXPECT_TRUE(content.contains("Reply-To: komisja@uczelnia.example\r\n"));
    EXPECT_FALSE(content.contains("kwestura@"));
    // A notice has no attachment, so it is a single part and its Base64 body starts after the
    // first blank line.
    const qsizetype body = content.indexOf("\r\n\r\n") + 4;
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(content.mid(body))),
              QStringLiteral("<html><body><p>Szanowna Pani,</p></body></html>"));
}

TEST(NoticeMailingTest, FailuresCarryTheTextShownToTheUser)
{
    SmtpStandIn server(account, password);
    MailSettings wrongPassword = settingsFor(server);
    wrongPassword.password = QStringLiteral("inne");
    // The password differs from the one SmtpStandIn accepts, so the server refuses the login.
    SmtpSender refusingSender(wrongPassword);
    NoticeMailing refused(wrongPassword, refusingSender);
    EXPECT_EQ(refusal(refused, QStringLiteral("Decyzja")),
              failurePrefix + QStringLiteral("Serwer poczty odrzucił logowanie."));

    SmtpSender sender(settingsFor(server));
    NoticeMailing mailing(settingsFor(server), sender);
    // A CR LF in the subject is refused inside send, and the refusal still carries the prefix.
    EXPECT_TRUE(refusal(mailing, QStringLiteral("Decyzja\r\nBcc: obcy@example.com")).startsWith(failurePrefix));
    // Neither send reached the server: the first failed at login and the second was refused before
    // sending.
    EXPECT_TRUE(server.received().isEmpty());
}
