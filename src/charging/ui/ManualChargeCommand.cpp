/*
 * Runs the manual charge command for one student. It reads currencies, charge titles and template
 * titles, shows the new-charge dialog with defaults for today, and adds the confirmed charge. If
 * asked, it also stores the charge as a template. Every database step goes through attempt, which
 * shows a failure as a warning instead of throwing.
 */
#include "charging/ui/ManualChargeCommand.h"

#include "accounts/ui/CommandErrors.h"
#include "charging/ChargeFormChoices.h"
#include "charging/ChargeTemplates.h"
#include "charging/ManualCharge.h"
#include "charging/ui/TfrmNoweObciazenie.h"

#include <functional>

namespace ManualChargeCommand {

bool run(Database &database, int studentId, const QString &userName, const QDate &today,
         const UserInteraction &interaction, QWidget *parent)
{
    // Returns true when the step finished and false when it threw. Either way nothing escapes run.
    const auto attempt = [&](const std::function<void()> &step) {
        try {
            step();
            return true;
        } catch (const std::exception &error) {
            interaction.warn(parent, CommandErrors::caption, CommandErrors::textOf(error));
            return false;
        }
    };

    ChargeTemplates templates(database);
    QList<ChargeFormChoices::Currency> currencies;
    QStringList titles;
    QStringList templateTitles;
    // All choices are read before the dialog, so a failed read ends the command with false before
    // any dialog appears.
    const bool read = attempt([&] {
        currencies = ChargeFormChoices::currencies(database);
        titles = ChargeFormChoices::chargeTitles(database);
        for (const ChargeTemplates::Template &stored : templates.list())
            templateTitles.append(stored.tytul);
    });
    if (!read)
        return false;

    TfrmNoweObciazenie dialog(templates, currencies, titles, templateTitles, ManualCharge::defaults(today), parent);
    dialog.setInteraction(interaction);
    if (interaction.run(dialog) != QDialog::Accepted)
        return false;
    const TfrmNoweObciazenie::Entry entry = dialog.entry();

    bool added = false;
    // notFoundMessage is shown only when add ran without throwing and returned false. A thrown
    // failure was already shown by attempt.
    if (attempt([&] { added = ManualCharge(database, userName).add(studentId, entry.charge, today); }) && !added)
        interaction.warn(parent, dialog.windowTitle(), ManualCharge::notFoundMessage);
    // The template is kept whether the charge went in or not.
    if (entry.addToTemplates) {
        // A failure to store the template is shown but does not change the result.
        attempt([&] {
            templates.store(entry.shownTemplate, {entry.charge.title, entry.charge.amount, entry.charge.lcid});
        });
    }
    // An accepted dialog always returns true, even if adding or storing failed.
    return true;
}

} // namespace ManualChargeCommand
