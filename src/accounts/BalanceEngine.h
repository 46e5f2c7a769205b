#pragma once

#include "accounts/InterestRateTable.h"
#include "accounts/WorkingDays.h"
#include "core/ErrorLog.h"
#include "core/Money.h"
#include "core/SqlQuery.h"

#include <QDateTime>
#include <QList>

class Database;
class HolidayCalendar;

// Recomputes a student's balance `saldo` and late-payment interest `odsetki`
// by replaying the account day by day from its first due date (or first
// payment) up to today, and stores them with the time `DataSalda`.
//
// One engine serves a whole run: the rate table is read when it is made, the
// statements are prepared once and reused for every student. Make a new
// engine when the rate table or the holidays may have changed.
//
// Charges and payments are taken in query order by forward-only cursors; a
// row whose day has already passed when its cursor reaches it (a payment
// booked out of the order of its payment date, a charge of 2007/2008 whose
// interest date the five-day shift moved past the next charge's) is applied
// on the day it is reached, so that it never drops out of the balance.
class BalanceEngine
{
public:
    struct Result
    {
        Money saldo;
        Money odsetki;
        QDateTime dataSalda;
        bool saved = false; // false when the save failed (written to errorLog)
    };

    // Reads the rate table of the database.
    explicit BalanceEngine(Database &database);
    BalanceEngine(Database &database, InterestRateTable rates, HolidayCalendar &calendar);

    // The user errorLog rows are written for.
    void setUserName(const QString &userName) { m_errorLog.setUserName(userName); }

    // Replays the student's account up to now and saves the result on the
    // student row. Throws DatabaseError or BalanceError when the account cannot
    // be read or replayed; the stored values then stay as they were. A failure
    // while saving goes to errorLog and leaves `saved` false.
    Result recompute(int studentId);
    Result recompute(int studentId, const QDateTime &now);

private:
    struct Charge
    {
        qint64 balanceDay;  // next working day on or after the due date
        qint64 interestDay; // the same after the 2007/2008 shift
        Money amount;
    };
    struct Payment
    {
        qint64 paidDay;
        Money amount;
    };
    struct Period
    {
        qint64 from;
        qint64 to;
    };
    struct StudentSettings
    {
        bool interestCharged = true;
        Money writtenOff;
    };

    void loadCharges(int studentId);
    // The earliest booking date of the first payment, or 0 without one.
    qint64 loadPayments(int studentId);
    void loadFreePeriods(int studentId);
    Money interestPaid(int studentId);
    StudentSettings loadSettings(int studentId);
    qint64 interestDayOf(qint64 dueDay);
    bool isInterestFree(qint64 day) const;
    Money dayInterest(qint64 day, Money overdue);
    bool save(int studentId, const Result &result);

    InterestRateTable m_rates;
    WorkingDays m_workingDays;
    ErrorLog m_errorLog;
    SqlQuery m_chargeQuery;
    SqlQuery m_paymentQuery;
    SqlQuery m_interestPaymentQuery;
    SqlQuery m_freePeriodQuery;
    SqlQuery m_studentQuery;
    SqlQuery m_saveQuery;

    QList<Charge> m_charges;
    QList<Payment> m_payments;
    QList<Period> m_freePeriods;

    // The last rate-table day interest, reused while overdue and rate stay the same.
    Money m_lastOverdue;
    double m_lastPercent = 0.0;
    Money m_lastDayInterest;
};
