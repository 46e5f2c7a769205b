/*
 * Moves a student's unpaid tuition charges to a new day of their month: apply loads all the
 * student's charges, then rewrites the due date of each qualifying one through movedDate, in one
 * transaction with the history entry, and finally recomputes the balance.
 */
#include "charging/PaymentDayChange.h"

#include "accounts/AccountHistory.h"
#include "accounts/BalanceEngine.h"
#include "core/Database.h"
#include "core/SqlQuery.h"

namespace {
struct Charge
{
    int id = 0;
    QString zaco;
    QDate dueDate;
    bool zaplacone = false;
};
} // namespace

QDate PaymentDayChange::movedDate(const QDate &dueDate, int day)
{
    const QDate first(dueDate.year(), dueDate.month(), 1);
    // Clamping to the month's length keeps the date valid: day 31 in a 30-day month gives the
    // 30th, and day 20 moves a charge due on the 5th to the 20th.
    return QDate(dueDate.year(), dueDate.month(), qMin(day, first.daysInMonth()));
}

PaymentDayChange::PaymentDayChange(Database &database, QString userName)
    : m_database(database)
    , m_userName(std::move(userName))
{
}

void PaymentDayChange::apply(int studentId, int day, const Progress &progress)
{
    QList<Charge> charges;
    SqlQuery query = m_database.prepare(
        QStringLiteral("select IDObciazenia, ZaCo, DataWymagalnosci, Zaplacone from obciazenia "
                       "where IDStudenta = :s order by DataWymagalnosci, IDObciazenia"));
    query.bind(QStringLiteral("s"), studentId).execute();
    while (query.next())
        charges.append({query.toInt(0), query.text(1), query.date(2), query.toBool(3)});

    // Every loaded charge counts towards the progress, including the ones left unchanged.
    const int total = int(charges.size());
    Transaction transaction(m_database);
    AccountHistory(m_database, m_userName).Historia(studentId, QStringLiteral("Zmiania terminu płatności"));
    progress(0, total);
    int done = 0;
    for (const Charge &charge : std::as_const(charges)) {
        // Paid charges, charges without a valid due date and titles lacking "Czesne" with that
        // capital letter are skipped, so "czesne za marzec" stays as it is.
        if (!charge.zaplacone && charge.dueDate.isValid() && charge.zaco.contains(u"Czesne", Qt::CaseSensitive)) {
            m_database.execute(
                QStringLiteral("update obciazenia set DataWymagalnosci = :data where IDObciazenia = :id"),
                {{QStringLiteral("data"), movedDate(charge.dueDate, day)}, {QStringLiteral("id"), charge.id}});
        }
        progress(++done, total);
    }
    transaction.commit();

    BalanceEngine engine(m_database);
    engine.setUserName(m_userName);
    engine.recompute(studentId);
}
