#pragma once

#include "accounts/BalanceReplay.h"
#include "accounts/WorkingDays.h"

#include <QString>

#include <optional>

class HolidayCalendar;
class SqlQuery;

// Which rows of an account take part in the replay and how a row read from
// the database becomes one the replay takes. The recompute of one student and
// the batch run over the register select the same columns of the same rows,
// in the same order, and take them through these readers.
class BalanceRows
{
public:
    // The rows of one kind: the table with its alias, the column naming the
    // student, the columns the reader takes, a condition on the rows (may be
    // empty) and the order of one student's rows (may be empty).
    struct Kind
    {
        QString table;
        QString student;
        QString columns;
        QString condition;
        QString order;
    };
    // Charges without those of a scholarship tranche, interest charges and
    // charges titled with "*", by due date.
    static const Kind charges;
    // Payments without those of a scholarship tranche, by booking date and
    // title; a payment whose title names interest is an interest payment.
    static const Kind payments;
    static const Kind freePeriods;

    explicit BalanceRows(HolidayCalendar &calendar);

    // A row of `charges` whose columns start at `column`. Throws BalanceError
    // for a charge without a due date.
    BalanceReplay::Charge charge(const SqlQuery &row, int column, int studentId);
    // A row of `payments` whose columns start at `column`: a payment of the
    // balance, or nothing for an interest payment, whose amount is added to
    // `interestPaid` unless one of its documents has the status "NK". Throws
    // BalanceError for a payment of the balance without a payment date.
    static std::optional<BalanceReplay::Payment> payment(const SqlQuery &row, int column, int studentId,
                                                         Money &interestPaid);
    // A row of `freePeriods`; nothing when either end is missing.
    static std::optional<BalanceReplay::Period> freePeriod(const SqlQuery &row, int column);
    // The student's `od` and `ileu` from `column` on.
    static BalanceReplay::Settings settings(const SqlQuery &row, int column);

private:
    qint64 interestDayOf(qint64 dueDay);

    WorkingDays m_workingDays;
};
