#pragma once

#include "reports/ReportLayout.h"
#include "ui/UserInteraction.h"

class QWidget;

// A report layout on paper: through the print dialog, straight to the
// default printer, or in a print preview. The renderer draws the same pages
// for each of them as for a PDF file. The dialogs run through the
// interaction's `run`, so that tests can answer them without a modal loop.
namespace ReportPrinting {

// Shows the print dialog and prints when the user accepts it; true when the
// report was printed.
bool print(const ReportLayout &layout, QWidget *parent,
           const UserInteraction &interaction = UserInteraction::standard());

// Prints on the system's default printer; false when there is none or it
// did not print.
bool printWithoutDialog(const ReportLayout &layout);

// The print preview window, titled with the report's title, until the user
// closes it.
void preview(const ReportLayout &layout, QWidget *parent,
             const UserInteraction &interaction = UserInteraction::standard());

} // namespace ReportPrinting
