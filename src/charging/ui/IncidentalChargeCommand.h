#pragma once

#include "ui/UserInteraction.h"

class Database;
class QWidget;
class Tw_obciazenia;

// "Nalicz obciążenia incydentalne..." on the account page: records the start,
// lets the user choose the scheme in "Wybierz schemat", asks whether the
// student's unpaid charges go first when the student has charges, and
// generates the charges under the progress window.
namespace IncidentalChargeCommand {

// `progress` is the account page's progress window, run with the tag
// NaliczanieIncydentalne (a user with "Tylko stypendia" gets nothing
// generated). Whether charges were generated (the account view is then to be
// shown again); a failure is shown and leaves the charges as they were.
bool run(Database &database, int studentId, const QString &userName, bool onlyScholarships,
         Tw_obciazenia &progress, const UserInteraction &interaction, QWidget *parent);

} // namespace IncidentalChargeCommand
