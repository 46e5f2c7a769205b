#include "accounts/ui/InterestFreePeriodCommands.h"

#include "accounts/ui/PeriodDialog.h"
#include "core/DatabaseError.h"

#include <QMessageBox>

#include <functional>

namespace {
bool askAndStore(PeriodDialog &dialog, const std::function<void()> &store)
{
    dialog.setPrompt(PeriodDialog::interestFreePrompt);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    dialog.setPrompt(PeriodDialog::printPrompt);
    if (!accepted)
        return false;
    try {
        store();
        return true;
    } catch (const DatabaseError &error) {
        QMessageBox::critical(dialog.parentWidget(), dialog.windowTitle(), error.serverText());
        return false;
    }
}
} // namespace

bool InterestFreePeriodCommands::add(PeriodDialog &dialog, InterestFreePeriods &periods, int studentId)
{
    return askAndStore(dialog, [&] { periods.add(studentId, dialog.od(), dialog.to()); });
}

bool InterestFreePeriodCommands::change(PeriodDialog &dialog, InterestFreePeriods &periods,
                                        const InterestFreePeriods::Row &row)
{
    dialog.setPeriod(row.od, row.to);
    return askAndStore(dialog, [&] { periods.change(row.ido, dialog.od(), dialog.to()); });
}
