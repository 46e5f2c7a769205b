#pragma once

#include "accounts/InterestRateTable.h"
#include "core/Money.h"

#include <span>

// The day-by-day replay of one account: from the first due date (or first
// payment) up to today, due charges lower the balance, charges past their
// interest date lower the overdue amount, payments raise both, and interest
// accrues on each day the overdue amount is below zero outside the student's
// interest-free periods.
//
// The recompute of one student and the batch run over the whole register
// read the rows in their own ways and hand them to this one replay, so that
// they can never disagree.
//
// Charges and payments are taken in the order given by forward-only cursors;
// a row whose day has already passed when its cursor reaches it (a payment
// booked out of the order of its payment date, a charge of 2007/2008 whose
// interest date the five-day shift moved past the next charge's) is applied
// on the day it is reached, so that it never drops out of the balance.
class BalanceReplay
{
public:
    // Days are Julian day numbers.
    struct Charge
    {
        qint64 balanceDay;  // next working day on or after the due date
        qint64 interestDay; // the same after the 2007/2008 shift
        Money amount;
    };
    struct Payment
    {
        qint64 bookedDay; // 0 without a booking date
        qint64 paidDay;
        Money amount;
    };
    struct Period
    {
        qint64 from;
        qint64 to;
    };
    struct Settings
    {
        bool interestCharged = true;
        Money writtenOff; // never below zero
    };

    // One student's rows: charges in order of due date, payments in order of
    // booking date and title.
    struct Account
    {
        std::span<const Charge> charges;
        std::span<const Payment> payments;
        std::span<const Period> freePeriods;
        Settings settings;
        Money interestPaid; // the interest payments without an "NK" document
    };

    struct Figures
    {
        Money saldo;
        Money odsetki;
    };

    explicit BalanceReplay(InterestRateTable rates);

    Figures run(const Account &account, qint64 today);

private:
    Money dayInterest(qint64 day, Money overdue);

    InterestRateTable m_rates;
    // The last rate-table day interest, reused while overdue and rate stay the same.
    Money m_lastOverdue;
    double m_lastPercent = 0.0;
    Money m_lastDayInterest;
};
