#include "accounts/BalanceEngine.h"

#include "accounts/BalanceError.h"
#include "core/Database.h"
#include "core/HolidayCalendar.h"

#include <algorithm>

namespace {

const qint64 rateTableFrom = QDate(2021, 10, 1).toJulianDay();
const qint64 shiftFrom = QDate(2007, 10, 1).toJulianDay();
const qint64 shiftTo = QDate(2008, 2, 16).toJulianDay();
constexpr int shiftDays = 5;

} // namespace

BalanceEngine::BalanceEngine(Database &database)
    : BalanceEngine(database, InterestRateTable::load(database), HolidayCalendar::instance())
{
}

BalanceEngine::BalanceEngine(Database &database, InterestRateTable rates, HolidayCalendar &calendar)
    : m_rates(std::move(rates))
    , m_workingDays(calendar)
    , m_errorLog(database)
    , m_chargeQuery(database.prepare(QStringLiteral(
          "select DataWymagalnosci, Kwota from obciazenia "
          "where IDStudenta = :ids and (idtranszy is null or idtranszy = 0) "
          "and isnull(ZaCo, '') not like '%Odsetki%' and isnull(ZaCo, '') not like '%*%' "
          "order by DataWymagalnosci, IDObciazenia")))
    , m_paymentQuery(database.prepare(QStringLiteral(
          "select Data, DataZaplaty, Kwota from wplaty "
          "where IDStudenta = :ids and (idtranszy is null or idtranszy = 0) "
          "and isnull(ZaCo, '') not like '%Odsetki%' "
          "order by Data, ZaCo, IDW")))
    , m_interestPaymentQuery(database.prepare(QStringLiteral(
          "select w.Kwota from wplaty w "
          "where w.IDStudenta = :ids and (w.idtranszy is null or w.idtranszy = 0) "
          "and w.ZaCo like '%Odsetki%' "
          "and not exists (select 1 from faktury f where f.IDWplaty = w.IDW and f.status = 'NK')")))
    , m_freePeriodQuery(database.prepare(QStringLiteral("select od, [do] from nieodsetki where id = :ids")))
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
    loadCharges(studentId);
    const qint64 firstBooked = loadPayments(studentId);
    loadFreePeriods(studentId);
    const StudentSettings settings = loadSettings(studentId);
    const Money paidInterest = interestPaid(studentId);

    const qint64 today = now.date().toJulianDay();
    qint64 start = m_charges.isEmpty() ? today : m_charges.first().balanceDay;
    if (firstBooked != 0 && firstBooked < start)
        start = firstBooked;

    Money balance;
    Money overdue;
    Money interest;
    const qsizetype chargeCount = m_charges.size();
    const qsizetype paymentCount = m_payments.size();
    qsizetype balanceCursor = 0;
    qsizetype interestCursor = 0;
    qsizetype paymentCursor = 0;
    for (qint64 day = start; day <= today; ++day) {
        while (balanceCursor < chargeCount && m_charges[balanceCursor].balanceDay <= day)
            balance -= m_charges[balanceCursor++].amount;
        while (interestCursor < chargeCount && m_charges[interestCursor].interestDay <= day)
            overdue -= m_charges[interestCursor++].amount;
        while (paymentCursor < paymentCount && m_payments[paymentCursor].paidDay <= day) {
            balance += m_payments[paymentCursor].amount;
            overdue += m_payments[paymentCursor].amount;
            ++paymentCursor;
        }
        if (overdue.isNegative()) {
            if (!isInterestFree(day))
                interest += dayInterest(day, overdue);
            continue;
        }
        // Nothing accrues until the next row is due: go straight to its day.
        qint64 next = today + 1;
        if (balanceCursor < chargeCount)
            next = std::min(next, m_charges[balanceCursor].balanceDay);
        if (interestCursor < chargeCount)
            next = std::min(next, m_charges[interestCursor].interestDay);
        if (paymentCursor < paymentCount)
            next = std::min(next, m_payments[paymentCursor].paidDay);
        day = std::max(day, next - 1);
    }

    if (!settings.interestCharged)
        interest = Money();
    interest -= paidInterest;

    Result result;
    result.saldo = balance;
    result.odsetki = (interest - settings.writtenOff).roundedToCentsByThousandths();
    result.dataSalda = now;
    result.saved = save(studentId, result);
    return result;
}

void BalanceEngine::loadCharges(int studentId)
{
    m_charges.clear();
    m_chargeQuery.bind(QStringLiteral("ids"), studentId).execute();
    while (m_chargeQuery.next()) {
        const QDate due = m_chargeQuery.date(0);
        if (!due.isValid()) {
            m_chargeQuery.finish();
            throw BalanceError(QStringLiteral("Obciążenie studenta %1 nie ma terminu płatności.").arg(studentId));
        }
        const qint64 dueDay = due.toJulianDay();
        m_charges.append({m_workingDays.onOrAfter(dueDay), interestDayOf(dueDay), m_chargeQuery.money(1)});
    }
}

qint64 BalanceEngine::loadPayments(int studentId)
{
    m_payments.clear();
    qint64 firstBooked = 0;
    m_paymentQuery.bind(QStringLiteral("ids"), studentId).execute();
    while (m_paymentQuery.next()) {
        const QDate paid = m_paymentQuery.date(1);
        if (!paid.isValid()) {
            m_paymentQuery.finish();
            throw BalanceError(QStringLiteral("Wpłata studenta %1 nie ma daty zapłaty.").arg(studentId));
        }
        if (m_payments.isEmpty()) {
            const QDate booked = m_paymentQuery.date(0);
            firstBooked = booked.isValid() ? booked.toJulianDay() : 0;
        }
        m_payments.append({paid.toJulianDay(), m_paymentQuery.money(2)});
    }
    return firstBooked;
}

void BalanceEngine::loadFreePeriods(int studentId)
{
    m_freePeriods.clear();
    m_freePeriodQuery.bind(QStringLiteral("ids"), studentId).execute();
    while (m_freePeriodQuery.next()) {
        const QDate from = m_freePeriodQuery.date(0);
        const QDate to = m_freePeriodQuery.date(1);
        if (from.isValid() && to.isValid())
            m_freePeriods.append({from.toJulianDay(), to.toJulianDay()});
    }
}

Money BalanceEngine::interestPaid(int studentId)
{
    Money paid;
    m_interestPaymentQuery.bind(QStringLiteral("ids"), studentId).execute();
    while (m_interestPaymentQuery.next())
        paid += m_interestPaymentQuery.money(0);
    return paid;
}

BalanceEngine::StudentSettings BalanceEngine::loadSettings(int studentId)
{
    StudentSettings settings;
    m_studentQuery.bind(QStringLiteral("ids"), studentId).execute();
    if (m_studentQuery.next()) {
        settings.interestCharged = m_studentQuery.isNull(0) || m_studentQuery.toBool(0);
        const Money writtenOff = m_studentQuery.money(1);
        if (writtenOff > Money())
            settings.writtenOff = writtenOff;
    }
    m_studentQuery.finish();
    return settings;
}

qint64 BalanceEngine::interestDayOf(qint64 dueDay)
{
    if (shiftFrom <= dueDay && dueDay <= shiftTo)
        dueDay += shiftDays;
    return m_workingDays.onOrAfter(dueDay);
}

bool BalanceEngine::isInterestFree(qint64 day) const
{
    return std::any_of(m_freePeriods.cbegin(), m_freePeriods.cend(),
                       [day](const Period &period) { return period.from <= day && day <= period.to; });
}

Money BalanceEngine::dayInterest(qint64 day, Money overdue)
{
    if (day < rateTableFrom)
        return overdue.multipliedByRatio(-2, 1000);
    const double percent = m_rates.percentOn(day);
    if (percent <= 0.0)
        return {};
    if (overdue != m_lastOverdue || percent != m_lastPercent) {
        m_lastOverdue = overdue;
        m_lastPercent = percent;
        m_lastDayInterest = -Money::fromDouble(percent / 100.0 * overdue.toDouble() / 365.0);
    }
    return m_lastDayInterest;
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
