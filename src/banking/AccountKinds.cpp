/*
 * Holds the labels of the list "Rodzaj konta" in one static list built on first use, where a
 * label's position is the stored kind value, so position 1 is the usual kind.
 */
#include "banking/AccountKinds.h"

namespace AccountKinds {

const QStringList &labels()
{
    static const QStringList kinds{QStringLiteral("Studia dyplomowe"),        QStringLiteral("Studia podyplomowe"),
                                   QStringLiteral("Wpłaty w Euro"),           QStringLiteral("Konto Frydek Mistek EUR"),
                                   QStringLiteral("Konto Praga EUR"),         QStringLiteral("Konto Czechy EUR"),
                                   QStringLiteral("Konto Uzbekistan USD")};
    return kinds;
}

} // namespace AccountKinds
