#pragma once

#include "accounts/InterestFreePeriods.h"

class PeriodDialog;
class QWidget;

// "Dodaj..." and "Zmień..." of the interest-free periods on the account tab
// "Odsetki": the shared period dialog asks for the days, then its prompt is
// set back to the one for printing charges.
class InterestFreePeriodCommands
{
public:
    // True when a period was added.
    static bool add(PeriodDialog &dialog, InterestFreePeriods &periods, int studentId);
    // True when the row was changed.
    static bool change(PeriodDialog &dialog, InterestFreePeriods &periods, const InterestFreePeriods::Row &row);
};
