#pragma once

#include "invoicing/MailMessage.h"
#include "invoicing/MailSettings.h"

#include <QString>

#include <functional>
#include <memory>

// Mail submission through libcurl: SMTP with STARTTLS required (TLS 1.2 or
// later, the server's certificate verified against the system's CA store or
// the configured CA file), login with the sending account. One connection is
// kept for the messages sent through one sender, so an unattended run logs
// in once; after a failure the next message opens a new connection. A server
// that stops answering is given up after a time-out, never waited on for
// ever. Not thread-safe; one sender per thread.
class SmtpSender
{
public:
    explicit SmtpSender(MailSettings settings);
    ~SmtpSender();
    SmtpSender(const SmtpSender &) = delete;
    SmtpSender &operator=(const SmtpSender &) = delete;

    // Sends the message to its recipients. Throws MailRefused with a Polish
    // text that never contains the password: the server refused the login
    // or a recipient, the connection or TLS failed, the service is not
    // configured.
    void send(const MailMessage &message);

    // Called now and then while a message is on its way (at least once a
    // second), so a window can keep answering while the server is slow.
    void setWhileWaiting(std::function<void()> whileWaiting) { m_whileWaiting = std::move(whileWaiting); }

private:
    struct Connection;
    MailSettings m_settings;
    std::unique_ptr<Connection> m_connection;
    std::function<void()> m_whileWaiting;
};
