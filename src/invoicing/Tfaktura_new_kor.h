#pragma once

#include "invoicing/InvoicePrintout.h"
#include "reports/ReportLayout.h"

// The correction layout: every charge of the payment before and after the
// correction and the difference, summed into what is to pay or to refund.
namespace Tfaktura_new_kor {

ReportLayout layout(const InvoicePrintout &printout);

} // namespace Tfaktura_new_kor
