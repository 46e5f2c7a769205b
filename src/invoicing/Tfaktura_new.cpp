/*
 * Lays out an invoice for a payment. Each printout line becomes one row numbered from 1, with
 * quantity "1" and the line's amount, inside the shared invoice document.
 */
#include "invoicing/Tfaktura_new.h"

#include "invoicing/InvoiceLayoutParts.h"

namespace Tfaktura_new {

ReportLayout layout(const InvoicePrintout &printout)
{
    using namespace InvoiceLayoutParts;
    ReportTable lines;
    lines.columns = lineColumns();
    int number = 0;
    for (const InvoicePrintout::Line &line : printout.lines)
        lines.rows.append({lineCells(QString::number(++number), line.description, QStringLiteral("1"), line.amount,
                                     printout.lcid)});
    return document(printout, lines);
}

} // namespace Tfaktura_new
