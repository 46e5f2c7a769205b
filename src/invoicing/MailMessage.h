#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <stdexcept>

// A message the program mails, refused before anything is sent when it
// cannot be written safely; the text is for the user.
class MailRefused : public std::runtime_error
{
public:
    explicit MailRefused(const QString &text)
        : std::runtime_error(text.toStdString())
        , m_text(text)
    {
    }
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// One e-mail message as the program sends it: a sender with its display
// name, reply-to addresses, recipients, a subject, a plain-text or HTML
// body and file attachments. `toMime()` writes it as an Internet message:
// lines ended by CR LF, non-ASCII header texts encoded (RFC 2047, UTF-8,
// Base64 "encoded words" kept under the line length), the body in UTF-8
// Base64, attachments in Base64 lines of 76 characters, "multipart/mixed"
// when there is an attachment. Nothing but 7-bit ASCII is written.
struct MailMessage
{
    struct Attachment
    {
        QString fileName; // as the recipient sees it, e.g. "faktura-12.pdf"
        QString contentType = QStringLiteral("application/pdf");
        QByteArray data;
    };

    QString fromAddress;
    QString fromName;
    QStringList replyTo;
    QStringList to;
    QString subject;
    QString body;      // lines separated by "\n"; written with CR LF
    bool html = false; // text/html instead of text/plain
    QList<Attachment> attachments;

    // The whole message, headers and body. Throws MailRefused when an
    // address, the display name or the subject contains CR or LF (a header
    // could be injected), when an address is not of the form local@domain,
    // when an attachment's type is not of the form type/subtype, or when
    // there is no recipient. `messageId` and `date` are written as given, so tests can fix them.
    QByteArray toMime(const QByteArray &boundary, const QByteArray &messageId, const QByteArray &date) const;
    // The same with a fresh boundary, message id and the current date.
    QByteArray toMime() const;
};
