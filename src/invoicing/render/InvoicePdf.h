#pragma once

#include "invoicing/InvoicePrinting.h"

#include <QDateTime>
#include <QString>

// The print command's automatic mode: the document written as a PDF file
// instead of printed, for mailing and for the batch command.
namespace InvoicePdf {

// What was written. Throws ReportError when the payment has no such
// document or the file cannot be written.
InvoicePrintout write(InvoicePrinting &printing, int idw, InvoicePrinting::Document document, const QString &path,
           const QDateTime &now);

} // namespace InvoicePdf
