#pragma once

class BatchArguments;
class BatchSession;

// Payments of a student's account, as "Dodaj..." and "Usuń" of the payments
// tab make and remove them. Each prints the payment as one line: `id`,
// `title`, `amount`, `currency`, `document_number` (as the account page
// shows it), `kind` (invoice, note or credit) and `charges`, the ids of the
// charges it settles joined by "," as a text. A refusal is the window's
// message with exit code 1, and nothing is written.
namespace PaymentCommand {

// `payment add --student ID --charges ID,ID,... --date YYYY-MM-DD --number N
// [--kind invoice|note|credit] [--method Przelew|Gotówka|Kompensata]`: the
// number passes the number dialog's checks, then the payment settles the
// charges in their order, with its document.
void add(BatchSession &session, const BatchArguments &arguments);

// `payment delete --payment ID`: the payment as it was, then removed with its
// documents; its charges become unpaid.
void remove(BatchSession &session, const BatchArguments &arguments);

} // namespace PaymentCommand
