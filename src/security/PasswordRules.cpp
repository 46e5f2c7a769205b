/*
 * Checks a new password against the length, digit and ASCII-letter rules and picks which of the
 * fixed messages, if any, describes its problem. newPasswordProblem tests the repetition first, so
 * a mismatch is reported even when the password is also too weak.
 */
#include "security/PasswordRules.h"

namespace PasswordRules {

bool meetsRequirements(const QString &password)
{
    bool digit = false;
    bool letter = false;
    for (const QChar c : password) {
        const char16_t u = c.unicode();
        // Each flag stays true once set. Only ASCII digits and letters count, so "ąęółść1" has
        // seven characters and a digit but still fails.
        digit = digit || (u >= u'0' && u <= u'9');
        letter = letter || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
    }
    return password.size() >= minimumLength && digit && letter;
}

QString newPasswordProblem(const QString &newPassword, const QString &repeated,
                           const QString &previous)
{
    if (newPassword != repeated)
        return wrongRepetitionText();
    // Reusing the replaced password is reported with the requirements message. An empty `previous`
    // skips that comparison.
    if (!meetsRequirements(newPassword) || (!previous.isEmpty() && newPassword == previous))
        return requirementsText();
    return {};
}

QString wrongOldPasswordText()
{
    return QStringLiteral("Twoje stare hasło jest nie prawidłowe.");
}

QString wrongRepetitionText()
{
    return QStringLiteral("Twoje nowe hasło jest błędnie powtórzone.");
}

QString requirementsText()
{
    return QStringLiteral("Twoje nowe hasło nie spełnia wymagań dotyczących hasła.");
}

} // namespace PasswordRules
