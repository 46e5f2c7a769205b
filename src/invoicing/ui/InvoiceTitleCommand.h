#pragma once

#include "ui/UserInteraction.h"

class Database;
class QWidget;

// Gives one charge the title its invoices print, through "Tytuł na fakturze".
namespace InvoiceTitleCommand {

// Whether a title was stored. A failure is shown and changes nothing.
bool run(Database &database, int chargeId, const UserInteraction &interaction, QWidget *parent);

} // namespace InvoiceTitleCommand
