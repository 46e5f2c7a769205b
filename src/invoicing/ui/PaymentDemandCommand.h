#pragma once

#include "ui/UserInteraction.h"

#include <functional>

class Database;
class QWidget;
class TObiekty;

// "Generuj wezwanie do zapłaty..." and its kin on the account page: the
// window "Wezwanie" over the filling of the kind's template, then a save
// dialog for the document, whose PDF is written beside it. The demand is
// recorded once the document was written.
namespace PaymentDemandCommand {

// Asks where the document goes, starting at a proposed path; empty: cancelled.
using FileChooser = std::function<QString(QWidget *parent, const QString &proposed)>;

struct Context
{
    Database &database;
    const TObiekty &catalogue;
    UserInteraction interaction;
    FileChooser chooseFile;
};

// The save dialog for a Word document.
FileChooser standardFileChooser();

// Every outcome is told to the user; nothing is thrown.
void run(const Context &context, int studentId, int kind, bool annotation, QWidget *parent);

} // namespace PaymentDemandCommand
