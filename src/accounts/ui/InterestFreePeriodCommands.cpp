/*
 * The dialog is shared with printing. askAndStore switches its prompt for the question and back
 * afterwards, accepted or not, then stores only on accept. A failed store is shown over the
 * dialog's parent.
 */
#include "accounts/ui/InterestFreePeriodCommands.h"

#include "accounts/ui/CommandErrors.h"
#include "accounts/ui/PeriodDialog.h"

#include <functional>

namespace {
bool askAndStore(PeriodDialog &dialog, const std::function<void()> &store)
{
    dialog.setPrompt(PeriodDialog::interestFreePrompt);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Restored before storing, so even a failing store leaves the printing prompt in place.
    dialog.setPrompt(PeriodDialog::printPrompt);
    // Short-circuits: a cancelled dialog stores nothing.
    return accepted && CommandErrors::run(dialog.parentWidget(), store);
}
} // namespace

bool InterestFreePeriodCommands::add(PeriodDialog &dialog, InterestFreePeriods &periods, int studentId)
{
    // The days are read from the dialog inside `store`, after exec has returned.
    return askAndStore(dialog, [&] { periods.add(studentId, dialog.od(), dialog.to()); });
}

bool InterestFreePeriodCommands::change(PeriodDialog &dialog, InterestFreePeriods &periods,
                                        const InterestFreePeriods::Row &row)
{
    // The dialog opens with the row's current days.
    dialog.setPeriod(row.od, row.to);
    return askAndStore(dialog, [&] { periods.change(row.ido, dialog.od(), dialog.to()); });
}
