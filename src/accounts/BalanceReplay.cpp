/*
 * Replays an account by walking Julian days from the first charge or booked payment up to today.
 * Three forward-only cursors apply charges and payments whose day has come. Days with negative
 * overdue are visited one by one to accrue interest; other days are skipped up to the next row's
 * day. dayInterest applies a fixed ratio before the rate-table start day, otherwise the table's
 * percent, and caches its last result across calls and accounts.
 */
#include "accounts/BalanceReplay.h"

#include <QDate>

#include <algorithm>

namespace {

// Days before this one use the fixed ratio in dayInterest, not the rate table.
const qint64 rateTableFrom = QDate(2021, 10, 1).toJulianDay();

bool isInterestFree(std::span<const BalanceReplay::Period> periods, qint64 day)
{
    // Both ends of a period are inclusive.
    return std::any_of(periods.begin(), periods.end(),
                       [day](const BalanceReplay::Period &period) { return period.from <= day && day <= period.to; });
}

} // namespace

BalanceReplay::BalanceReplay(InterestRateTable rates)
    : m_rates(std::move(rates))
{
}

BalanceReplay::Figures BalanceReplay::run(const Account &account, qint64 today)
{
    const std::span<const Charge> charges = account.charges;
    const std::span<const Payment> payments = account.payments;
    // Only the front payment is checked because payments come in booking order; a bookedDay of 0
    // means no booking date. With no charges and no payments only today is replayed.
    qint64 start = charges.empty() ? today : charges.front().balanceDay;
    if (!payments.empty() && payments.front().bookedDay != 0 && payments.front().bookedDay < start)
        start = payments.front().bookedDay;

    Money balance;
    Money overdue;
    Money interest;
    size_t balanceCursor = 0;
    size_t interestCursor = 0;
    size_t paymentCursor = 0;
    for (qint64 day = start; day <= today; ++day) {
        while (balanceCursor < charges.size() && charges[balanceCursor].balanceDay <= day)
            balance -= charges[balanceCursor++].amount;
        while (interestCursor < charges.size() && charges[interestCursor].interestDay <= day)
            overdue -= charges[interestCursor++].amount;
        while (paymentCursor < payments.size() && payments[paymentCursor].paidDay <= day) {
            balance += payments[paymentCursor].amount;
            overdue += payments[paymentCursor].amount;
            ++paymentCursor;
        }
        // While overdue is negative every day is visited on its own and accrues, unless it lies in
        // a free period.
        if (overdue.isNegative()) {
            if (!isInterestFree(account.freePeriods, day))
                interest += dayInterest(day, overdue);
            continue;
        }
        // Nothing accrues until the next row is due: go straight to its day.
        qint64 next = today + 1;
        if (balanceCursor < charges.size())
            next = std::min(next, charges[balanceCursor].balanceDay);
        if (interestCursor < charges.size())
            next = std::min(next, charges[interestCursor].interestDay);
        if (paymentCursor < payments.size())
            next = std::min(next, payments[paymentCursor].paidDay);
        // Example: on day 100 with the next charge due on day 130, day becomes 129 and ++day lands
        // on 130. The max keeps day from moving back when a row's day has already passed.
        day = std::max(day, next - 1);
    }

    // With interest not charged, the paid interest and the write-off are still subtracted.
    if (!account.settings.interestCharged)
        interest = Money();
    interest -= account.interestPaid;
    return {balance, (interest - account.settings.writtenOff).roundedToCentsByThousandths()};
}

Money BalanceReplay::dayInterest(qint64 day, Money overdue)
{
    // Example: an overdue of -500.00 gives 1.00 of interest a day.
    if (day < rateTableFrom)
        return overdue.multipliedByRatio(-2, 1000);
    const double percent = m_rates.percentOn(day);
    if (percent <= 0.0)
        return {};
    // The first call always computes because m_lastPercent starts at 0 and percent here is above
    // 0.
    if (overdue != m_lastOverdue || percent != m_lastPercent) {
        m_lastOverdue = overdue;
        m_lastPercent = percent;
        // Example: at 10 percent an overdue of -365.00 gives -(0.1 × -365 / 365) = 0.10 a day.
        m_lastDayInterest = -Money::fromDouble(percent / 100.0 * overdue.toDouble() / 365.0);
    }
    return m_lastDayInterest;
}
