/*
 * Prepares the pro-forma, writes its layout as a PDF at `path` and returns the printout moved out
 * of the prepared result.
 */
#include "invoicing/render/ProFormaPdf.h"

#include "reports/render/ReportPdf.h"

namespace ProFormaPdf {

InvoicePrintout write(ProFormaPrinting &printing, int id, const QString &path)
{
    ProFormaPrinting::Prepared prepared = printing.prepare(id);
    ReportPdf::write(prepared.layout, path);
    return std::move(prepared.printout);
}

} // namespace ProFormaPdf
