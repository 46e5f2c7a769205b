#include "banking/PartyRoles.h"

namespace PartyRoles {

const QStringList &titles()
{
    static const QStringList roles{QStringLiteral("Płatnik"), QStringLiteral("Odbiorca"), QStringLiteral("Nabywca")};
    return roles;
}

} // namespace PartyRoles
