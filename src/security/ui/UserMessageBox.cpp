/*
 * Turns a UserMessage into the modal information, warning or critical box that matches its icon.
 */
#include "security/ui/UserMessageBox.h"

#include <QMessageBox>

namespace UserMessageBox {

void show(QWidget *parent, const UserMessage &message)
{
    // Empty messages show nothing, so callers may pass any result through the sink.
    if (message.isEmpty())
        return;
    switch (message.icon) {
    case UserMessage::Icon::Information:
        QMessageBox::information(parent, message.caption, message.text);
        break;
    case UserMessage::Icon::Warning:
        QMessageBox::warning(parent, message.caption, message.text);
        break;
    case UserMessage::Icon::Error:
        QMessageBox::critical(parent, message.caption, message.text);
        break;
    }
}

Sink over(QWidget *parent)
{
    // The sink keeps the raw parent pointer, so it may only be called while the parent exists.
    return [parent](const UserMessage &message) { show(parent, message); };
}

} // namespace UserMessageBox
