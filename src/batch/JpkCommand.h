#pragma once

class BatchArguments;
class BatchSession;

// jpk: the JPK_VAT(3) file of a period, as "Zapisz JPK" writes it.
namespace JpkCommand {

void run(BatchSession &session, const BatchArguments &arguments);

} // namespace JpkCommand
