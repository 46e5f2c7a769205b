#pragma once

#include "ui/UserInteraction.h"

#include <QString>

class Database;
class QWidget;

// "Długi...": the student's debt letter written as a PDF file in the user's
// temporary folder, then the dialog "Wezwanie do zapłaty" to print, save or
// mail it. A failure is shown.
namespace DebtLetterCommand {

struct Student
{
    int id = 0;
    QString kierunek;    // the names the account page shows
    QString specjalnosc;
};

void run(Database &database, const QString &userName, const Student &student, const UserInteraction &interaction,
         QWidget *parent);

} // namespace DebtLetterCommand
