#pragma once

class BatchArguments;
class BatchSession;

// proforma pdf: a pro-forma invoice written as a PDF file, as "Drukuj" prints it.
namespace ProFormaCommand {

void pdf(BatchSession &session, const BatchArguments &arguments);

} // namespace ProFormaCommand
