#pragma once

#include <QStringList>

class Database;

// Checks that fee-account data hangs together: every payment has its
// document, document numbers are unique per kind and year, settled charges
// point at an existing payment of the same student, and each payment's amount
// is the sum of the charges it settles. An empty list means consistent.
namespace DemoConsistencyCheck {

QStringList problems(Database &database);

} // namespace DemoConsistencyCheck
