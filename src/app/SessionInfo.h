#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

// What the main window needs to know about the logged-in user.
struct SessionInfo
{
    // Display name (the security object's NazwaUsera).
    QString userName;
    // When the password expires (DataWaznosci); invalid when it never does.
    QDateTime passwordExpiry;
    // The previous login (LastLogin); invalid when there was none.
    QDateTime lastLogin;
    // Whether the user holds a permission of the given name.
    std::function<bool(const QString &)> permit;
};
