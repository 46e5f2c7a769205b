#pragma once

#include <QStringList>
#include <QVariant>

// The roles a payment's payer and recipient are named by on its document
// (`tytulPlatnik`, `tytulOdbiorca`), by their stored index.
namespace PartyRoles {

enum Role { Platnik = 0, Odbiorca = 1, Nabywca = 2 };

// "Płatnik", "Odbiorca", "Nabywca".
const QStringList &titles();
// The title a stored index (`tytulPlatnik`, `tytulOdbiorca`) selects; NULL,
// empty, -1 or any other index outside the list select `fallback`.
QString titleOf(const QVariant &stored, const QString &fallback);

} // namespace PartyRoles
