#pragma once

#include "invoicing/MailSettings.h"

#include <QString>

class SmtpSender;

// HTML notices mailed to students (the scholarship office's decisions and
// summonses): from the sending account under the institution's display
// name, replies going to the scholarship office.
class NoticeMailing
{
public:
    NoticeMailing(MailSettings settings, SmtpSender &sender);

    // Throws MailRefused whose text is the one shown to the user:
    // "wystąpił problem z wysyłaniem wiadomości e-mail" and the reason.
    void send(const QString &to, const QString &subject, const QString &htmlBody);

private:
    MailSettings m_settings;
    SmtpSender &m_sender;
};
