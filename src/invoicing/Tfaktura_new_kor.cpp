/*
 * Lays out a correction invoice. Each correction line becomes four rows under one number inside
 * the shared invoice document: a shaded heading, the state before with quantity 1, the state
 * after, and a bold difference.
 */
#include "invoicing/Tfaktura_new_kor.h"

#include "invoicing/InvoiceLayoutParts.h"

namespace Tfaktura_new_kor {

ReportLayout layout(const InvoicePrintout &printout)
{
    using namespace InvoiceLayoutParts;
    ReportTable lines;
    lines.columns = lineColumns();
    int number = 0;
    for (const InvoicePrintout::CorrectionLine &line : printout.correctionLines) {
        ReportRow heading;
        heading.cells = {QString::number(++number), line.description};
        // The heading is padded with empty cells up to the column count, so it has a cell for
        // every column.
        while (heading.cells.size() < lines.columns.size())
            heading.cells.append(QString());
        heading.shaded = true;
        lines.rows.append(heading);
        lines.rows.append({lineCells(QString(), QStringLiteral("Przed korektą (before)"), QStringLiteral("1"),
                                     line.before, printout.lcid)});
        lines.rows.append({lineCells(QString(), QStringLiteral("Po korekcie (after)"),
                                     QString::number(line.quantityAfter), line.after, printout.lcid)});
        // The difference row carries quantityDifference and difference, and it is the only row
        // marked bold.
        ReportRow difference{lineCells(QString(), QStringLiteral("Różnica (difference)"),
                                       QString::number(line.quantityDifference), line.difference, printout.lcid)};
        difference.bold = true;
        lines.rows.append(difference);
    }
    return document(printout, lines);
}

} // namespace Tfaktura_new_kor
