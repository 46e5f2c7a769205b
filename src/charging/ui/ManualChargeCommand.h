#pragma once

#include "ui/UserInteraction.h"

#include <QDate>

class Database;
class QWidget;

// "Nowe obciążenie" on the account page: the dialog, the charge added to the
// student and, when asked for, the template stored.
namespace ManualChargeCommand {

// Whether the user confirmed the dialog (the account view is then to be
// shown again). A charge that does not read back is reported with
// ManualCharge::notFoundMessage; other failures are shown.
bool run(Database &database, int studentId, const QString &userName, const QDate &today,
         const UserInteraction &interaction, QWidget *parent);

} // namespace ManualChargeCommand
