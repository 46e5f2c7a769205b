/*
 * Tests SmsGateway against a LocalHttpServer on a loopback port. send runs on another thread
 * through std::async, because it blocks until the reply while answerOne serves the request on the
 * test thread. The checks cover the form fields and their percent-encoding, which statuses count
 * as Sent, and what the day's log holds after a refusal. They also cover a closed port, a blank
 * host and how the endpoint is formed.
 */
#include "security/SmsGateway.h"

#include "core/FileLog.h"
#include "security/LocalHttpServer.h"
#include "support/TempHome.h"

#include <QFile>
#include <QStringDecoder>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <future>

namespace {
SmsSettings gateway(const QString &host)
{
    // The password holds &, +, =, a space and a non-ASCII letter, each of which must be escaped in
    // the form body.
    return {host, QStringLiteral("konto@uczelnia.pl"), QStringLiteral("a&b+c=d ł"), QStringLiteral("Uczelnia")};
}

QString local(int port)
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

QString todaysLog()
{
    // The log is decoded as UTF-16LE; if there is no file for today, the result is empty.
    QFile file(FileLog::pathFor(QDate::currentDate()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QStringDecoder(QStringDecoder::Utf16LE).decode(file.readAll());
}
} // namespace

TEST(SmsGateway, PostsAFormEncodedRequestToTheSimpleApi)
{
    LocalHttpServer server;
    ASSERT_TRUE(server.listening());
    const SmsGateway sms(gateway(local(server.port())));

    auto sent = std::async(std::launch::async, [&sms] { return sms.send(QStringLiteral("+48600100200"), "4711"); });
    const LocalHttpServer::Request request = server.answerOne();
    EXPECT_EQ(sent.get(), SmsDelivery::Sent);

    EXPECT_TRUE(request.head.startsWith("POST /SimpleApi HTTP/1.1\r\n")) << request.head.toStdString();
    EXPECT_TRUE(request.head.contains("\r\nContent-Type: application/x-www-form-urlencoded"))
        << request.head.toStdString();
    const QUrlQuery form(QString::fromLatin1(request.body));
    const auto field = [&form](const char *name) {
        return form.queryItemValue(QLatin1String(name), QUrl::FullyDecoded);
    };
    // Exactly five fields, with no extras.
    EXPECT_EQ(form.queryItems().size(), 5);
    EXPECT_EQ(field("UserEmail"), "konto@uczelnia.pl");
    EXPECT_EQ(field("Password"), "a&b+c=d ł");
    EXPECT_EQ(field("Sender"), "Uczelnia");
    EXPECT_EQ(field("Phone"), "+48600100200");
    EXPECT_EQ(field("Message"), "4711");
    // A "+" must not reach the gateway as a blank.
    EXPECT_TRUE(request.body.contains("Password=a%26b%2Bc%3Dd%20%C5%82")) << request.body.toStdString();
}

TEST(SmsGateway, AnErrorStatusIsARefusalLoggedWithoutTheSecrets)
{
    const struct
    {
        QByteArray status;
        SmsDelivery delivery;
    } cases[] = {
        {"200 OK", SmsDelivery::Sent},
        {"202 Accepted", SmsDelivery::Sent},
        {"302 Found", SmsDelivery::Refused},
        {"401 Unauthorized", SmsDelivery::Refused},
        {"503 Service Unavailable", SmsDelivery::Refused},
    };
    for (const auto &c : cases) {
        // Each case gets its own temporary home and its own server.
        const TempHome home;
        LocalHttpServer server;
        ASSERT_TRUE(server.listening());
        const SmsGateway sms(gateway(local(server.port())));
        auto sent = std::async(std::launch::async, [&sms] { return sms.send("600100200", "4711"); });
        server.answerOne(c.status);
        EXPECT_EQ(sent.get(), c.delivery) << c.status.toStdString();
        const QString log = todaysLog();
        // The status code appears in the log only for a refusal. For example, 302 is logged as
        // HTTP 302, while 202 counts as Sent and leaves no such entry.
        EXPECT_EQ(log.contains("HTTP " + c.status.left(3)), c.delivery == SmsDelivery::Refused) << log.toStdString();
        // Neither the password, raw or encoded, nor the message text may appear in the log.
        EXPECT_FALSE(log.contains("a&b+c=d") || log.contains("a%26b") || log.contains("4711")) << log.toStdString();
    }
}

TEST(SmsGateway, WithoutAnAnswerTheGatewayIsUnreachableAndWithoutAHostNotConfigured)
{
    LocalHttpServer server;
    ASSERT_TRUE(server.listening());
    // Closing before the send makes connections to the port fail, which reads as Unreachable even
    // though the host is still configured.
    server.close();
    const SmsGateway closed(gateway(local(server.port())));
    EXPECT_TRUE(closed.configured());
    EXPECT_EQ(closed.send("600", "1234"), SmsDelivery::Unreachable);
    const SmsGateway none(gateway(QStringLiteral(" ")));
    EXPECT_FALSE(none.configured());
    EXPECT_EQ(none.send("600", "1234"), SmsDelivery::NotConfigured);
}

TEST(SmsGateway, TheHostAloneMeansHttps)
{
    // A bare host gets https and the path. An explicit scheme and port are kept, and a trailing
    // slash is not doubled.
    EXPECT_EQ(SmsGateway(gateway("sms.example.pl")).endpoint(), "https://sms.example.pl/SimpleApi");
    EXPECT_EQ(SmsGateway(gateway("http://10.0.0.5:8080/")).endpoint(), "http://10.0.0.5:8080/SimpleApi");
    EXPECT_TRUE(SmsGateway(gateway(" ")).endpoint().isEmpty());
}
