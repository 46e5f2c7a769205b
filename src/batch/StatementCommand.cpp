/*
 * Reads the bank statement file named by the operand and either analyses it or posts it. The
 * analyse command matches transfers to students and charges through StatementAnalysis, prints one
 * line per record, and then sends the statement date, the next invoice number and the analysis
 * messages as messages. The post command refuses an already posted statement unless --again is
 * given, runs the same analysis, and can park unmatched records in the waiting room.
 * StatementPosting then writes the payments, which are printed before the parked transfers. A
 * StatementError in either command becomes a BatchFailure.
 */
#include "batch/StatementCommand.h"

#include "banking/StatementAnalysis.h"
#include "banking/StatementError.h"
#include "banking/StatementFile.h"
#include "banking/StatementPosting.h"
#include "batch/BatchArguments.h"
#include "batch/BatchErrors.h"
#include "batch/BatchSession.h"
#include "batch/DocumentKindNames.h"

#include <QStringList>

namespace StatementCommand {

void analyse(BatchSession &session, const BatchArguments &arguments)
{
    StatementAnalysis::Result result;
    try {
        // The file is read inside the try, so its read errors also become a BatchFailure.
        const StatementFile file = StatementFile::read(arguments.operand());
        result = StatementAnalysis(session.database(), session.userName())
                     .analyse(file, arguments.isSet(QStringLiteral("new-format")));
    } catch (const StatementError &refused) {
        throw BatchFailure(refused.text());
    }

    // Each record's charge ids are joined by "," with no spaces.
    for (const StatementRecord &record : std::as_const(result.records)) {
        QStringList charges;
        for (int id : record.chargeIds)
            charges.append(QString::number(id));
        JsonLinesWriter::Line line;
        line.add("line", record.transfer.line)
            .add("date", record.transfer.date)
            .add("amount", record.transfer.amount)
            .add("counterparty", record.transfer.counterparty)
            .add("title", record.transfer.title);
        // student_id is null when the record has no student, but the album is still written.
        if (record.hasStudent())
            line.add("student_id", record.studentId);
        else
            line.addNull("student_id");
        line.add("album", record.album)
            .add("charges", charges.join(QLatin1Char(',')))
            .add("charge_titles", record.hasCharges() ? record.chargeTitles : QString())
            .add("status", record.readyToPost() ? "ok" : "unassigned");
        session.out().write(line);
    }

    // The summary goes through session.message, not through the JSON lines.
    session.message(QStringLiteral("Data wyciagu: %1").arg(result.statementDate.toString(Qt::ISODate)));
    session.message(QStringLiteral("Kolejna faktura: %1").arg(result.nextInvoiceNumber));
    for (const QString &message : result.messages())
        session.message(message);
}

void post(BatchSession &session, const BatchArguments &arguments)
{
    StatementPosting posting(session.database(), session.userName());
    StatementPosting::Result result;
    try {
        const StatementFile file = StatementFile::read(arguments.operand());
        // Only a file with transfers is checked against earlier posting, and --again skips the
        // check. The message shows the statement's day as day.month.year.
        if (file.hasTransfers() && !arguments.isSet(QStringLiteral("again")) && posting.postedBefore(file.date()))
            throw BatchFailure(QStringLiteral("Wyciąg z dnia %1 został już wprowadzony do bazy. Aby wprowadzić go "
                                              "ponownie, użyj opcji --again.")
                                   .arg(file.date().toString(QStringLiteral("dd.MM.yyyy"))));
        StatementAnalysis::Result analysis = StatementAnalysis(session.database(), session.userName())
                                                 .analyse(file, arguments.isSet(QStringLiteral("new-format")));
        // The analysis messages are sent before posting, so they appear even if posting throws.
        for (const QString &message : analysis.messages())
            session.message(message);
        // With --park-unassigned, records not ready to post are given the waiting room as their
        // student. Without it, all records go to posting as analysed.
        if (arguments.isSet(QStringLiteral("park-unassigned"))) {
            for (StatementRecord &record : analysis.records) {
                if (!record.readyToPost())
                    record.studentId = StatementRecord::waitingRoom;
            }
        }
        // The analysis supplies the statement date and the next invoice number to the posting.
        result = posting.post(analysis.statementDate, analysis.records, analysis.nextInvoiceNumber);
    } catch (const StatementError &refused) {
        throw BatchFailure(refused.text());
    }

    // All output is written after posting finishes: first the payments with kind "payment", then
    // the parked transfers with kind "waiting_room".
    for (const StatementPosting::PostedPayment &payment : std::as_const(result.payments)) {
        session.out().write(JsonLinesWriter::Line()
                                .add("kind", "payment")
                                .add("id", payment.id)
                                .add("student_id", payment.studentId)
                                .add("number", payment.number)
                                .add("document_kind", DocumentKindNames::name(payment.kind))
                                .add("amount", payment.amount)
                                .add("title", payment.title));
    }
    for (const StatementPosting::ParkedTransfer &parked : std::as_const(result.parked)) {
        session.out().write(JsonLinesWriter::Line()
                                .add("kind", "waiting_room")
                                .add("id", parked.id)
                                .add("number", parked.number)
                                .add("amount", parked.amount));
    }
    // Balance recalculation failures do not fail the command; each failing student is reported
    // only as a message.
    for (int student : std::as_const(result.balanceFailures))
        session.message(QStringLiteral("Nie udało się przeliczyć salda studenta %1 (opis błędu w dzienniku błędów).")
                            .arg(student));
}

} // namespace StatementCommand
