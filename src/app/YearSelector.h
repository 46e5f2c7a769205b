#pragma once

#include <QStringList>

class QComboBox;

// The items of the program's year selectors: the fixed years "2005" to
// "2015", then 2019 to the year after the current one.
namespace YearSelector {

QStringList items(int currentYear);

// Fills a selector and selects the current year (without a handler of its
// own yet, the caller runs that once itself).
void fill(QComboBox &selector, int currentYear);

} // namespace YearSelector
