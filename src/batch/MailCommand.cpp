/*
 * Mails the pending invoices of one student, or of all students, through one SMTP connection and
 * reports each outcome as a line. When --student is given, the student must exist, and the mail
 * settings must be configured. InvoiceMailing::sendPending then returns one outcome per invoice.
 * Every line is written before the counts decide whether the command fails, so a failed run still
 * lists what happened.
 */
#include "batch/MailCommand.h"

#include "batch/BatchArguments.h"
#include "batch/BatchErrors.h"
#include "batch/BatchSession.h"
#include "core/Database.h"
#include "invoicing/MailSettings.h"
#include "invoicing/SmtpSender.h"
#include "invoicing/render/InvoiceMailing.h"

#include <QDateTime>

namespace MailCommand {

void pending(BatchSession &session, const BatchArguments &arguments)
{
    Database &database = session.database();
    // Stays 0 when --student is absent, and that is the value sendPending receives in that case.
    int studentId = 0;
    if (arguments.isSet(QStringLiteral("student"))) {
        studentId = arguments.number(QStringLiteral("student"));
        // Checked up front, so an unknown id fails with its own message instead of quietly mailing
        // nothing.
        if (database.scalar(QStringLiteral("select count(*) from studenci where ID = :id"),
                            {{QStringLiteral("id"), studentId}})
                .toInt()
            == 0)
            throw BatchFailure(QStringLiteral("Nie ma studenta o identyfikatorze %1.").arg(studentId));
    }

    const MailSettings settings = MailSettings::read();
    // Checked before the sender is built, so an unconfigured service fails without touching any
    // invoice.
    if (!settings.configured())
        throw BatchFailure(MailSettings::notConfiguredText());
    SmtpSender sender(settings);

    InvoiceMailing mailing(database, session.userName(), sender);
    const QList<InvoiceMailing::Outcome> outcomes = mailing.sendPending(studentId, QDateTime::currentDateTime());
    int notSent = 0;
    int notRecorded = 0; // mailed, but InvSend or the history could not be written
    for (const InvoiceMailing::Outcome &outcome : outcomes) {
        JsonLinesWriter::Line line;
        line.add("payment", outcome.paymentId)
            .add("student", outcome.studentId)
            .add("to", outcome.to)
            .add("subject", outcome.subject)
            .add("sent", outcome.sent)
            .add("error", outcome.error);
        session.out().write(line);
        // An unsent invoice counts only as not sent. A sent invoice with an error text counts as
        // not recorded. For example, with 5 outcomes, one unsent and one sent with an error, the
        // failure reads 1 of 5.
        if (!outcome.sent)
            ++notSent;
        else if (!outcome.error.isEmpty())
            ++notRecorded;
    }
    // Unsent invoices are reported ahead of unrecorded ones, and only one failure message is
    // raised.
    if (notSent > 0)
        throw BatchFailure(QStringLiteral("Nie wysłano %1 z %2 faktur; przyczyny są w wierszach wyniku i w historii kont.")
                               .arg(notSent)
                               .arg(outcomes.size()));
    if (notRecorded > 0)
        throw BatchFailure(QStringLiteral("Wysłanych faktur: %1 nie udało się oznaczyć jako wysłane; następny przebieg "
                                          "wyśle je ponownie. Przyczyny są w wierszach wyniku.")
                               .arg(notRecorded));
}

} // namespace MailCommand
