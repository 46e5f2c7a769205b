/*
 * Asks for a payment day in the dialog, then applies it to the student under a window-modal
 * progress dialog. The callback from apply sizes and advances the progress dialog. A failure
 * closes it and is shown as a warning.
 */
#include "charging/ui/PaymentDayCommand.h"

#include "accounts/ui/CommandErrors.h"
#include "charging/PaymentDayChange.h"
#include "charging/ui/TfrmDzienZaplaty.h"

#include <QProgressDialog>

namespace PaymentDayCommand {

bool run(Database &database, int studentId, const QString &userName, const UserInteraction &interaction,
         QWidget *parent)
{
    TfrmDzienZaplaty dialog(parent);
    if (interaction.run(dialog) != QDialog::Accepted)
        return false;

    // The empty cancel text gives the dialog no cancel button. Minimum duration 0 shows it at
    // once.
    QProgressDialog progress(QStringLiteral("Orvenda modyfikuje termin wpłat...."), QString(), 0, 1, parent);
    progress.setWindowTitle(QStringLiteral("Zmiana dnia wpłaty"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    try {
        PaymentDayChange(database, userName).apply(studentId, dialog.day(), [&progress](int done, int total) {
            // The maximum is at least 1, so total 0 still gives a 0..1 range.
            progress.setMaximum(std::max(total, 1));
            progress.setValue(done);
        });
    } catch (const std::exception &error) {
        progress.close();
        interaction.warn(parent, CommandErrors::caption, CommandErrors::textOf(error));
    }
    // True after any confirmed day, including when applying failed and a warning was shown.
    return true;
}

} // namespace PaymentDayCommand
