#include "accounts/BalanceEngine.h"

#include "core/Database.h"
#include "core/HolidayCalendar.h"

namespace {

// The statement reading the rows of one kind of the student `:ids`.
QString rowsOfStudent(const BalanceRows::Kind &kind)
{
    QString sql = QStringLiteral("select %1 from %2 where %3 = :ids").arg(kind.columns, kind.table, kind.student);
    if (!kind.condition.isEmpty())
        sql += QStringLiteral(" and ") + kind.condition;
    if (!kind.order.isEmpty())
        sql += QStringLiteral(" order by ") + kind.order;
    return sql;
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
    BalanceReplay::Account account;
    loadCharges(studentId);
    loadPayments(studentId, account.interestPaid);
    loadFreePeriods(studentId);
    account.settings = loadSettings(studentId);
    account.charges = m_charges;
    account.payments = m_payments;
    account.freePeriods = m_freePeriods;
    const BalanceReplay::Figures figures = m_replay.run(account, now.date().toJulianDay());

    Result result;
    result.saldo = figures.saldo;
    result.odsetki = figures.odsetki;
    result.dataSalda = now;
    result.saved = save(studentId, result);
    return result;
}

void BalanceEngine::loadCharges(int studentId)
{
    m_charges.clear();
    m_chargeQuery.bind(QStringLiteral("ids"), studentId).execute();
    try {
        while (m_chargeQuery.next())
            m_charges.push_back(m_rows.charge(m_chargeQuery, 0, studentId));
    } catch (...) {
        m_chargeQuery.finish();
        throw;
    }
}

void BalanceEngine::loadPayments(int studentId, Money &interestPaid)
{
    m_payments.clear();
    m_paymentQuery.bind(QStringLiteral("ids"), studentId).execute();
    try {
        while (m_paymentQuery.next()) {
            if (const auto payment = BalanceRows::payment(m_paymentQuery, 0, studentId, interestPaid))
                m_payments.push_back(*payment);
        }
    } catch (...) {
        m_paymentQuery.finish();
        throw;
    }
}

void BalanceEngine::loadFreePeriods(int studentId)
{
    m_freePeriods.clear();
    m_freePeriodQuery.bind(QStringLiteral("ids"), studentId).execute();
    while (m_freePeriodQuery.next()) {
        if (const auto period = BalanceRows::freePeriod(m_freePeriodQuery, 0))
            m_freePeriods.push_back(*period);
    }
}

BalanceReplay::Settings BalanceEngine::loadSettings(int studentId)
{
    BalanceReplay::Settings settings;
    m_studentQuery.bind(QStringLiteral("ids"), studentId).execute();
    if (m_studentQuery.next())
        settings = BalanceRows::settings(m_studentQuery, 0);
    m_studentQuery.finish();
    return settings;
}

bool BalanceEngine::save(int studentId, const Result &result)
{
    try {
        m_saveQuery.bind(QStringLiteral("saldo"), result.saldo)
            .bind(QStringLiteral("odsetki"), result.odsetki)
            .bind(QStringLiteral("dataSalda"), result.dataSalda)
            .bind(QStringLiteral("ids"), studentId)
            .execute();
        return true;
    } catch (const std::exception &failure) {
        m_errorLog.SaveErrorLog(QStringLiteral("Zapis salda studenta %1: %2")
                                    .arg(studentId)
                                    .arg(QString::fromStdString(failure.what())),
                                QStringLiteral("Saldo"));
        return false;
    }
}
