#pragma once

class BatchArguments;
class BatchSession;

// The document numbers of the number dialogs and the diagnostics page.
// --kind is invoice, note, credit, correction or note-correction.
namespace NumbersCommand {

// `numbers next --kind KIND --date YYYY-MM-DD`: the number the dialogs
// propose for a document of that date, as a line with `kind`, `date`, `number`.
void next(BatchSession &session, const BatchArguments &arguments);

// `numbers check --kind KIND --year YYYY`: "Sprawdź" of the diagnostics page,
// a line with `kind`, `year`, `max`, `missing` and `repeated` (the page's
// lists as texts joined by ", ") and `consistent`; when the numbers are not
// consistent, the page's message and exit code 1.
void check(BatchSession &session, const BatchArguments &arguments);

} // namespace NumbersCommand
