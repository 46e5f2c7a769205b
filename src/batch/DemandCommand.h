#pragma once

class BatchArguments;
class BatchSession;

// demand: a payment demand of a kind for a student, written as a Word document
// with its PDF beside it and recorded, as the account page's commands make it.
namespace DemandCommand {

void make(BatchSession &session, const BatchArguments &arguments);

} // namespace DemandCommand
