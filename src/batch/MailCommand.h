#pragma once

class BatchArguments;
class BatchSession;

// `mail pending [--student ID]`: mails the pending invoices (`NeedInv` 1,
// `InvSend` 0) of one student, or of every active student, through one
// connection to the mail service of the settings (group Poczta). One line per
// invoice with `payment`, `student`, `to`, `subject`, `sent` and `error`; each
// outcome is also in the student's account history. Any invoice not sent, or
// a mail service not configured, ends the command as failed.
namespace MailCommand {

void pending(BatchSession &session, const BatchArguments &arguments);

} // namespace MailCommand
