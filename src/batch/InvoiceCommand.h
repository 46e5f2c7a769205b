#pragma once

class BatchArguments;
class BatchSession;

// invoice pdf: a payment's document written as a PDF file, as mailing writes it.
namespace InvoiceCommand {

void pdf(BatchSession &session, const BatchArguments &arguments);

} // namespace InvoiceCommand
