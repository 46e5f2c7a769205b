/*
 * Sends one HTML notice: the From, display name and optional Reply-To come from the settings, and
 * the recipient is trimmed.
 */
#include "invoicing/NoticeMailing.h"

#include "invoicing/MailMessage.h"
#include "invoicing/SmtpSender.h"

NoticeMailing::NoticeMailing(MailSettings settings, SmtpSender &sender)
    : m_settings(std::move(settings))
    , m_sender(sender)
{
}

void NoticeMailing::send(const QString &to, const QString &subject, const QString &htmlBody)
{
    MailMessage message;
    message.fromAddress = m_settings.account;
    message.fromName = m_settings.displayName;
    if (!m_settings.replyToNotices.isEmpty())
        message.replyTo = {m_settings.replyToNotices};
    message.to = {to.trimmed()};
    message.subject = subject;
    message.body = htmlBody;
    message.html = true;
    try {
        m_sender.send(message);
    } catch (const MailRefused &refused) {
        // The user's text begins with the fixed Polish phrase, followed by the sender's own
        // reason.
        throw MailRefused(QStringLiteral("wystąpił problem z wysyłaniem wiadomości e-mail ") + refused.text());
    }
}
