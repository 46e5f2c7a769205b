/*
 * Keeps the debt letter's mail subject, body and sender address in the `Wysylka` group of an INI
 * file, and mails a rendered PDF to a student. send() copies the service settings and puts the
 * caller's sender and password in place of the account and password. It then builds a message with
 * one recipient and the PDF attached and hands it to SmtpSender. The history entry is written only
 * after the send returns.
 */
#include "invoicing/DebtLetterMailing.h"

#include "accounts/AccountHistory.h"
#include "core/AppPaths.h"
#include "core/ErrorLog.h"
#include "core/SettingsText.h"
#include "invoicing/MailMessage.h"
#include "invoicing/SmtpSender.h"

#include <QSettings>

namespace {

const QString group = QStringLiteral("Wysylka");

} // namespace

DebtLetterMailing::Options DebtLetterMailing::Options::load(const QString &path)
{
    const QSettings file(path, QSettings::IniFormat);
    // Each key is read through SettingsText with an empty default, so a missing file or key gives
    // empty options.
    const auto text = [&file](const QString &key) { return SettingsText::read(file, group + u'/' + key, QString()); };
    return {text(QStringLiteral("Temat")), text(QStringLiteral("Tresc")), text(QStringLiteral("Mail"))};
}

void DebtLetterMailing::Options::save(const QString &path) const
{
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(group);
    file.setValue(QStringLiteral("Temat"), subject);
    file.setValue(QStringLiteral("Tresc"), body);
    file.setValue(QStringLiteral("Mail"), sender);
    file.endGroup();
    // sync() writes the file at once, so a load() right after sees the new values.
    file.sync();
}

QString DebtLetterMailing::Options::file()
{
    // The file name is appended with no separator of its own.
    return AppPaths::programFolder() + QStringLiteral("opcje.dat");
}

DebtLetterMailing::DebtLetterMailing(Database &database, const QString &userName, MailSettings service)
    : m_database(database)
    , m_userName(userName)
    , m_service(std::move(service))
{
}

void DebtLetterMailing::send(int studentId, const QString &to, const Options &options, const QString &password,
                             const QByteArray &pdf)
{
    // Both address checks run before any SmtpSender exists, so a refused mail never opens a
    // connection.
    if (to.trimmed().isEmpty())
        throw MailRefused(QStringLiteral("Student nie ma adresu e-mail."));
    // A copy, so the caller's sender and password never reach m_service for later sends.
    MailSettings login = m_service;
    login.account = options.sender.trimmed();
    login.password = password;
    if (login.account.isEmpty())
        throw MailRefused(QStringLiteral("Podaj adres e-mail, z którego wysłać wiadomość."));

    MailMessage message;
    message.fromAddress = login.account;
    // The display name stays the service's, even though the address is the caller's.
    message.fromName = m_service.displayName;
    message.to = {to.trimmed()};
    message.subject = options.subject;
    message.body = options.body;
    // The attachment name is the same for every student.
    message.attachments = {{QStringLiteral("document.pdf"), QStringLiteral("application/pdf"), pdf}};
    SmtpSender sender(login);
    if (m_whileWaiting)
        sender.setWhileWaiting(m_whileWaiting);
    // An exception from the send leaves the method before any history entry is written.
    sender.send(message);

    // The mail is gone whatever happens now; a history that cannot be
    // written goes to the error log rather than have the user send it again.
    try {
        AccountHistory(m_database, m_userName)
            .Historia(studentId, QStringLiteral("Wysłano maila z wezwaniem do zapłaty "));
    } catch (const std::exception &failure) {
        // The error log gets the user name and the `Wezwanie` context, and the exception ends
        // there.
        ErrorLog log(m_database);
        log.setUserName(m_userName);
        log.SaveErrorLog(QString::fromStdString(failure.what()), QStringLiteral("Wezwanie"));
    }
}
