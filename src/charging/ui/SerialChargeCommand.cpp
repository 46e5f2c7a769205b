/*
 * Runs serial charge generation for one student. It builds the history, balance and generation
 * objects, writes the history entry, then plans and writes the charges inside the progress window.
 * A replacement question is asked first if unpaid charges exist. A ChargeGenerationError is shown
 * under the command's own caption. Any other std::exception is shown through CommandErrors, and
 * both give false.
 */
#include "charging/ui/SerialChargeCommand.h"

#include "accounts/AccountHistory.h"
#include "accounts/BalanceEngine.h"
#include "accounts/ui/CommandErrors.h"
#include "accounts/ui/Tw_obciazenia.h"
#include "charging/ChargeGenerationError.h"
#include "charging/StudentChargeGeneration.h"

namespace SerialChargeCommand {

namespace {
const QString caption = QStringLiteral("Naliczenie obciążeń");
}

bool run(Database &database, const TObiekty &catalogue, int studentId, const QString &userName, const QDateTime &now,
         bool onlyScholarships, Tw_obciazenia &progress, const UserInteraction &interaction, QWidget *parent)
{
    try {
        AccountHistory history(database, userName);
        BalanceEngine balance(database);
        balance.setUserName(userName);
        StudentChargeGeneration generation(database, catalogue, history, balance);
        // The history entry is written before planning, so it stays even when generation is
        // refused.
        history.Historia(studentId, StudentChargeGeneration::historyEntry);
        // It is set only at the end of the callback, so a callback that throws or never runs
        // leaves false.
        bool written = false;
        progress.run(Tw_obciazenia::NaliczanieSeryjne, onlyScholarships, [&](const Tw_obciazenia::Progress &step) {
            const StudentChargePlan plan = generation.plan(studentId, now);
            bool replaceUnpaid = false;
            // Asked only when unpaid charges exist; otherwise they are not replaced.
            if (generation.hasUnpaidCharges(studentId))
                replaceUnpaid = interaction.ask(parent, caption, generation.unpaidChargesQuestion(studentId));
            // Reports 0 of N before the write and N of N after it, because the plan is written in
            // one call.
            step(0, int(plan.charges.size()));
            generation.write(plan, replaceUnpaid);
            step(int(plan.charges.size()), int(plan.charges.size()));
            written = true;
        });
        return written;
    } catch (const ChargeGenerationError &refusal) {
        interaction.warn(parent, caption, refusal.text());
    } catch (const std::exception &error) {
        interaction.warn(parent, CommandErrors::caption, CommandErrors::textOf(error));
    }
    return false;
}

} // namespace SerialChargeCommand
