#pragma once

#include <QString>

// The e-mail address of a user, built from the display name: the
// installation's fragment removed, blanks turned into dots, Polish letters
// into their plain Latin letters, then "@" and the university's domain.
namespace MailAddress {

// Empty when no domain is configured.
QString build(const QString &fullName, const QString &removedFragment, const QString &domain);

// Ą→A, ą→a … ż→z; case is kept; other characters pass unchanged.
QString withoutPolishLetters(const QString &text);

} // namespace MailAddress
