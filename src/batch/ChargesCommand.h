#pragma once

class BatchArguments;
class BatchSession;

// `charges generate --student ID [--replace-unpaid] [--today YYYY-MM-DD]`:
// the serial generation of the account page for one student, without its
// question: the unpaid charges are replaced only with --replace-unpaid.
// --today is the day the later-starting cities count from (default now).
// One line per charge written with `id`, `title`, `amount`, `currency`,
// `due` and `generated`. A student without contract date or scheme is
// refused with the program's message and nothing is written.
namespace ChargesCommand {

void generate(BatchSession &session, const BatchArguments &arguments);

} // namespace ChargesCommand
