/*
 * Reads one charge and opens TfrmTytulNaFakturze with the charge's values and the titles already
 * in use. When the dialog is accepted, the title it returns is stored.
 */
#include "invoicing/ui/InvoiceTitleCommand.h"

#include "accounts/ui/CommandErrors.h"
#include "invoicing/InvoiceTitleOverride.h"
#include "invoicing/ui/TfrmTytulNaFakturze.h"

namespace InvoiceTitleCommand {

bool run(Database &database, int chargeId, const UserInteraction &interaction, QWidget *parent)
{
    InvoiceTitleOverride titles(database);
    try {
        const std::optional<InvoiceTitleOverride::Charge> charge = titles.charge(chargeId);
        // A missing charge is shown as a warning rather than thrown, and the command returns
        // false.
        if (!charge) {
            interaction.warn(parent, CommandErrors::caption, QStringLiteral("Obciążenie nie istnieje."));
            return false;
        }
        TfrmTytulNaFakturze dialog(charge->zaCo, charge->tytulFaktura, titles.titlesInUse(), parent);
        // Cancel returns false with nothing stored.
        if (interaction.run(dialog) != QDialog::Accepted)
            return false;
        titles.store(chargeId, dialog.tytulFaktury());
        return true;
    } catch (const std::exception &error) {
        interaction.warn(parent, CommandErrors::caption, CommandErrors::textOf(error));
        return false;
    }
}

} // namespace InvoiceTitleCommand
