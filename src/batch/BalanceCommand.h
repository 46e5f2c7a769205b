#pragma once

class BatchArguments;
class BatchSession;

// `balance [--student ID]`: recomputes the balance and interest of one
// student (whatever the status), or of every active student as the unattended
// -Saldo run does. One line per recomputed student with `id`, `saldo` and
// `odsetki` as stored afterwards; the run's summary goes to the messages.
// A student whose recompute fails gets no line; such failures are written to
// errorLog, the run goes on and the command ends as failed.
namespace BalanceCommand {

void run(BatchSession &session, const BatchArguments &arguments);

} // namespace BalanceCommand
