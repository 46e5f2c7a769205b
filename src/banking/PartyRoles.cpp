/*
 * Maps a stored role index to its title. titleOf reads the value as trimmed text, so "1" or " 1 "
 * selects "Odbiorca", while text that is not a number falls back.
 */
#include "banking/PartyRoles.h"

namespace PartyRoles {

const QStringList &titles()
{
    static const QStringList roles{QStringLiteral("Płatnik"), QStringLiteral("Odbiorca"), QStringLiteral("Nabywca")};
    return roles;
}

QString titleOf(const QVariant &stored, const QString &fallback)
{
    bool isNumber = false;
    const int index = stored.toString().trimmed().toInt(&isNumber);
    return isNumber ? titles().value(index, fallback) : fallback;
}

} // namespace PartyRoles
