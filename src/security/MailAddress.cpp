/*
 * Builds a user's mail address from the display name, and maps Polish letters to Latin ones
 * through two strings whose positions match.
 */
#include "security/MailAddress.h"

namespace MailAddress {

QString withoutPolishLetters(const QString &text)
{
    static const QString polish = QStringLiteral("ĄąĆćĘęŁłŃńÓóŚśŹźŻż");
    // Each replacement sits at the same index as its Polish letter: Ł at index 6 maps to L.
    static const QString latin = QStringLiteral("AaCcEeLlNnOoSsZzZz");
    QString result = text;
    for (QChar &c : result) {
        const qsizetype at = polish.indexOf(c);
        if (at >= 0)
            c = latin.at(at);
    }
    return result;
}

QString build(const QString &fullName, const QString &removedFragment, const QString &domain)
{
    if (domain.isEmpty())
        return {};
    QString local = fullName;
    // Every occurrence of the fragment is removed before blanks become dots, so a double blank
    // left behind gives two dots.
    if (!removedFragment.isEmpty())
        local.remove(removedFragment);
    local.replace(QLatin1Char(' '), QLatin1Char('.'));
    return withoutPolishLetters(local) + QLatin1Char('@') + domain;
}

} // namespace MailAddress
