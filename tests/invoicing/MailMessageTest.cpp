// Mail messages written as Internet messages.

#include "invoicing/MailMessage.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every line break in the message must be this pair, and a header section ends at the first empty
// line, which is crlf twice.
const QByteArray crlf("\r\n");

// A baseline message with two Reply-To addresses and two recipients, an ASCII subject and a Polish
// body whose line breaks are bare LF. Each test changes its own copy.
MailMessage invoiceMail()
{
    MailMessage message;
    message.fromAddress = QStringLiteral("kwestura@uni.example.pl");
    message.fromName = QStringLiteral("Kwestura");
    message.replyTo = {QStringLiteral("ksiegowosc@uni.example.pl"), QStringLiteral("stypendia@uni.example.pl")};
    message.to = {QStringLiteral("jan.kowalski@example.com"), QStringLiteral("anna@example.org")};
    message.subject = QStringLiteral("Invoice 12/2026");
    message.body = QStringLiteral("Dzień dobry,\nw załączeniu faktura.\n\nKwestura");
    return message;
}

QByteArray headerSection(const QByteArray &mime)
{
    // The + 2 keeps the CR LF of the last header line, so every header, the last one included,
    // ends in CR LF as headerValue expects.
    return mime.left(mime.indexOf(crlf + crlf) + 2);
}

// The header's value as written, continuation lines included.
QByteArray headerValue(const QByteArray &headers, const QByteArray &name)
{
    const QByteArray start = name + ": ";
    qsizetype at = 0;
    // The first header has no CR LF before it. Every other header is searched for as CR LF plus
    // the name, so the name only matches at the start of a line.
    if (!headers.startsWith(start)) {
        at = headers.indexOf(crlf + start);
        if (at < 0)
            return {};
        at += 2;
    }
    qsizetype end = headers.indexOf(crlf, at);
    // A continuation line starts with a space after CR LF, so the end moves on to the next CR LF.
    // For "Subject: A\r\n B\r\nTo: x" the value is "A\r\n B".
    while (end >= 0 && end + 2 < headers.size() && headers.at(end + 2) == ' ')
        end = headers.indexOf(crlf, end + 2);
    return headers.mid(at + start.size(), end - at - start.size());
}

// The text of the encoded words in a header value; each word must hold
// whole UTF-8 characters.
QString decodedWords(const QByteArray &value)
{
    // Matches only Base64 encoded words in UTF-8. Built once, since the function runs for many
    // headers.
    static const QRegularExpression word(QStringLiteral(R"(=\?UTF-8\?B\?([A-Za-z0-9+/=]*)\?=)"));
    QByteArray text;
    auto it = word.globalMatch(QString::fromLatin1(value));
    while (it.hasNext()) {
        const QByteArray payload = QByteArray::fromBase64(it.next().captured(1).toLatin1());
        // A word that ends inside a multi-byte character decodes to a replacement character, so
        // the round trip no longer gives back the same bytes.
        EXPECT_EQ(QString::fromUtf8(payload).toUtf8(), payload) << "a character split between words";
        // Only the payloads are joined, so the space or fold between words and any plain text,
        // such as the address in From, are left out.
        text += payload;
    }
    return QString::fromUtf8(text);
}

// The Base64 body after a part's headers; every line at most 76 characters.
QByteArray decodedBody(const QByteArray &part)
{
    // The + 4 skips the empty line between the part's headers and its body.
    const QByteArray encoded = part.mid(part.indexOf(crlf + crlf) + 4);
    for (const QByteArray &line : encoded.split('\n'))
        EXPECT_LE(line.size(), 77) << line.constData();
    // The CR LF pairs are removed before decoding. With AbortOnBase64DecodingErrors, any other
    // stray byte makes decoding fail instead of being skipped.
    return QByteArray::fromBase64(QByteArray(encoded).replace(crlf, ""),
                                  QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
}

// The parts of a multipart body, each with its headers.
QList<QByteArray> bodyParts(const QByteArray &mime, const QByteArray &boundary)
{
    // The CR LF before the dashes belongs to the delimiter, so a part does not include the line
    // break before the next delimiter.
    const QByteArray delimiter = crlf + "--" + boundary;
    QList<QByteArray> parts;
    // Only a delimiter followed by CR LF opens a part. The closing delimiter ends in "--", so
    // three delimiters give two parts.
    for (qsizetype at = mime.indexOf(delimiter + crlf); at >= 0; at = mime.indexOf(delimiter + crlf, at + 1)) {
        const qsizetype start = at + delimiter.size() + 2;
        parts.append(mime.mid(start, mime.indexOf(delimiter, start) - start));
    }
    return parts;
}

TEST(MailMessageTest, PolishHeadersAreEncodedWordsWithinTheLineLength)
{
    MailMessage message = invoiceMail();
    // A long name with Polish letters and a dash cannot fit in one encoded word on one line, so
    // the header must be folded.
    message.fromName = QStringLiteral("Uniwersytet Łódzki — Kwestura Studiów Podyplomowych i Doktoranckich");
    // The emoji takes four bytes in UTF-8, so any word break that falls inside it shows up in
    // decodedWords.
    message.subject = QStringLiteral("Faktura VAT nr 12/2026 za czesne: zażółć gęślą jaźń, ŹDŹBŁO 🎓 opłata "
                                     "semestralna studiów podyplomowych");

    // A fixed boundary, message ID and date make the output the same on every run.
    const QByteArray mime = message.toMime("b", "<1@uni.example.pl>", "Mon, 14 Dec 2026 22:39:12 +0100");
    const QByteArray headers = headerSection(mime);

    EXPECT_EQ(decodedWords(headerValue(headers, "Subject")), message.subject);
    const QByteArray from = headerValue(headers, "From");
    EXPECT_EQ(decodedWords(from), message.fromName);
    EXPECT_TRUE(from.endsWith(" <kwestura@uni.example.pl>")) << from.constData();
    for (const QByteArray &line : headers.split('\n'))
        EXPECT_LE(line.size(), 79) << line.constData(); // 78 and the CR
    // ASSERT stops at the first 8-bit byte instead of reporting every one of them.
    for (const char c : mime)
        ASSERT_LT(static_cast<unsigned char>(c), 0x80) << "a raw 8-bit byte";
}

TEST(MailMessageTest, BodyIsUtf8InCrLfLines)
{
    // Without attachments the message is a single part, so the top-level headers describe the
    // body. The text and HTML variants differ only in Content-Type.
    for (const bool html : {false, true}) {
        MailMessage message = invoiceMail();
        message.html = html;
        const QByteArray mime = message.toMime("b", "<1@x>", "d");

        EXPECT_EQ(headerValue(headerSection(mime), "Content-Type"),
                  html ? "text/html; charset=UTF-8" : "text/plain; charset=UTF-8");
        EXPECT_EQ(headerValue(headerSection(mime), "Content-Transfer-Encoding"), "base64");
        // The baseline's bare LF breaks must come back as CR LF.
        EXPECT_EQ(QString::fromUtf8(decodedBody(mime)),
                  QStringLiteral("Dzień dobry,\r\nw załączeniu faktura.\r\n\r\nKwestura"));
    }
}

TEST(MailMessageTest, AttachmentFollowsTheTextWithItsExactBytes)
{
    MailMessage message = invoiceMail();
    // The explicit length 11 keeps the NUL and everything after it, and the data also holds a bare
    // CR, CR LF and 0xff. The loop adds 300 bytes that cycle through every byte value.
    QByteArray data("%PDF\0\r\n\r\xff\n", 11);
    for (int i = 0; i < 300; ++i)
        data += char(i);
    // The file name has Polish letters, so the name and filename parameters must be written as
    // encoded words.
    message.attachments.append({QStringLiteral("faktura-zaliczkowa-łódź-12.pdf"), QStringLiteral("application/pdf"), data});

    const QByteArray mime = message.toMime("=_granica", "<1@x>", "d");
    const QList<QByteArray> parts = bodyParts(mime, "=_granica");
    ASSERT_EQ(parts.size(), 2);
    // The closing delimiter and its final CR LF end the message.
    EXPECT_TRUE(mime.endsWith("\r\n--=_granica--\r\n"));

    EXPECT_EQ(headerValue(parts.at(0), "Content-Type"), "text/plain; charset=UTF-8");
    EXPECT_EQ(QString::fromUtf8(decodedBody(parts.at(0))),
              QStringLiteral("Dzień dobry,\r\nw załączeniu faktura.\r\n\r\nKwestura"));

    const QByteArray type = headerValue(parts.at(1), "Content-Type");
    const QByteArray disposition = headerValue(parts.at(1), "Content-Disposition");
    EXPECT_TRUE(type.startsWith("application/pdf;")) << type.constData();
    EXPECT_TRUE(disposition.startsWith("attachment;")) << disposition.constData();
    // The search starts at name=", so only that parameter's encoded words are decoded.
    EXPECT_EQ(decodedWords(type.mid(type.indexOf("name=\""))), message.attachments.at(0).fileName);
    EXPECT_EQ(decodedWords(disposition.mid(disposition.indexOf("filename=\""))), message.attachments.at(0).fileName);
    EXPECT_EQ(headerValue(parts.at(1), "Content-Transfer-Encoding"), "base64");
    EXPECT_EQ(decodedBody(parts.at(1)), data);
}

TEST(MailMessageTest, EveryLineEndsWithCrLf)
{
    MailMessage message = invoiceMail();
    message.fromName = QStringLiteral("Kwestura Uniwersytetu Łódzkiego");
    message.subject = QStringLiteral("Przypomnienie o płatności");
    // The body mixes CR LF, a bare CR, a bare LF and a trailing LF. The attachment also holds bare
    // line breaks, which Base64 has to hide.
    message.body = QStringLiteral("raz\r\ndwa\rtrzy\ncztery\n");
    message.attachments.append({QStringLiteral("a.txt"), QStringLiteral("text/plain"), QByteArray("x\ny\r")});

    const QByteArray mime = message.toMime("b", "<1@x>", "d");
    // The last byte is LF, so a CR is never the last byte and reading at i + 1 stays inside the
    // data.
    ASSERT_TRUE(mime.endsWith(crlf));
    for (qsizetype i = 0; i < mime.size(); ++i) {
        if (mime.at(i) == '\r') {
            ASSERT_EQ(mime.at(i + 1), '\n') << "bare CR at " << i;
        }
        if (mime.at(i) == '\n') {
            ASSERT_EQ(mime.at(i - 1), '\r') << "bare LF at " << i;
        }
    }
}

TEST(MailMessageTest, RefusesWhatCannotBeWrittenSafely)
{
    struct RefusalCase
    {
        const char *fault;
        // Each case changes only one field of the baseline message.
        std::function<void(MailMessage &)> change;
        QString text;
    };
    const RefusalCase cases[] = {
        {"CR in the subject", [](MailMessage &m) { m.subject = QStringLiteral("Faktura\rBcc: x@y.pl"); },
         QStringLiteral("Temat wiadomości nie może zawierać znaku nowej linii.")},
        {"LF in the subject", [](MailMessage &m) { m.subject = QStringLiteral("Faktura\n"); },
         QStringLiteral("Temat wiadomości nie może zawierać znaku nowej linii.")},
        {"LF in a recipient", [](MailMessage &m) { m.to = {QStringLiteral("a@b.pl\nBcc: c@d.pl")}; },
         QStringLiteral("Adres e-mail „a@b.pl\nBcc: c@d.pl” jest niepoprawny.")},
        {"a display name in a recipient", [](MailMessage &m) { m.to = {QStringLiteral("Jan Kowalski <a@b>")}; },
         QStringLiteral("Adres e-mail „Jan Kowalski <a@b>” jest niepoprawny.")},
        {"no at sign", [](MailMessage &m) { m.to.append(QStringLiteral("bez-malpy")); },
         QStringLiteral("Adres e-mail „bez-malpy” jest niepoprawny.")},
        {"two addresses in one", [](MailMessage &m) { m.replyTo = {QStringLiteral("a@b.pl,c@d.pl")}; },
         QStringLiteral("Adres e-mail „a@b.pl,c@d.pl” jest niepoprawny.")},
        {"no sender", [](MailMessage &m) { m.fromAddress.clear(); },
         QStringLiteral("Adres e-mail „” jest niepoprawny.")},
        {"CR LF in the display name", [](MailMessage &m) { m.fromName = QStringLiteral("Kwestura\r\nTo: x@y.pl"); },
         QStringLiteral("Nazwa nadawcy nie może zawierać znaku nowej linii.")},
        {"no recipient", [](MailMessage &m) { m.to.clear(); }, QStringLiteral("Wiadomość nie ma adresata.")},
        {"a header in the attachment type",
         [](MailMessage &m) { m.attachments.append({QStringLiteral("a.pdf"), QStringLiteral("a/b\r\nX: y"), {}}); },
         QStringLiteral("Typ załącznika „a/b\r\nX: y” jest niepoprawny.")},
    };
    for (const RefusalCase &c : cases) {
        MailMessage message = invoiceMail();
        c.change(message);
        try {
            message.toMime("b", "<1@x>", "d");
            // Reached only when toMime returns. An exception of another type also fails the test.
            ADD_FAILURE() << "written despite " << c.fault;
        } catch (const MailRefused &refusal) {
            EXPECT_EQ(refusal.text(), c.text) << c.fault;
        }
    }
}

TEST(MailMessageTest, WritesTheGivenBoundaryMessageIdAndDate)
{
    MailMessage message = invoiceMail();
    message.attachments.append({QStringLiteral("faktura-12.pdf"), QStringLiteral("application/pdf"), "%PDF"});
    const QByteArray mime =
        message.toMime("=_b0undary", "<1234@uni.example.pl>", "Mon, 14 Dec 2026 22:39:12 +0100");
    const QByteArray headers = headerSection(mime);

    EXPECT_TRUE(headers.startsWith("Date: Mon, 14 Dec 2026 22:39:12 +0100\r\n"));
    // The display name is quoted even when it is plain ASCII.
    EXPECT_EQ(headerValue(headers, "From"), "\"Kwestura\" <kwestura@uni.example.pl>");
    EXPECT_EQ(headerValue(headers, "Reply-To"), "ksiegowosc@uni.example.pl, stypendia@uni.example.pl");
    EXPECT_EQ(headerValue(headers, "To"), "jan.kowalski@example.com, anna@example.org");
    EXPECT_EQ(headerValue(headers, "Subject"), "Invoice 12/2026");
    EXPECT_EQ(headerValue(headers, "Message-ID"), "<1234@uni.example.pl>");
    EXPECT_EQ(headerValue(headers, "MIME-Version"), "1.0");
    EXPECT_EQ(headerValue(headers, "Content-Type"), "multipart/mixed; boundary=\"=_b0undary\"");
    // There are two opening delimiters, one for the text and one for the attachment. The closing
    // one ends in "--", so it is not counted.
    EXPECT_EQ(mime.count("\r\n--=_b0undary\r\n"), 2);
    // The last opening delimiter belongs to the attachment. Its Content-Disposition is folded
    // before filename, and the ASCII name is written as is.
    EXPECT_EQ(headerValue(mime.mid(mime.lastIndexOf("--=_b0undary\r\n")), "Content-Disposition"),
              "attachment;\r\n filename=\"faktura-12.pdf\"");
}

TEST(MailMessageTest, FreshMessagesGetTheirOwnIdBoundaryAndAnRfc5322Date)
{
    MailMessage message = invoiceMail();
    message.attachments.append({QStringLiteral("a.pdf"), QStringLiteral("application/pdf"), "%PDF"});
    const QByteArray first = message.toMime();
    const QByteArray second = message.toMime();
    const QByteArray headers = headerSection(first);

    // 36 hexadecimal digits and hyphens, the text form of a UUID, followed by the domain that the
    // baseline's addresses share.
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^<[0-9a-f-]{36}@uni\.example\.pl>$)"))
                    .match(QString::fromLatin1(headerValue(headers, "Message-ID")))
                    .hasMatch());
    // For example "Mon, 14 Dec 2026 22:39:12 +0100"; the day of the month may have one digit or
    // two.
    EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^(Mon|Tue|Wed|Thu|Fri|Sat|Sun), \d{1,2} )"
                                                  R"((Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) )"
                                                  R"(\d{4} \d\d:\d\d:\d\d [+-]\d{4}$)"))
                    .match(QString::fromLatin1(headerValue(headers, "Date")))
                    .hasMatch())
        << headerValue(headers, "Date").constData();
    EXPECT_NE(headerValue(headers, "Message-ID"), headerValue(headerSection(second), "Message-ID"));
    // The boundary is part of Content-Type, so a difference here means each call chose its own
    // boundary.
    EXPECT_NE(headerValue(headers, "Content-Type"), headerValue(headerSection(second), "Content-Type"));
}

} // namespace
