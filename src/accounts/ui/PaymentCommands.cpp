/*
 * Carries out the payment commands for one student, each taking the shared Context and running its
 * dialogs through context.interaction. Each function first reads what it needs, then runs a
 * dialog, and writes through PaymentEntry or PaymentParties only after the dialog is accepted;
 * printing and corrections are handed whole to InvoicePrintCommand and CorrectionCommand.
 * PaymentRefused and other exceptions are caught here and shown as warnings under
 * CommandErrors::caption, so callers only get a result: a new payment id or 0, or a bool telling
 * whether the account changed.
 */
#include "accounts/ui/PaymentCommands.h"

#include "accounts/PaymentEntry.h"
#include "accounts/PaymentParties.h"
#include "accounts/ui/CommandErrors.h"
#include "accounts/ui/NewPaymentDialog.h"
#include "accounts/ui/PaymentChangeDialog.h"
#include "accounts/ui/PaymentChargesDialog.h"
#include "banking/ui/DocumentPartiesDialog.h"
#include "invoicing/DocumentNumberTaken.h"
#include "invoicing/DocumentNumbering.h"
#include "invoicing/ui/CorrectionCommand.h"
#include "invoicing/ui/InvoicePrintCommand.h"
#include "invoicing/ui/Tfrmdata2.h"

namespace PaymentCommands {

namespace {

// Runs a write; a refusal or failure is shown and answers false.
bool written(const Context &context, const std::function<void()> &write)
{
    // PaymentRefused is caught before std::exception so that its own message is shown instead of
    // the generic text from CommandErrors::textOf.
    try {
        write();
        return true;
    } catch (const PaymentRefused &refused) {
        context.interaction.warn(context.parent, CommandErrors::caption, refused.message());
    } catch (const std::exception &error) {
        context.interaction.warn(context.parent, CommandErrors::caption, CommandErrors::textOf(error));
    }
    return false;
}

// Picks from Context the fields that NewPaymentDialog and PaymentChargesDialog take, in the
// brace-initialisation order of NewPaymentDialog::Context.
NewPaymentDialog::Context dialogContext(const Context &context)
{
    return {context.database, context.studentId, context.userName, context.settled, context.today,
            context.interaction};
}

} // namespace

int add(const Context &context, const QStringList &preselectedTitles, const QList<int> &preselectedCharges)
{
    bool anyCharge = false;
    // The read goes through written, so a database failure is shown and the command ends with 0
    // before any dialog opens.
    if (!written(context, [&] {
            anyCharge = PaymentEntry(context.database, context.userName).hasCharges(context.studentId);
        }))
        return 0;
    // Having nothing to pay is only informed, not warned, and adds nothing.
    if (!anyCharge) {
        context.interaction.inform(context.parent, QStringLiteral("Nowa płatność:"),
                                   QStringLiteral("Brak obciążeń do opłacenia"));
        return 0;
    }
    NewPaymentDialog choice(dialogContext(context), preselectedTitles, context.parent);
    // An empty preselectedCharges list leaves the dialog's own choice untouched.
    if (!preselectedCharges.isEmpty())
        choice.choose(preselectedCharges);
    if (context.interaction.run(choice) != QDialog::Accepted)
        return 0;

    // The numbering and date dialog are made once, outside the loop, so that after a taken number
    // the same dialog comes back with the user's other entries and a fresh proposal.
    DocumentNumbering numbering(context.database, context.userName);
    Tfrmdata2 dating(numbering, {choice.kind(), context.studentId}, context.today(), context.parent);
    dating.setInteraction(context.interaction);
    // Another workstation may take the number meanwhile: the dialog proposes again.
    while (context.interaction.run(dating) == QDialog::Accepted) {
        int paymentId = 0;
        try {
            paymentId = PaymentEntry(context.database, context.userName)
                            .add({context.studentId, choice.chargeIds(), dating.date(), dating.number(), choice.kind(),
                                  choice.method(), choice.withTerm(), choice.termDays()});
        } catch (const DocumentNumberTaken &) {
            context.interaction.warn(context.parent, CommandErrors::caption, DocumentNumberTaken::text());
            // proposeNumber asks for a new number before continue runs the dialog again.
            dating.proposeNumber();
            continue;
        } catch (const PaymentRefused &refused) {
            context.interaction.warn(context.parent, CommandErrors::caption, refused.message());
            return 0;
        } catch (const std::exception &error) {
            context.interaction.warn(context.parent, CommandErrors::caption, CommandErrors::textOf(error));
            return 0;
        }
        // Success returns the new id straight from inside the loop.
        return paymentId;
    }
    return 0;
}

bool change(const Context &context, int paymentId)
{
    // One PaymentEntry serves both the read of the stored values and the later change.
    PaymentEntry payments(context.database, context.userName);
    PaymentEntry::Change stored;
    DocumentKind kind = DocumentKind::Invoice;
    // kind starts as Invoice and is passed by pointer to current(), which reads the stored payment
    // for the dialog.
    if (!written(context, [&] { stored = payments.current(paymentId, &kind); }))
        return false;
    PaymentChangeDialog dialog(context.database, stored, kind, context.parent);
    dialog.setInteraction(context.interaction);
    if (context.interaction.run(dialog) != QDialog::Accepted)
        return false;
    try {
        // context.supervisor is passed along to the write together with the student the payment
        // must belong to.
        payments.change(paymentId, context.studentId, dialog.change(), context.supervisor);
        return true;
    } catch (const PaymentRefused &refused) {
        context.interaction.warn(context.parent, CommandErrors::caption, refused.message());
    } catch (const std::exception &) {
        context.interaction.warn(context.parent, CommandErrors::caption,
                                 QStringLiteral("Zmiana NIE zostala wprowadzona."));
    }
    return false;
}

bool remove(const Context &context, int paymentId)
{
    // A "no" answer returns false without touching the database.
    if (!context.interaction.ask(context.parent, QStringLiteral("Potwierdzenie usunięcia"),
                                 QStringLiteral("Czy na pewno chcesz usunąć wybraną wpłatę?")))
        return false;
    return written(context, [&] {
        PaymentEntry(context.database, context.userName).remove(paymentId, context.studentId, context.supervisor);
    });
}

bool changeParties(const Context &context, int paymentId)
{
    PaymentParties parties(context.database);
    PaymentParties::Parties stored;
    if (!written(context, [&] { stored = parties.of(paymentId); }))
        return false;
    // The dialog starts from the stored payer and recipient with their roles; an empty optional
    // means the user cancelled.
    const std::optional<DocumentPartiesDialog::Parties> chosen = DocumentPartiesDialog::ask(
        context.database, context.studentId,
        {{stored.payerId, stored.payerRole}, {stored.recipientId, stored.recipientRole}}, context.interaction,
        context.parent);
    if (!chosen)
        return false;
    return written(context, [&] {
        // PaymentParties takes both ids first and then both roles, unlike the dialog's payer and
        // recipient pairs.
        parties.change(paymentId, {chosen->payer.idplatnika, chosen->recipient.idplatnika, chosen->payer.role,
                                   chosen->recipient.role});
    });
}

bool showCharges(const Context &context, int paymentId)
{
    PaymentChargesDialog dialog(dialogContext(context), paymentId, context.parent);
    // The charges are checked before the dialog runs, so a payment without them only gets a
    // warning.
    if (!dialog.hasCharges()) {
        context.interaction.warn(context.parent, CommandErrors::caption, QStringLiteral("Brak obciążeń we wpłacie!"));
        return false;
    }
    // The dialog's result code is ignored: changed() alone tells whether the account changed,
    // however the dialog was closed.
    context.interaction.run(dialog);
    return dialog.changed();
}

bool print(const Context &context, int paymentId, InvoicePrinting::Document document, bool previousSurname)
{
    return InvoicePrintCommand::run(context.database, context.userName, paymentId, document, previousSurname,
                                    context.interaction, context.parent);
}

bool correct(const Context &context, int paymentId)
{
    // context.today() is evaluated now, when the correction is issued.
    return CorrectionCommand::issue(context.database, context.studentId, paymentId, context.userName, context.supervisor,
                                    context.today(), context.interaction, context.parent);
}

bool removeCorrection(const Context &context, int paymentId)
{
    return CorrectionCommand::remove(context.database, paymentId, context.userName, context.interaction,
                                     context.parent);
}

} // namespace PaymentCommands
