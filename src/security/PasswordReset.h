#pragma once

#include "security/TNewSecurity.h"
#include "security/UserMessage.h"

#include <QString>

#include <functional>
#include <optional>

// Resetting a forgotten password with a code sent by SMS: the code goes to
// the phone of the account, the right code lets the user choose a new
// password at once. Whether a login exists or may be reset is never shown.
class PasswordReset
{
public:
    // Delivers the message to the phone number.
    using CodeSender = std::function<void(const QString &phone, const QString &message)>;

    enum class CodeCheck {
        Wrong,     // "Podałeś błędny kod"; the user may try again
        StartOver, // too many wrong codes: back to the login step
        Accepted,  // the new password may be chosen
    };

    static constexpr int codeTries = 3;

    PasswordReset(TNewSecurity::ConnectionOpener opener, CodeSender sender);
    ~PasswordReset();

    // Sends a fresh code when exactly one account has the login and it may
    // be reset; otherwise nothing happens.
    void sendCode(const QString &login);
    CodeCheck checkCode(const QString &typed);
    // After an accepted code: stores the new password with a fresh expiry,
    // unlocks the account and clears its failed attempts. The message tells
    // what is wrong with the password (error icon) or that the account has
    // been reset (information icon).
    UserMessage setNewPassword(const QString &newPassword, const QString &repeated);
    // False again when the account vanished meanwhile: the reset starts over.
    bool codeAccepted() const { return m_codeAccepted; }
    bool passwordStored() const { return m_passwordStored; }

    // A code drawn uniformly from 1001 to 9998 by the system's secure generator.
    static int drawCode();
    static UserMessage wrongCodeMessage();

private:
    void forget();

    TNewSecurity::ConnectionOpener m_opener;
    CodeSender m_sender;
    std::unique_ptr<Database> m_database;
    std::optional<int> m_idusera;
    std::optional<int> m_code;
    int m_wrongCodes = 0;
    bool m_codeAccepted = false;
    bool m_passwordStored = false;
};
