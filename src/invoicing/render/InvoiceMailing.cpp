/*
 * Mails one payment's invoice, or each pending one, and records the result. send() looks up the
 * payment's student and address, then writes the PDF into the temporary folder under a FileRemoval
 * guard. It reads that file into a MailMessage attachment, sends it through the shared SmtpSender,
 * marks `InvSend` and writes a history entry. A failure at any step becomes `Outcome.error`, and a
 * failure entry in the history unless the mail had already left. sendPending() sends each payment
 * from pending() and turns an exception that escapes send() into an outcome, so one payment never
 * stops the rest.
 */
#include "invoicing/render/InvoiceMailing.h"

#include "accounts/AccountHistory.h"
#include "core/AppPaths.h"
#include "core/Database.h"
#include "core/SqlQuery.h"
#include "invoicing/MailMessage.h"
#include "invoicing/MailSettings.h"
#include "invoicing/SellerSettings.h"
#include "invoicing/SmtpSender.h"
#include "invoicing/render/InvoicePdf.h"
#include "reports/ReportError.h"

#include <QDir>
#include <QFile>

#include <exception>

namespace {

// History prefixes: the sent entry is followed by the invoice title, the failed entry by the error
// text.
const QString sentEntry = QStringLiteral("Wysłano maila z fakturą ");
const QString failedEntry = QStringLiteral("Wystąpił problem przy wysłaniu maila z fakturą ");

// Removes the file when it goes out of scope, whatever happened in between.
class FileRemoval
{
public:
    explicit FileRemoval(QString path)
        : m_path(std::move(path))
    {
        // Removed at the start as well, so a file left under the same name by an earlier run is
        // gone before this PDF is written.
        QFile::remove(m_path);
    }
    ~FileRemoval() { QFile::remove(m_path); }
    // Not copyable, so each guard removes its file exactly once.
    FileRemoval(const FileRemoval &) = delete;
    FileRemoval &operator=(const FileRemoval &) = delete;

private:
    QString m_path;
};

// The user-facing text of the two known error types; any other exception gives its what().
QString errorText(const std::exception &failure)
{
    if (const auto *refused = dynamic_cast<const MailRefused *>(&failure))
        return refused->text();
    if (const auto *report = dynamic_cast<const ReportError *>(&failure))
        return report->text();
    return QString::fromStdString(failure.what());
}

} // namespace

InvoiceMailing::InvoiceMailing(Database &database, const QString &userName, SmtpSender &sender)
    : m_database(database)
    , m_userName(userName)
    , m_sender(sender)
    , m_settings(MailSettings::read())
    , m_printing(database, SellerSettings::read(), userName)
{
}

InvoiceMailing::Outcome InvoiceMailing::send(int paymentId, const QDateTime &now)
{
    Outcome outcome;
    outcome.paymentId = paymentId;

    SqlQuery payment = m_database.prepare(QStringLiteral("select w.IDStudenta, s.[E-mail] from wplaty w "
                                                         "left join studenci s on s.ID = w.IDStudenta "
                                                         "where w.IDW = :idw"));
    payment.bind(QStringLiteral("idw"), paymentId).execute();
    // A payment whose student row is missing, or has no address, ends with an empty `to` and fails
    // below.
    const bool found = payment.next();
    if (found) {
        outcome.studentId = payment.toInt(0);
        outcome.to = payment.text(1).trimmed();
    }
    // The query is finished before the history and the printing use the database.
    payment.finish();
    if (!found) {
        outcome.error = QStringLiteral("Nie ma wpłaty o identyfikatorze %1.").arg(paymentId);
        return outcome;
    }

    AccountHistory history(m_database, m_userName);
    // Writes the failed prefix plus `outcome.error`, so the error must be set before each call.
    const auto recordFailure = [&]() {
        try {
            history.Historia(outcome.studentId, failedEntry + outcome.error);
        } catch (const std::exception &) {
            // The outcome still carries the error; a journal that cannot be
            // written must not stop the other invoices.
        }
    };

    // Without an address no PDF is written; only the failure is recorded.
    if (outcome.to.isEmpty()) {
        outcome.error = QStringLiteral("Student nie ma adresu e-mail.");
        recordFailure();
        return outcome;
    }

    // For example, payment 42 gives f42.pdf in the temporary folder.
    const QString path = QDir(AppPaths::temporaryFolder()).filePath(QStringLiteral("f%1.pdf").arg(paymentId));
    QString title;
    try {
        // The guard is destroyed when the try block is left, including during unwinding before the
        // catch runs, so the PDF is removed on both paths.
        const FileRemoval removal(path);
        title = InvoicePdf::write(m_printing, paymentId, InvoicePrinting::Document::Invoice, path, now).title;
        outcome.subject = m_settings.displayName + QStringLiteral(" - ") + title;

        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw ReportError(QStringLiteral("Nie można odczytać pliku %1: %2").arg(path, file.errorString()));
        MailMessage message;
        message.fromAddress = m_settings.account;
        message.fromName = m_settings.displayName;
        if (!m_settings.replyToInvoices.isEmpty())
            message.replyTo = {m_settings.replyToInvoices};
        message.to = {outcome.to};
        message.subject = outcome.subject;
        message.body = QStringLiteral("Dzień dobry,\n\nW załączniku przesyłamy fakturę do dokonanej wpłaty.\n\n--\n")
                       + m_settings.signature;
        message.attachments = {{QStringLiteral("faktura-%1.pdf").arg(paymentId), QStringLiteral("application/pdf"),
                                file.readAll()}};
        file.close();

        m_sender.send(message);
        // From here on, a failure of the update or of the history entry sets `error` but records
        // no failure, because the mail has left. If the update failed, `InvSend` stays 0.
        outcome.sent = true;
        m_database.execute(QStringLiteral("update wplaty set InvSend = 1 where IDW = :idw"),
                           {{QStringLiteral("idw"), paymentId}});
        history.Historia(outcome.studentId, sentEntry + title);
    } catch (const std::exception &failure) {
        outcome.error = errorText(failure);
        if (!outcome.sent)
            recordFailure();
    }
    return outcome;
}

QList<int> InvoiceMailing::pending(int studentId)
{
    // The `%1` only picks one of two fixed conditions; the student is bound as a parameter.
    const QString sql = QStringLiteral("select w.IDW from wplaty w join studenci s on s.ID = w.IDStudenta "
                                       "where w.NeedInv = 1 and w.InvSend = 0 and %1 "
                                       "order by w.IDStudenta, w.DataZaplaty, w.IDW")
                            .arg(studentId == 0 ? QStringLiteral("s.status = 0") : QStringLiteral("s.ID = :s"));
    SqlQuery query = m_database.prepare(sql);
    if (studentId != 0)
        query.bind(QStringLiteral("s"), studentId);
    query.execute();
    QList<int> payments;
    while (query.next())
        payments.append(query.toInt(0));
    query.finish();
    return payments;
}

QList<InvoiceMailing::Outcome> InvoiceMailing::sendPending(int studentId, const QDateTime &now)
{
    QList<Outcome> outcomes;
    // The list is read in full before the first send, so marking payments during the loop does not
    // change it.
    for (const int paymentId : pending(studentId)) {
        try {
            outcomes.append(send(paymentId, now));
        } catch (const std::exception &failure) {
            Outcome outcome;
            outcome.paymentId = paymentId;
            outcome.error = errorText(failure);
            outcomes.append(outcome);
        }
    }
    return outcomes;
}
