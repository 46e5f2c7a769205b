#pragma once

#include <QString>

#include <exception>
#include <functional>

class QWidget;
struct UserInteraction;

// How the account windows report a command the database refused: a box with
// the caption "Błąd", the error icon and the server's text. A command run
// through `run` never lets an exception out into the Qt slot that started it.
namespace CommandErrors {

inline const QString caption = QStringLiteral("Błąd");

// The text the user sees: the server's text of a DatabaseError, otherwise the exception's own.
QString textOf(const std::exception &error);
void show(QWidget *parent, const std::exception &error);
// Runs the command; a failure is shown. Whether it went through.
bool run(QWidget *parent, const std::function<void()> &command);
// The same, with the failure shown as a warning through `interaction`.
bool run(QWidget *parent, const UserInteraction &interaction, const std::function<void()> &command);

} // namespace CommandErrors
