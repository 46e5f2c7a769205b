#pragma once

#include <QString>

class QWidget;
class QAction;

// A command whose work comes with a later part of the program: it is shown
// where it belongs, disabled, with a tooltip naming what is missing, so that
// it never looks like a command that silently does nothing.
namespace PendingCommand {

QString tooltip(const QString &missing);
void mark(QWidget &command, const QString &missing);
void mark(QAction &command, const QString &missing);
// A pending command behind a condition: while the condition does not hold
// the tooltip gives the reason it is blocked, otherwise what is missing.
void markGated(QWidget &command, bool allowed, const QString &blockedReason, const QString &missing);

} // namespace PendingCommand
