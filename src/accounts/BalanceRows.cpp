/*
 * Turns database rows into the replay's charges, payments, free periods and settings. The Kind
 * constants give the SQL pieces both the single recompute and the batch run use, and the readers
 * take a row's columns in the order those pieces select them. Dates become Julian days; a charge's
 * balance day is moved to a working day, and its interest day is also pushed by a fixed shift
 * inside one window. charge is a member because it needs the working days; the other readers are
 * static.
 */
#include "accounts/BalanceRows.h"

#include "accounts/BalanceError.h"
#include "core/SqlQuery.h"

namespace {

// Due days in this inclusive window get their interest day five days later, before the working-day
// move.
const qint64 shiftFrom = QDate(2007, 10, 1).toJulianDay();
const qint64 shiftTo = QDate(2008, 2, 16).toJulianDay();
constexpr int shiftDays = 5;

// These values must match the case expression in the payments columns.
enum PaymentKind { BalancePayment = 0, InterestPayment = 1, CancelledInterestPayment = 2 };

} // namespace

// "isnull(idtranszy, 0) = 0" rather than an "or" of both: the embedded engine would
// otherwise walk the index of idtranszy over the whole table instead of the student's rows.
const BalanceRows::Kind BalanceRows::charges = {
    QStringLiteral("obciazenia o"), QStringLiteral("o.IDStudenta"), QStringLiteral("o.DataWymagalnosci, o.Kwota"),
    QStringLiteral("isnull(o.idtranszy, 0) = 0 "
                   "and isnull(o.ZaCo, '') not like '%Odsetki%' and isnull(o.ZaCo, '') not like '%*%'"),
    QStringLiteral("o.DataWymagalnosci, o.IDObciazenia")};
// The kind of a payment is decided in the statement so that the interest
// payments come with the others: 0 a payment of the balance, 1 an interest
// payment, 2 an interest payment with an "NK" document.
const BalanceRows::Kind BalanceRows::payments = {
    QStringLiteral("wplaty w"), QStringLiteral("w.IDStudenta"),
    QStringLiteral("w.Data, w.DataZaplaty, w.Kwota, "
                   "case when isnull(w.ZaCo, '') not like '%Odsetki%' then 0 "
                   "when exists (select 1 from faktury f where f.IDWplaty = w.IDW and f.status = 'NK') then 2 "
                   "else 1 end"),
    QStringLiteral("isnull(w.idtranszy, 0) = 0"), QStringLiteral("w.Data, w.ZaCo, w.IDW")};
// Free periods name the student by n.id and need neither a condition nor an order.
const BalanceRows::Kind BalanceRows::freePeriods = {QStringLiteral("nieodsetki n"), QStringLiteral("n.id"),
                                                    QStringLiteral("n.od, n.[do]"), QString(), QString()};

BalanceRows::BalanceRows(HolidayCalendar &calendar)
    : m_workingDays(calendar)
{
}

BalanceReplay::Charge BalanceRows::charge(const SqlQuery &row, int column, int studentId)
{
    // Columns follow charges.columns: the due date at `column`, the amount at `column + 1`.
    const QDate due = row.date(column);
    if (!due.isValid())
        throw BalanceError(QStringLiteral("Obciążenie studenta %1 nie ma terminu płatności.").arg(studentId));
    const qint64 dueDay = due.toJulianDay();
    return {m_workingDays.onOrAfter(dueDay), interestDayOf(dueDay), row.money(column + 1)};
}

std::optional<BalanceReplay::Payment> BalanceRows::payment(const SqlQuery &row, int column, int studentId,
                                                           Money &interestPaid)
{
    // Columns follow payments.columns: booking date, payment date, amount, then the kind computed
    // by the statement.
    switch (row.toInt(column + 3)) {
    case InterestPayment:
        // An interest payment's amount counts even when its dates are missing, because they are
        // never checked.
        interestPaid += row.money(column + 2);
        return std::nullopt;
    case CancelledInterestPayment:
        return std::nullopt;
    default:
        break;
    }
    const QDate paid = row.date(column + 1);
    if (!paid.isValid())
        throw BalanceError(QStringLiteral("Wpłata studenta %1 nie ma daty zapłaty.").arg(studentId));
    const QDate booked = row.date(column);
    // A missing booking date becomes 0, which the replay ignores when choosing its first day.
    return BalanceReplay::Payment{booked.isValid() ? booked.toJulianDay() : 0, paid.toJulianDay(),
                                  row.money(column + 2)};
}

std::optional<BalanceReplay::Period> BalanceRows::freePeriod(const SqlQuery &row, int column)
{
    const QDate from = row.date(column);
    const QDate to = row.date(column + 1);
    // An incomplete period is dropped silently, unlike a charge or payment without its date, which
    // throws.
    if (!from.isValid() || !to.isValid())
        return std::nullopt;
    return BalanceReplay::Period{from.toJulianDay(), to.toJulianDay()};
}

BalanceReplay::Settings BalanceRows::settings(const SqlQuery &row, int column)
{
    BalanceReplay::Settings settings;
    // A null `od` counts as interest charged.
    settings.interestCharged = row.isNull(column) || row.toBool(column);
    const Money writtenOff = row.money(column + 1);
    // Zero or negative amounts leave writtenOff at zero.
    if (writtenOff > Money())
        settings.writtenOff = writtenOff;
    return settings;
}

qint64 BalanceRows::interestDayOf(qint64 dueDay)
{
    // Example: a due day inside the window has its interest day on the first working day on or
    // after due + 5; outside it, the interest day equals the balance day.
    if (shiftFrom <= dueDay && dueDay <= shiftTo)
        dueDay += shiftDays;
    return m_workingDays.onOrAfter(dueDay);
}
