/*
 * Recomputes one student's balance and interest and writes them to the student row. Each recompute
 * clears and refills the member vectors of charges, payments and free periods from statements
 * prepared once in the constructor. It then reads the student's settings, hands spans over those
 * vectors to BalanceReplay, and saves the figures. Every read finishes its query before returning
 * or failing, so the next statement can run on the same connection. A read or replay failure
 * propagates to the caller; a save failure is only logged.
 */
#include "accounts/BalanceEngine.h"

#include "core/Database.h"
#include "core/HolidayCalendar.h"

namespace {

// The statement reading the rows of one kind of the student `:ids`.
QString rowsOfStudent(const BalanceRows::Kind &kind)
{
    // For charges this gives "select o.DataWymagalnosci, o.Kwota from obciazenia o where
    // o.IDStudenta = :ids and isnull(o.idtranszy, 0) = 0 and ... order by o.DataWymagalnosci,
    // o.IDObciazenia".
    QString sql = QStringLiteral("select %1 from %2 where %3 = :ids").arg(kind.columns, kind.table, kind.student);
    // freePeriods has neither a condition nor an order, so its statement ends after ":ids".
    if (!kind.condition.isEmpty())
        sql += QStringLiteral(" and ") + kind.condition;
    if (!kind.order.isEmpty())
        sql += QStringLiteral(" order by ") + kind.order;
    return sql;
}

// Runs `query` for the student `:ids` and hands it to `take` at each row. A
// row that cannot be taken releases the rest of the result before its
// failure goes on, so that the connection is free for the next statement.
template<typename Take>
void readRows(SqlQuery &query, int studentId, Take take)
{
    query.bind(QStringLiteral("ids"), studentId).execute();
    try {
        while (query.next())
            take();
    } catch (...) {
        query.finish();
        throw;
    }
}

} // namespace

BalanceEngine::BalanceEngine(Database &database)
    : BalanceEngine(database, InterestRateTable::load(database), HolidayCalendar::instance())
{
}

BalanceEngine::BalanceEngine(Database &database, InterestRateTable rates, HolidayCalendar &calendar)
    : m_rows(calendar)
    , m_replay(std::move(rates))
    , m_errorLog(database)
    , m_chargeQuery(database.prepare(rowsOfStudent(BalanceRows::charges)))
    , m_paymentQuery(database.prepare(rowsOfStudent(BalanceRows::payments)))
    , m_freePeriodQuery(database.prepare(rowsOfStudent(BalanceRows::freePeriods)))
    , m_studentQuery(database.prepare(QStringLiteral("select od, ileu from studenci where ID = :ids")))
    , m_saveQuery(database.prepare(QStringLiteral(
          "update studenci set Saldo = :saldo, odsetki = :odsetki, DataSalda = :dataSalda where ID = :ids")))
{
}

BalanceEngine::Result BalanceEngine::recompute(int studentId)
{
    return recompute(studentId, QDateTime::currentDateTime());
}

BalanceEngine::Result BalanceEngine::recompute(int studentId, const QDateTime &now)
{
    // interestPaid starts at zero and is summed by loadPayments, so the account must exist before
    // the payments are read.
    BalanceReplay::Account account;
    loadCharges(studentId);
    loadPayments(studentId, account.interestPaid);
    loadFreePeriods(studentId);
    account.settings = loadSettings(studentId);
    // The spans point into the member vectors, which must stay unchanged until run returns; the
    // next recompute clears them.
    account.charges = m_charges;
    account.payments = m_payments;
    account.freePeriods = m_freePeriods;
    // Only the date of `now` decides the last replayed day; its time is kept only in dataSalda.
    const BalanceReplay::Figures figures = m_replay.run(account, now.date().toJulianDay());

    Result result;
    result.saldo = figures.saldo;
    result.odsetki = figures.odsetki;
    result.dataSalda = now;
    // The figures are returned even when saving fails; only `saved` tells the caller whether the
    // row was updated.
    result.saved = save(studentId, result);
    return result;
}

void BalanceEngine::loadCharges(int studentId)
{
    m_charges.clear();
    readRows(m_chargeQuery, studentId,
             [&] { m_charges.push_back(m_rows.charge(m_chargeQuery, 0, studentId)); });
}

void BalanceEngine::loadPayments(int studentId, Money &interestPaid)
{
    m_payments.clear();
    readRows(m_paymentQuery, studentId, [&] {
        // Interest payments yield nothing here; the reader only adds their amounts to
        // interestPaid.
        if (const auto payment = BalanceRows::payment(m_paymentQuery, 0, studentId, interestPaid))
            m_payments.push_back(*payment);
    });
}

void BalanceEngine::loadFreePeriods(int studentId)
{
    m_freePeriods.clear();
    readRows(m_freePeriodQuery, studentId, [&] {
        if (const auto period = BalanceRows::freePeriod(m_freePeriodQuery, 0))
            m_freePeriods.push_back(*period);
    });
}

BalanceReplay::Settings BalanceEngine::loadSettings(int studentId)
{
    BalanceReplay::Settings settings;
    m_studentQuery.bind(QStringLiteral("ids"), studentId).execute();
    // Without a student row the defaults stay: interest is charged and nothing is written off.
    if (m_studentQuery.next())
        settings = BalanceRows::settings(m_studentQuery, 0);
    // Only the first row is read, so the rest of the result is released here.
    m_studentQuery.finish();
    return settings;
}

bool BalanceEngine::save(int studentId, const Result &result)
{
    try {
        // Unlike the batch update, this one has no status filter, so inactive students are written
        // too.
        m_saveQuery.bind(QStringLiteral("saldo"), result.saldo)
            .bind(QStringLiteral("odsetki"), result.odsetki)
            .bind(QStringLiteral("dataSalda"), result.dataSalda)
            .bind(QStringLiteral("ids"), studentId)
            .execute();
        return true;
    } catch (const std::exception &failure) {
        // Only std::exception is caught; any other exception type still leaves this method.
        m_errorLog.SaveErrorLog(QStringLiteral("Zapis salda studenta %1: %2")
                                    .arg(studentId)
                                    .arg(QString::fromStdString(failure.what())),
                                QStringLiteral("Saldo"));
        return false;
    }
}
