#pragma once

#include "invoicing/InvoicePrintout.h"
#include "reports/ReportLayout.h"

// What the invoice, the correction and the pro-forma share, on an A4 page: the title with
// the logo, the dates, seller and buyers side by side, the bilingual line
// table, the summary, the totals with the words, the exemption note, the
// signatures and the seller's registration at the foot of every page.
namespace InvoiceLayoutParts {

// The columns "Lp.", "Nazwa towaru / usługi", … with their English twins.
QList<ReportColumn> lineColumns();
// The nine cells of a line: number, description, quantity, "szt.", the
// amount as net price, net and gross value, "zw." and no VAT.
QStringList lineCells(const QString &number, const QString &description, const QString &quantity, Money amount,
                      int lcid);
// The same for `quantity` units at `unitAmount` worth `value` together.
QStringList lineCells(const QString &number, const QString &description, int quantity, Money unitAmount, Money value,
                      int lcid);
// The caption of a party block as printed: the roles "Nabywca", "Płatnik"
// and "Odbiorca" with their English twin, any other caption as it is.
QString partyCaption(const QString &role);
// The whole document around its line table.
ReportLayout document(const InvoicePrintout &printout, const ReportTable &lines);

} // namespace InvoiceLayoutParts
