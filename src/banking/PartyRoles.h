#pragma once

#include <QStringList>

// The roles a payment's payer and recipient are named by on its document
// (`tytulPlatnik`, `tytulOdbiorca`), by their stored index.
namespace PartyRoles {

enum Role { Platnik = 0, Odbiorca = 1, Nabywca = 2 };

// "Płatnik", "Odbiorca", "Nabywca".
const QStringList &titles();

} // namespace PartyRoles
