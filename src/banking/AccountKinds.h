#pragma once

#include <QStringList>

// The account kinds of the list "Rodzaj konta", by their stored value.
namespace AccountKinds {

// Kinds with an individual number of their own: 0, 1 and 2.
constexpr int individualKinds = 3;
constexpr int postgraduate = 1; // "Studia podyplomowe", the usual kind
constexpr int euro = 2;         // "Wpłaty w Euro"
constexpr int frydekMistek = 3;
constexpr int praga = 4;

const QStringList &labels();

} // namespace AccountKinds
