#pragma once

#include "invoicing/MailSettings.h"

#include <QByteArray>
#include <QString>

#include <functional>

class Database;

// The debt letter mailed from the user's own mailbox through the
// institution's submission service (STARTTLS, the certificate verified), the
// user logging in with the password typed in the dialog.
class DebtLetterMailing
{
public:
    // What the mailing panel remembers between runs: the file "opcje.dat" in
    // the program folder, section "Wysylka". The password is never written.
    struct Options
    {
        QString subject; // "Temat"
        QString body;    // "Tresc"
        QString sender;  // "Mail", the user's mailbox

        static Options load(const QString &path);
        void save(const QString &path) const;
        // The file in the program folder.
        static QString file();
    };

    DebtLetterMailing(Database &database, const QString &userName, MailSettings service);

    // Mails the letter's PDF as "document.pdf" to `to` and writes "Wysłano
    // maila z wezwaniem do zapłaty " to the student's history. Throws
    // MailRefused with the reason when the message cannot be sent; nothing
    // is written then. Once sent, a history that cannot be written goes to
    // the error log.
    void send(int studentId, const QString &to, const Options &options, const QString &password,
              const QByteArray &pdf);

    // Called now and then while the message is on its way.
    void setWhileWaiting(std::function<void()> whileWaiting) { m_whileWaiting = std::move(whileWaiting); }

private:
    Database &m_database;
    QString m_userName;
    MailSettings m_service;
    std::function<void()> m_whileWaiting;
};
