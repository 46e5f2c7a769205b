#pragma once

#include "invoicing/ProFormaPrinting.h"

#include <QString>

// A pro-forma invoice written as a PDF file, for the batch command.
namespace ProFormaPdf {

// What was written. Throws ReportError when there is no such pro-forma or
// the file cannot be written.
InvoicePrintout write(ProFormaPrinting &printing, int id, const QString &path);

} // namespace ProFormaPdf
