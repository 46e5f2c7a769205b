/*
 * Writes the PDF of a payment's invoice, duplicate or correction, then prints one line with the
 * payment id, the file, the title and the total. The options choose the document. InvoicePrinting
 * is built from the session database, the seller settings and the user name, and InvoicePdf::write
 * produces the file and the printout's title and total. A ReportError from the write becomes a
 * BatchFailure with its text, and nothing is printed then.
 */
#include "batch/InvoiceCommand.h"

#include "batch/BatchArguments.h"
#include "batch/BatchErrors.h"
#include "batch/BatchSession.h"
#include "invoicing/render/InvoicePdf.h"
#include "reports/ReportError.h"

#include <QFileInfo>

namespace InvoiceCommand {

void pdf(BatchSession &session, const BatchArguments &arguments)
{
    for (const QString &option : {QStringLiteral("payment"), QStringLiteral("out")}) {
        if (!arguments.isSet(option))
            throw BatchUsageError(QStringLiteral("Polecenie invoice pdf wymaga opcji --%1.").arg(option));
    }
    const bool correction = arguments.isSet(QStringLiteral("correction"));
    // Correction wins over duplicate, and duplicate wins over the plain invoice; for example, only
    // --duplicate gives Duplicate, and no flag gives Invoice.
    const InvoicePrinting::Document document = correction ? InvoicePrinting::Document::Correction
                                               : arguments.isSet(QStringLiteral("duplicate"))
                                                   ? InvoicePrinting::Document::Duplicate
                                                   : InvoicePrinting::Document::Invoice;
    // Both flags together are still refused before anything is read or written, even though the
    // choice above has already picked Correction.
    if (correction && arguments.isSet(QStringLiteral("duplicate")))
        throw BatchUsageError(QStringLiteral("Opcje --duplicate i --correction wykluczają się."));
    const int idw = arguments.number(QStringLiteral("payment"));
    const QString path = QFileInfo(arguments.text(QStringLiteral("out"))).absoluteFilePath();

    InvoicePrinting printing(session.database(), SellerSettings::read(), session.userName());
    InvoicePrintout printed;
    try {
        // The current time is taken once here and passed to the writer together with the absolute
        // path.
        printed = InvoicePdf::write(printing, idw, document, path, QDateTime::currentDateTime());
    } catch (const ReportError &refusal) {
        throw BatchFailure(refusal.text());
    }
    JsonLinesWriter::Line line;
    line.add("payment", idw).add("file", path).add("title", printed.title).add("total", printed.total);
    session.out().write(line);
}

} // namespace InvoiceCommand
