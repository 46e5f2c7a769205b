#pragma once

#include "ui/UserInteraction.h"

class Database;
class QWidget;

// "Termin...": asks for the day in "Dzień zapłaty" and moves the student's
// unpaid tuition charges to it under the progress window "Zmiana dnia wpłaty".
namespace PaymentDayCommand {

// Whether the user confirmed a day (the account view is then to be shown
// again). A failure is shown and leaves the charges as they were.
bool run(Database &database, int studentId, const QString &userName, const UserInteraction &interaction,
         QWidget *parent);

} // namespace PaymentDayCommand
