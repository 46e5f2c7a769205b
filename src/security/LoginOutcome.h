#pragma once

#include "security/UserMessage.h"

// What a login attempt leads to, and the message to show first (may be empty).
struct LoginOutcome
{
    enum class Step {
        TryAgain,       // show the login dialog again
        Refused,        // the login ends with 0
        ChangePassword, // the password has expired: change it, then completeLogin()
        LoggedIn,       // the login ends with 1
    };

    Step step;
    UserMessage message;
};
