#pragma once

#include "invoicing/InvoicePrinting.h"
#include "invoicing/MailSettings.h"

#include <QDateTime>
#include <QList>
#include <QString>

class SmtpSender;

// Invoices mailed to students after their payments: the document written as
// a PDF in the per-user temporary folder, mailed with the accounting office's
// text and signature, the outcome written to the student's history, the PDF
// removed. `InvSend` becomes 1 only once the server has accepted the message,
// so a failed send is tried again by the next run. The sender's name,
// reply-to address and signature are the settings of the group "Poczta"
// (MailSettings), the seller's data those of SellerSettings.
class InvoiceMailing
{
public:
    struct Outcome
    {
        int paymentId = 0;
        int studentId = 0;
        QString to;      // the student's address; empty when there is none
        QString subject; // "<display name> - Faktura numer: …"
        bool sent = false;
        QString error; // why not sent; or, when sent, why the sending could not be recorded
    };

    // `sender` is kept for every message of this mailing (one connection);
    // the mail and seller settings are read here, once for the mailing.
    InvoiceMailing(Database &database, const QString &userName, SmtpSender &sender);

    // One payment's invoice (the print command's automatic mode).
    Outcome send(int paymentId, const QDateTime &now);
    // The payments waiting to be mailed: `NeedInv` 1 and `InvSend` 0 (NULL
    // in either never qualifies), of one student (or of every active student
    // for 0), in the order of their payment dates.
    QList<int> pending(int studentId);
    // Every pending invoice of the student (0: every active student).
    QList<Outcome> sendPending(int studentId, const QDateTime &now);

private:
    Database &m_database;
    QString m_userName;
    SmtpSender &m_sender;
    MailSettings m_settings;
    InvoicePrinting m_printing;
};
