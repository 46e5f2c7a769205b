/*
 * Turns an exception thrown by a command into the text and box the user sees. The two run
 * overloads catch std::exception alike and differ only in whether QMessageBox or the given
 * UserInteraction shows the failure.
 */
#include "accounts/ui/CommandErrors.h"

#include "core/DatabaseError.h"
#include "ui/UserInteraction.h"

#include <QMessageBox>

namespace CommandErrors {

QString textOf(const std::exception &error)
{
    // A DatabaseError gives the server's text rather than what().
    if (const auto *database = dynamic_cast<const DatabaseError *>(&error))
        return database->serverText();
    // what() is read as UTF-8.
    return QString::fromUtf8(error.what());
}

void show(QWidget *parent, const std::exception &error)
{
    QMessageBox::critical(parent, caption, textOf(error));
}

bool run(QWidget *parent, const std::function<void()> &command)
{
    try {
        command();
        return true;
    } catch (const std::exception &error) {
        show(parent, error);
        return false;
    }
}

bool run(QWidget *parent, const UserInteraction &interaction, const std::function<void()> &command)
{
    try {
        command();
        return true;
    } catch (const std::exception &error) {
        interaction.warn(parent, caption, textOf(error));
        return false;
    }
}

} // namespace CommandErrors
