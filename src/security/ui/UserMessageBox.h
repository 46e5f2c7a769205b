#pragma once

#include "security/UserMessage.h"

#include <functional>

class QWidget;

// Shows the core's messages. Dialogs take a sink so that a test can read
// the message instead of a modal box.
namespace UserMessageBox {

using Sink = std::function<void(const UserMessage &)>;

void show(QWidget *parent, const UserMessage &message);
// A sink showing message boxes over the parent.
Sink over(QWidget *parent);

} // namespace UserMessageBox
