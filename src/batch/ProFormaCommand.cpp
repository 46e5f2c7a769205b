/*
 * Writes a pro-forma invoice as a PDF and prints its id, file, title and total. ProFormaPrinting
 * is built from the session database, the seller settings and the user name. ProFormaPdf::write
 * creates the file and returns the printout, and a ReportError from it becomes a BatchFailure.
 */
#include "batch/ProFormaCommand.h"

#include "batch/BatchArguments.h"
#include "batch/BatchErrors.h"
#include "batch/BatchSession.h"
#include "invoicing/render/ProFormaPdf.h"
#include "reports/ReportError.h"

#include <QFileInfo>

namespace ProFormaCommand {

void pdf(BatchSession &session, const BatchArguments &arguments)
{
    for (const QString &option : {QStringLiteral("id"), QStringLiteral("out")}) {
        if (!arguments.isSet(option))
            throw BatchUsageError(QStringLiteral("Polecenie proforma pdf wymaga opcji --%1.").arg(option));
    }
    const int id = arguments.number(QStringLiteral("id"));
    // A relative --out is made absolute, so the printed file name does not depend on the reader's
    // current directory.
    const QString path = QFileInfo(arguments.text(QStringLiteral("out"))).absoluteFilePath();

    ProFormaPrinting printing(session.database(), SellerSettings::read(), session.userName());
    InvoicePrintout printed;
    try {
        // Only the printing, the id and the path are passed here; no time is given to this writer.
        printed = ProFormaPdf::write(printing, id, path);
    } catch (const ReportError &refusal) {
        throw BatchFailure(refusal.text());
    }
    JsonLinesWriter::Line line;
    line.add("id", id).add("file", path).add("title", printed.title).add("total", printed.total);
    session.out().write(line);
}

} // namespace ProFormaCommand
