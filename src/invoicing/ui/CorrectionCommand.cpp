/*
 * Runs the correction commands of the document menu. issue() reads the kind and lines first, then
 * shows the reason dialog and the number dialog. It writes through Corrections only once a number
 * is confirmed, and proposes a new number when the chosen one was refused. remove() asks first,
 * then deletes. When an unexpected failure leaves the result unclear, both commands read the
 * payment's documents again through corrected() to report what exists now.
 */
#include "invoicing/ui/CorrectionCommand.h"

#include "accounts/ui/CommandErrors.h"
#include "invoicing/Corrections.h"
#include "invoicing/PaymentDocuments.h"
#include "invoicing/ui/CorrectionNumberDialog.h"
#include "invoicing/ui/CorrectionReasonDialog.h"

namespace CorrectionCommand {

namespace {

// Whether the payment has a correction; false when that cannot be read.
bool corrected(Database &database, int paymentId) noexcept
{
    try {
        PaymentDocuments documents(database);
        return documents.documentOf(paymentId, DocumentKind::Correction).has_value()
               || documents.documentOf(paymentId, DocumentKind::NoteCorrection).has_value();
    } catch (...) {
        return false;
    }
}

} // namespace

bool issue(Database &database, int studentId, int paymentId, const QString &userName, bool supervisor,
           const QDate &today, const UserInteraction &interaction, QWidget *parent)
{
    Corrections corrections(database, userName);
    DocumentKind kind = DocumentKind::Correction;
    QList<Corrections::Line> lines;
    try {
        // A CorrectionRefused shows its own text under "Korekta"; any other exception shows the
        // generic command error.
        kind = corrections.kindFor(paymentId);
        lines = corrections.lines(paymentId);
    } catch (const CorrectionRefused &refused) {
        interaction.warn(parent, QStringLiteral("Korekta"), refused.text());
        return false;
    } catch (const std::exception &error) {
        interaction.warn(parent, CommandErrors::caption, CommandErrors::textOf(error));
        return false;
    }

    CorrectionReasonDialog reason(lines, parent);
    reason.setInteraction(interaction);
    if (interaction.run(reason) != QDialog::Accepted)
        return false;

    const DocumentNumbering::Mode mode =
        supervisor ? DocumentNumbering::Mode::Supervisor : DocumentNumbering::Mode::Normal;
    // Built once, so each new proposal reuses the same kind, student, date and mode; the same mode
    // is passed to issue() below.
    CorrectionNumberDialog numbering(corrections, {kind, studentId, today, mode}, parent);
    // Another workstation may take the number meanwhile: the dialog proposes again.
    while (interaction.run(numbering) == QDialog::Accepted) {
        try {
            corrections.issue(paymentId, reason.reason(), reason.lines(), numbering.number(), today, mode);
            return true;
        } catch (const CorrectionRefused &refused) {
            interaction.warn(parent, QStringLiteral("Korekta"), refused.text());
            // Only a refusal of the number returns to the dialog with a fresh proposal; any other
            // refusal ends the command.
            if (refused.reason() != CorrectionRefused::Reason::Number)
                return false;
            numbering.proposeNumber();
        } catch (const std::exception &error) {
            interaction.warn(parent, CommandErrors::caption, CommandErrors::textOf(error));
            // A failure after the commit (the balance) leaves the correction issued.
            return corrected(database, paymentId);
        }
    }
    // Reached when the number dialog is cancelled.
    return false;
}

bool remove(Database &database, int paymentId, const QString &userName, const UserInteraction &interaction,
            QWidget *parent)
{
    // An issued correction is a numbered accounting document: never lost to a slip of the mouse.
    if (!interaction.ask(parent, QStringLiteral("Usunięcie korekty"),
                         QStringLiteral("Czy na pewno chcesz usunąć korektę?")))
        return false;
    try {
        // remove() returns false when the payment has no correction, which is reported as
        // information.
        if (Corrections(database, userName).remove(paymentId))
            return true;
        interaction.inform(parent, QStringLiteral("Usunięcie korekty"), QStringLiteral("Wpłata nie ma korekty."));
    } catch (const std::exception &error) {
        interaction.warn(parent, CommandErrors::caption, CommandErrors::textOf(error));
        // Whether the correction is gone, judged by reading the payment's documents again.
        return !corrected(database, paymentId);
    }
    return false;
}

} // namespace CorrectionCommand
