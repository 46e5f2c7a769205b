#pragma once

#include <QString>

// What a new password must satisfy, wherever one is chosen.
namespace PasswordRules {

inline constexpr int minimumLength = 7;
// How long a newly chosen password stays valid.
inline constexpr qint64 validitySeconds = 672LL * 3600;

// At least seven characters, a digit 0–9 and a letter A–Z or a–z (other
// letters do not count).
bool meetsRequirements(const QString &password);

// The message for a new password typed twice, or an empty text when it may
// be stored. `previous` is the password it replaces (empty when unknown).
QString newPasswordProblem(const QString &newPassword, const QString &repeated,
                           const QString &previous);

QString wrongOldPasswordText();
QString wrongRepetitionText();
QString requirementsText();

} // namespace PasswordRules
