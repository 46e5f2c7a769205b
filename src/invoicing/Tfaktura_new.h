#pragma once

#include "invoicing/InvoicePrintout.h"
#include "reports/ReportLayout.h"

// The invoice layout: an invoice, interest note or credit note with one
// line per charge the payment settled.
namespace Tfaktura_new {

ReportLayout layout(const InvoicePrintout &printout);

} // namespace Tfaktura_new
