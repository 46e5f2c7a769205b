#pragma once

class BatchArguments;
class BatchSession;

// Individual account numbers and the check of any Polish account number.
namespace AccountNumberCommand {

// `account-number check NUMBER`: a line with `verdict` ("poprawny" or
// "niepoprawny") and `grouped`, the number in blocks; exit code 1 when
// the number is not correct.
void check(BatchSession &session, const BatchArguments &arguments);

// `account-number generate --student ID`: the student's individual number
// as the account page makes it for a student shown without one (a stored
// number stays), a line with `student`, `konto` as stored and `number`
// without its country code. No album number, or no number possible: exit
// code 1 with the reason.
void generate(BatchSession &session, const BatchArguments &arguments);

} // namespace AccountNumberCommand
