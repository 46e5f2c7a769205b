#pragma once

#include <QString>

// A message the core asks the window to show: text, caption and icon.
struct UserMessage
{
    enum class Icon { Information, Warning, Error };

    QString text;
    QString caption;
    Icon icon = Icon::Information;

    bool isEmpty() const { return text.isEmpty(); }
};
