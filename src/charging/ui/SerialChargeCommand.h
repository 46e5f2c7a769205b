#pragma once

#include "ui/UserInteraction.h"

#include <QDateTime>

class Database;
class QWidget;
class TObiekty;
class Tw_obciazenia;

// One student's serial generation as the account page starts it: records it
// in the change history, works out the charges, asks whether the student's
// unpaid charges go first when there are any, and writes the charges under
// the progress window.
namespace SerialChargeCommand {

// `progress` is the account page's progress window, run with the tag
// NaliczanieSeryjne (a user with "Tylko stypendia" gets nothing generated).
// Whether charges were written; a refusal or failure is shown and leaves
// the account as it was.
bool run(Database &database, const TObiekty &catalogue, int studentId, const QString &userName, const QDateTime &now,
         bool onlyScholarships, Tw_obciazenia &progress, const UserInteraction &interaction, QWidget *parent);

} // namespace SerialChargeCommand
