/*
 * Builds the rows of the payments, arrears and charges tabs from the payment and charge tables.
 * Each row holds its id, a bold title run and an amount run formatted with the row's lcid. Arrears
 * and charges read the same unpaid charges and differ only in the due-date filter. When given a
 * callback, each builder reports progress after every charge or payment it handles.
 */
#include "accounts/AccountLists.h"

#include "core/AccountDisplay.h"
#include "core/Database.h"
#include "core/SqlQuery.h"

namespace {

constexpr std::uint32_t earlyAndLateMonthsTuition = 0x00D2F4EE;
constexpr std::uint32_t otherTuition = 0x00BBE2EA;
constexpr std::uint32_t notTuition = 0x00D6F3E3;

// An empty callback is allowed, and then progress is not reported.
void report(const AccountLists::Progress &progress, int done, int total)
{
    if (progress)
        progress(done, total);
}

} // namespace

AccountLists::AccountLists(Database &database)
    : m_database(database)
{
}

std::uint32_t AccountLists::paymentBackground(const QString &title)
{
    // These are substring tests, so "Czesne za 1" also matches titles for months 10, 11 and 12.
    // Every entry gives the same background, so the order of the list does not change the result.
    static const QStringList earlyAndLate{QStringLiteral("Czesne za 1"),  QStringLiteral("Czesne za 2"),
                                          QStringLiteral("Czesne za 3"),  QStringLiteral("Czesne za 10"),
                                          QStringLiteral("Czesne za 11"), QStringLiteral("Czesne za 12")};
    for (const QString &tuition : earlyAndLate) {
        if (title.contains(tuition))
            return earlyAndLateMonthsTuition;
    }
    // Any other title containing "Czesne za ", such as "Czesne za 5", gets the second background.
    // Titles without it get the third.
    return title.contains(QStringLiteral("Czesne za ")) ? otherTuition : notTuition;
}

QList<MarkupRow> AccountLists::payments(int studentId, const Progress &progress)
{
    SqlQuery query = m_database.prepare(QStringLiteral(
        "select IDW, ZaCo, Kwota, lcid, Sposob from wplaty with (nolock) where IDStudenta = :s order by data, zaco"));
    query.bind(QStringLiteral("s"), studentId).execute();
    struct Payment
    {
        int id;
        QString title;
        Money amount;
        QVariant lcid;
        bool compensation;
    };
    // All rows are read first so that the total for the progress reports is known before the first
    // row is built.
    QList<Payment> payments;
    while (query.next())
        payments << Payment{query.toInt(0), query.text(1), query.money(2), query.value(3),
                            query.text(4) == QStringLiteral("Kompensata")};

    QList<MarkupRow> rows;
    rows.reserve(payments.size());
    for (const Payment &payment : payments) {
        MarkupRow row;
        row.id = payment.id;
        row.background = paymentBackground(payment.title);
        // The amount run starts with two blanks to set it apart from the bold title.
        row.runs << MarkupRun{payment.title, payment.compensation ? black : green, true}
                 << MarkupRun{QStringLiteral("  ") + AccountDisplay::amount(payment.amount, payment.lcid), blue, false};
        rows << row;
        report(progress, int(rows.size()), int(payments.size()));
    }
    return rows;
}

QList<AccountLists::Charge> AccountLists::unpaidCharges(int studentId)
{
    // A NULL Zaplacone counts as not paid. The id orders charges that share a due date.
    SqlQuery query = m_database.prepare(QStringLiteral(
        "select IDObciazenia, ZaCo, Kwota, lcid, DataWymagalnosci from obciazenia with (nolock) "
        "where IDStudenta = :s and isnull(Zaplacone, 0) = 0 order by DataWymagalnosci, IDObciazenia"));
    query.bind(QStringLiteral("s"), studentId).execute();
    QList<Charge> charges;
    while (query.next())
        charges << Charge{query.toInt(0), query.text(1), query.money(2), query.value(3), query.date(4)};
    return charges;
}

MarkupRow AccountLists::chargeRow(const Charge &charge)
{
    MarkupRow row;
    row.id = charge.id;
    row.runs << MarkupRun{charge.title, black, true}
             << MarkupRun{QStringLiteral("  ") + AccountDisplay::amount(charge.amount, charge.lcid), blue, false};
    return row;
}

QList<MarkupRow> AccountLists::arrears(int studentId, const QDate &today, const WorkingDay &workingDay,
                                       const Progress &progress)
{
    const QList<Charge> charges = unpaidCharges(studentId);
    QList<MarkupRow> rows;
    int done = 0;
    for (const Charge &charge : charges) {
        // A charge without a valid due date is never in arrears, but it still counts towards
        // progress. The callback first moves a due date on a day off to the next working day, and
        // that date is compared with today.
        if (charge.due.isValid() && workingDay(charge.due) <= today)
            rows << chargeRow(charge);
        // Progress counts charges looked at, not rows kept, because the total is the number of all
        // unpaid charges.
        report(progress, ++done, int(charges.size()));
    }
    return rows;
}

QList<MarkupRow> AccountLists::charges(int studentId, const Progress &progress)
{
    const QList<Charge> charges = unpaidCharges(studentId);
    QList<MarkupRow> rows;
    rows.reserve(charges.size());
    for (const Charge &charge : charges) {
        rows << chargeRow(charge);
        report(progress, int(rows.size()), int(charges.size()));
    }
    return rows;
}
