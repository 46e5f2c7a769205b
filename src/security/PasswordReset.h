#pragma once

#include "security/TNewSecurity.h"
#include "security/UserMessage.h"

#include <QString>

#include <optional>

class SmsSender;

// Resetting a forgotten password with a code sent by SMS: the code goes to
// the phone of the account, the right code lets the user choose a new
// password at once. Whether a login exists or may be reset is never shown.
class PasswordReset
{
public:
    // What asking for a code ends in. A login that gets no code (unknown,
    // barred, shared by several accounts, without a phone number) ends in
    // AwaitCode like one that got it, so the answer tells nobody which logins
    // exist. Without a gateway nobody gets a code, whatever the login.
    enum class CodeRequest {
        AwaitCode,
        NoGateway,
        GatewayRefused,
        GatewayUnreachable,
    };

    enum class CodeCheck {
        Wrong,     // "Podałeś błędny kod"; the user may try again
        StartOver, // too many wrong codes: back to the login step
        Accepted,  // the new password may be chosen
    };

    static constexpr int codeTries = 3;

    PasswordReset(TNewSecurity::ConnectionOpener opener, const SmsSender &sms);
    ~PasswordReset();

    // Sends a fresh code when exactly one account has the login, it may be
    // reset and it has a phone number. A code the gateway did not take is void.
    CodeRequest sendCode(const QString &login);
    // What the window tells the user: an error for a gateway fault, otherwise
    // where the code went (information icon).
    static UserMessage requestMessage(CodeRequest request);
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
    const SmsSender &m_sms;
    std::unique_ptr<Database> m_database;
    std::optional<int> m_idusera;
    std::optional<int> m_code;
    int m_wrongCodes = 0;
    bool m_codeAccepted = false;
    bool m_passwordStored = false;
};
