#include "batch/StatementCommand.h"

#include "banking/StatementAnalysis.h"
#include "banking/StatementError.h"
#include "banking/StatementFile.h"
#include "batch/BatchArguments.h"
#include "batch/BatchErrors.h"
#include "batch/BatchSession.h"

#include <QStringList>

namespace StatementCommand {

void analyse(BatchSession &session, const BatchArguments &arguments)
{
    StatementAnalysis::Result result;
    try {
        const StatementFile file = StatementFile::read(arguments.operand());
        result = StatementAnalysis(session.database(), session.userName())
                     .analyse(file, arguments.isSet(QStringLiteral("new-format")));
    } catch (const StatementError &refused) {
        throw BatchFailure(refused.text());
    }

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

    session.message(QStringLiteral("Data wyciagu: %1").arg(result.statementDate.toString(Qt::ISODate)));
    session.message(QStringLiteral("Kolejna faktura: %1").arg(result.nextInvoiceNumber));
    for (const QString &message : result.messages())
        session.message(message);
}

} // namespace StatementCommand
