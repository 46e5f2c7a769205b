/*
 * Disables a command widget or action and gives it a tooltip made of a fixed Polish prefix and the
 * text of what is missing. markGated also always disables the command, but shows the blocked
 * reason while the condition does not hold.
 */
#include "ui/PendingCommand.h"

#include <QAction>
#include <QWidget>

namespace PendingCommand {

QString tooltip(const QString &missing)
{
    return QStringLiteral("Jeszcze niedostępne: ") + missing;
}

void mark(QWidget &command, const QString &missing)
{
    command.setEnabled(false);
    command.setToolTip(tooltip(missing));
}

void mark(QAction &command, const QString &missing)
{
    command.setEnabled(false);
    command.setToolTip(tooltip(missing));
}

void markGated(QWidget &command, bool allowed, const QString &blockedReason, const QString &missing)
{
    command.setEnabled(false);
    command.setToolTip(allowed ? tooltip(missing) : blockedReason);
}

} // namespace PendingCommand
