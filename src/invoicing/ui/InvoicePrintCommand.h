#pragma once

#include "invoicing/InvoicePrinting.h"
#include "ui/UserInteraction.h"

class Database;
class QWidget;

// The print command of the document menu: an invoice, note or duplicate
// after the print dialog, a correction straight to the default printer (or
// after the print dialog when the workstation has none). A cancelled dialog
// prints nothing; the issue date fixed by the command stays.
namespace InvoicePrintCommand {

// Whether the document was printed; a refusal or failure is shown.
bool run(Database &database, const QString &userName, int paymentId, InvoicePrinting::Document document,
         bool previousSurname, const UserInteraction &interaction, QWidget *parent);

} // namespace InvoicePrintCommand
