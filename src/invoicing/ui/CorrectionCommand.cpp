#include "invoicing/ui/CorrectionCommand.h"

namespace CorrectionCommand {

// The dialogs and the core operation are added next; until then the commands change nothing.
bool issue(Database &, int, int, const QString &, bool, const UserInteraction &, QWidget *)
{
    return false;
}

bool remove(Database &, int, int, const QString &, const UserInteraction &, QWidget *)
{
    return false;
}

} // namespace CorrectionCommand
