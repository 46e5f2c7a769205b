/*
 * Prepares the document, writes its layout as a PDF at `path` and only then reports it printed; a
 * write that throws skips that report.
 */
#include "invoicing/render/InvoicePdf.h"

#include "reports/render/ReportPdf.h"

namespace InvoicePdf {

InvoicePrintout write(InvoicePrinting &printing, int idw, InvoicePrinting::Document document, const QString &path,
           const QDateTime &now)
{
    const InvoicePrinting::Prepared prepared = printing.prepare(idw, document, false, now);
    ReportPdf::write(prepared.layout, path);
    printing.printed(prepared);
    return prepared.printout;
}

} // namespace InvoicePdf
