#pragma once

class BatchArguments;
class BatchSession;

// Bank statements, as the statement window ("Wyciąg") reads them.
namespace StatementCommand {

// `statement analyse FILE [--new-format]`: "Wczytaj" without the window
// (`--new-format`: "Nowa wersja wyciągów" ticked). One line per transfer, in
// file order: `line` (in the file, from 1), `date`, `amount`, `counterparty`,
// `title`, `student_id` (null when no student was recognised), `album`,
// `charges` (the ids of the charges chosen, in the order chosen, joined by
// ","), `charge_titles` (their titles joined by "; ") and `status`: `ok` when
// a student and charges were found, else `unassigned`. The statement date,
// the next invoice number and the analysis's notices go to the message
// stream. Analysing writes as the window does: the statement's register row
// (`Wyciagi`), the title "Czesne" of untitled charges and split charges.
// No transfers, an unreadable file or a malformed amount: exit code 1 with
// the message, nothing written.
void analyse(BatchSession &session, const BatchArguments &arguments);

// `statement post FILE [--new-format] [--park-unassigned] [--again]`: "Wczytaj"
// and "Wprowdź do bazy" without the window. The statement is analysed as
// `statement analyse` does, then posted in one transaction with the first
// invoice number proposed for the statement date. Transfers without a
// student or charges refuse the posting (the list on the message stream)
// unless `--park-unassigned` sends them to the waiting room. A statement
// posted before is refused before the analysis unless `--again`. One line
// per payment created (`kind` "payment", `id`, `student_id`, `number`,
// `document_kind` invoice or note, `amount`, `title`), then one per
// waiting-room row (`kind` "waiting_room", `id`, `number`, `amount`). A
// refusal or failure: exit code 1 with the message, nothing posted (the
// analysis's own writes stay, as with `statement analyse`).
void post(BatchSession &session, const BatchArguments &arguments);

} // namespace StatementCommand
