#pragma once

#include <QString>
#include <QStringList>

class QSettings;

// The institution's mail submission service, from the group "Poczta" of the
// settings store; every value is empty unless the installer writes it:
//
//   Host          the submission server, "smtp.example.pl"; empty: no mail is sent
//   Port          its port (587)
//   Account       the sending mailbox, also the From address
//   Password      its password, Base64 of its UTF-8 text like every password
//                 of the store; never shown or logged
//   CaFile        an extra CA certificate (PEM) for an institution's own CA,
//                 a relative path taken from the program folder; empty: the
//                 system's CA store
//   DisplayName   the sender's display name, the institution's short name
//   ReplyToInvoices, ReplyToNotices
//                 the accounting office's and the scholarship office's
//                 addresses, for invoices and for HTML notices
//   Signature     the accounting office's signature block under invoice mails
//                 ("\n" separates its lines; a comma typed without quotes
//                 keeps the text whole, though blanks after it are lost)
struct MailSettings
{
    QString host;
    int port = 587;
    QString account;
    QString password;
    QString caFile;
    QString displayName;
    QString replyToInvoices;
    QString replyToNotices;
    QString signature;

    bool configured() const { return !host.isEmpty() && !account.isEmpty(); }
    // What the user is told when configured() is false.
    static QString notConfiguredText()
    {
        return QStringLiteral("Poczta nie jest skonfigurowana (Poczta/Host, Poczta/Account).");
    }

    static MailSettings read(const QSettings &store);
    // From the installation's settings store.
    static MailSettings read();
};
