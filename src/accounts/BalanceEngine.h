#pragma once

#include "accounts/BalanceReplay.h"
#include "accounts/BalanceRows.h"
#include "accounts/InterestRateTable.h"
#include "core/ErrorLog.h"
#include "core/Money.h"
#include "core/SqlQuery.h"

#include <QDateTime>

#include <vector>

class Database;
class HolidayCalendar;

// Recomputes one student's balance `saldo` and late-payment interest
// `odsetki` (BalanceReplay) from the student's own rows and stores them with
// the time `DataSalda`: the recompute of an account that is shown or changed.
// The batch run over the register reads many students at once instead
// (BatchBalanceRun).
//
// One engine serves several students: the rate table is read when it is made,
// the statements are prepared once and reused. Make a new engine when the
// rate table or the holidays may have changed.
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
    void loadCharges(int studentId);
    // Adds the interest payments to `interestPaid`.
    void loadPayments(int studentId, Money &interestPaid);
    void loadFreePeriods(int studentId);
    BalanceReplay::Settings loadSettings(int studentId);
    bool save(int studentId, const Result &result);

    BalanceRows m_rows;
    BalanceReplay m_replay;
    ErrorLog m_errorLog;
    SqlQuery m_chargeQuery;
    SqlQuery m_paymentQuery;
    SqlQuery m_freePeriodQuery;
    SqlQuery m_studentQuery;
    SqlQuery m_saveQuery;

    std::vector<BalanceReplay::Charge> m_charges;
    std::vector<BalanceReplay::Payment> m_payments;
    std::vector<BalanceReplay::Period> m_freePeriods;
};
