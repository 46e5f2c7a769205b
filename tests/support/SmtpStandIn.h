#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A local mail submission server for tests: aiosmtpd (Debian's
// python3-aiosmtpd, run by /usr/bin/python3) on 127.0.0.1 and a free port,
// STARTTLS required with a fresh self-signed certificate for "localhost",
// login required after TLS and accepted for one account only, recipients
// whose address starts with "nieznany@" refused. Every message
// it takes is kept in its temporary folder and read back by `received()`.
//
// The constructor throws std::runtime_error with the reason when the server
// cannot be started (python3-aiosmtpd or openssl missing), so a test using
// it fails instead of passing without a server. Starting takes about half a
// second; the server stops with the object.
class SmtpStandIn
{
public:
    struct Message
    {
        QByteArray from;              // the envelope sender, without angle brackets
        QList<QByteArray> recipients; // the envelope recipients
        QByteArray content;           // the bytes after DATA, as the client sent them
        int clientPort = 0;           // the client's port: one per connection
    };

    SmtpStandIn(const QString &account, const QString &password);
    ~SmtpStandIn();
    SmtpStandIn(const SmtpStandIn &) = delete;
    SmtpStandIn &operator=(const SmtpStandIn &) = delete;

    int port() const { return m_port; }
    // The server's certificate (PEM), to be trusted as the CA file.
    QString certificateFile() const;
    // The messages taken so far, in the order they arrived.
    QList<Message> received() const;

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
};
