/*
 * Runs the incidental charge command for one student. It records the start, lets the user pick a
 * scheme in the choice dialog and, if the dialog is accepted, generates charges inside the
 * progress window. Unpaid charges are offered for deletion only when the student already has
 * charges. Any std::exception from reading the schemes or from generating is shown as a warning
 * and turns into false.
 */
#include "charging/ui/IncidentalChargeCommand.h"

#include "accounts/ui/CommandErrors.h"
#include "accounts/ui/Tw_obciazenia.h"
#include "charging/IncidentalChargeGeneration.h"
#include "charging/IncidentalSchemes.h"
#include "charging/ui/TfrmWybierzSchemat.h"

namespace IncidentalChargeCommand {

bool run(Database &database, int studentId, const QString &userName, bool onlyScholarships,
         Tw_obciazenia &progress, const UserInteraction &interaction, QWidget *parent)
{
    IncidentalChargeGeneration generation(database, userName);
    // The start is recorded before the dialog opens, so it is recorded even when the user then
    // cancels.
    generation.recordStart(studentId);
    try {
        TfrmWybierzSchemat dialog(IncidentalSchemes(database).schemes(), parent);
        if (interaction.run(dialog) != QDialog::Accepted)
            return false;
        const int idi = dialog.chosenIdi();
        // From here the result is whatever the progress window's run reports.
        return progress.run(Tw_obciazenia::NaliczanieIncydentalne, onlyScholarships,
                            [&](const Tw_obciazenia::Progress &step) {
                                // Short-circuit: with no existing charges, nothing is asked and
                                // deleteUnpaid stays false.
                                const bool deleteUnpaid = generation.hasCharges(studentId)
                                    && interaction.ask(parent, IncidentalChargeGeneration::questionCaption,
                                                       generation.question(studentId));
                                generation.generate(studentId, idi, deleteUnpaid, step);
                            });
    } catch (const std::exception &error) {
        interaction.warn(parent, CommandErrors::caption, CommandErrors::textOf(error));
        return false;
    }
}

} // namespace IncidentalChargeCommand
