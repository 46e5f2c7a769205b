/*
 * Prepares a payment's document for printing and records it as printed only when printing went
 * through. The work runs inside CommandErrors::run. If an exception is thrown, printed is still
 * false when the lambda ends.
 */
#include "invoicing/ui/InvoicePrintCommand.h"

#include "accounts/ui/CommandErrors.h"
#include "invoicing/SellerSettings.h"
#include "ui/ReportPrinting.h"

#include <QDateTime>

namespace InvoicePrintCommand {

bool run(Database &database, const QString &userName, int paymentId, InvoicePrinting::Document document,
         bool previousSurname, const UserInteraction &interaction, QWidget *parent)
{
    bool printed = false;
    CommandErrors::run(parent, interaction, [&] {
        InvoicePrinting printing(database, SellerSettings::read(), userName);
        const InvoicePrinting::Prepared prepared =
            printing.prepare(paymentId, document, previousSurname, QDateTime::currentDateTime());
        // A correction first tries printWithoutDialog, and the print dialog is shown only if that
        // returns false. Every other document always goes through the dialog.
        printed = document == InvoicePrinting::Document::Correction
                      ? ReportPrinting::printWithoutDialog(prepared.layout)
                            || ReportPrinting::print(prepared.layout, parent, interaction)
                      : ReportPrinting::print(prepared.layout, parent, interaction);
        // printed is recorded only after a successful print, so a cancelled dialog records
        // nothing.
        if (printed)
            printing.printed(prepared);
    });
    return printed;
}

} // namespace InvoicePrintCommand
