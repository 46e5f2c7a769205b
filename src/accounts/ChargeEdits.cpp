/*
 * Edits a student's unpaid rows in `obciazenia`: splitting, changing the amount, deleting, copying
 * and pasting, and turning accrued interest into a charge. Each edit of a single charge first
 * reads it through unpaidCharge, which matches id, student and the unpaid flag together, so a paid
 * charge or another student's charge ends the edit before anything is written. Writes run inside a
 * Transaction that is committed only at the end, so an early return leaves nothing committed.
 * Where a recompute follows, BalanceEngine runs after the commit and so reads the committed rows.
 */
#include "accounts/ChargeEdits.h"

#include "accounts/AccountHistory.h"
#include "accounts/BalanceEngine.h"
#include "core/Database.h"
#include "core/SqlQuery.h"

#include <QVariant>

namespace {

// remove appends the title and amount text to removedEntry; removeAllUnpaid writes it without
// them.
const QString removedEntry = QStringLiteral("Usunięto obciążenie");
const QString addedEntry = QStringLiteral("Dodano obciążenie");

// A charge row as it is read and written again; the columns a split carries over.
struct StoredCharge
{
    QString title;
    Money amount;
    QVariant lcid;
    QDate due;
    // Kept as QVariant so that a NULL tranche, demand or invoice title read here goes back to
    // insertCharge still NULL.
    QVariant trancheId;
    QVariant demandId;
    QVariant invoiceTitle;
};

QVariant dateOrNull(const QDate &date)
{
    // An invalid date becomes a null QVariant, so the due column is written as NULL.
    return date.isValid() ? QVariant(date) : QVariant();
}

// An unpaid charge of the student; none for a paid one, another student's or a missing one.
std::optional<StoredCharge> unpaidCharge(Database &database, int chargeId, int studentId)
{
    // isnull(Zaplacone, 0) = 0 counts a NULL flag as unpaid.
    SqlQuery query = database.prepare(QStringLiteral(
        "select ZaCo, Kwota, lcid, DataWymagalnosci, idtranszy, idwez, TytulFaktura from obciazenia "
        "where IDObciazenia = :o and IDStudenta = :s and isnull(Zaplacone, 0) = 0"));
    query.bind(QStringLiteral("o"), chargeId).bind(QStringLiteral("s"), studentId).execute();
    if (!query.next())
        return std::nullopt;
    StoredCharge charge{query.text(0),  query.money(1), query.value(2), query.date(3),
                        query.value(4), query.value(5), query.value(6)};
    // The row is already copied into the struct, so the query is finished before the caller runs
    // its own statements.
    query.finish();
    return charge;
}

// Appends the charge, unpaid; its new id.
int insertCharge(Database &database, int studentId, const StoredCharge &charge, bool fallsDue)
{
    // Zaplacone is fixed at 0, so an inserted charge always starts unpaid whatever the source row
    // held; `Dodano` takes the caller's fallsDue answer.
    return int(database.insertReturningId(
        QStringLiteral("insert into obciazenia (IDStudenta, ZaCo, Kwota, lcid, DataWymagalnosci, Dodano, Zaplacone, "
                       "idtranszy, idwez, TytulFaktura) values (:s, :zaco, :kwota, :lcid, :due, :dodano, 0, :tranche, "
                       ":demand, :invoiceTitle)"),
        {{QStringLiteral("s"), studentId},
         {QStringLiteral("zaco"), charge.title},
         {QStringLiteral("kwota"), QVariant::fromValue(charge.amount)},
         {QStringLiteral("lcid"), charge.lcid},
         {QStringLiteral("due"), dateOrNull(charge.due)},
         {QStringLiteral("dodano"), fallsDue},
         {QStringLiteral("tranche"), charge.trancheId},
         {QStringLiteral("demand"), charge.demandId},
         {QStringLiteral("invoiceTitle"), charge.invoiceTitle}}));
}

// Whether a charge written on `today` counts as due (`Dodano`); one without a due date does.
bool fallsDue(const QDate &due, const QDate &today)
{
    // For example, a due date of the 20th with today the 12th gives false, and with today the 25th
    // gives true.
    return !due.isValid() || due <= today;
}

void deleteCharge(Database &database, int chargeId)
{
    database.execute(QStringLiteral("delete from obciazenia where IDObciazenia = :o"), {{QStringLiteral("o"), chargeId}});
}

} // namespace

ChargeEdits::ChargeEdits(Database &database, QString userName)
    : m_database(database)
    , m_userName(std::move(userName))
{
}

std::optional<int> ChargeEdits::split(int chargeId, int studentId, Money first, const QDate &today)
{
    Transaction transaction(m_database);
    const std::optional<StoredCharge> charge = unpaidCharge(m_database, chargeId, studentId);
    // Both bounds are strict: first equal to the amount would leave a zero rest, and first of zero
    // or less would give the rest more than the whole charge. Amount 300 and first 100: the charge
    // keeps 100 and the new one gets 200.
    if (!charge || first <= Money() || first >= charge->amount)
        return std::nullopt;
    m_database.execute(QStringLiteral("update obciazenia set Kwota = :k where IDObciazenia = :o"),
                       {{QStringLiteral("k"), QVariant::fromValue(first)}, {QStringLiteral("o"), chargeId}});
    // The rest copies every stored column, so tranche, demand and invoice title carry over and
    // only the amount differs.
    StoredCharge rest = *charge;
    rest.amount = charge->amount - first;
    // Only the new charge's `Dodano` is judged against today; the kept charge's flag is not
    // touched. No balance recompute follows, and the two amounts add up to the old one.
    const int restId = insertCharge(m_database, studentId, rest, fallsDue(rest.due, today));
    transaction.commit();
    return restId;
}

void ChargeEdits::setAmount(int chargeId, int studentId, Money amount, const QDate &today)
{
    Transaction transaction(m_database);
    const std::optional<StoredCharge> charge = unpaidCharge(m_database, chargeId, studentId);
    if (!charge)
        return;
    // `Dodano` is judged again from the stored due date, so a charge whose due date has passed
    // since it was written now counts as due.
    m_database.execute(QStringLiteral("update obciazenia set Kwota = :k, Dodano = :dodano where IDObciazenia = :o"),
                       {{QStringLiteral("k"), QVariant::fromValue(amount)},
                        {QStringLiteral("dodano"), fallsDue(charge->due, today)},
                        {QStringLiteral("o"), chargeId}});
    transaction.commit();
    recomputeBalance(studentId);
}

bool ChargeEdits::remove(int chargeId, int studentId)
{
    Transaction transaction(m_database);
    const std::optional<StoredCharge> charge = unpaidCharge(m_database, chargeId, studentId);
    if (!charge)
        return false;
    // The history line is removedEntry, a space, the title, a space and the text amountText gives
    // for the amount.
    AccountHistory(m_database, m_userName)
        .Historia(studentId, removedEntry + u' ' + charge->title + u' ' + AccountHistory::amountText(charge->amount));
    deleteCharge(m_database, chargeId);
    transaction.commit();
    recomputeBalance(studentId);
    return true;
}

int ChargeEdits::removeAllUnpaid(int studentId)
{
    Transaction transaction(m_database);
    // All ids are read into a list before any delete, ordered by due date and then id, and one
    // history line is written for each.
    SqlQuery query = m_database.prepare(QStringLiteral(
        "select IDObciazenia from obciazenia where IDStudenta = :s and isnull(Zaplacone, 0) = 0 "
        "order by DataWymagalnosci, IDObciazenia"));
    query.bind(QStringLiteral("s"), studentId).execute();
    QList<int> chargeIds;
    while (query.next())
        chargeIds << query.toInt(0);
    AccountHistory history(m_database, m_userName);
    for (const int chargeId : chargeIds) {
        history.Historia(studentId, removedEntry);
        deleteCharge(m_database, chargeId);
    }
    transaction.commit();
    // With nothing deleted, no recompute runs and 0 is returned.
    if (!chargeIds.isEmpty())
        recomputeBalance(studentId);
    return int(chargeIds.size());
}

std::optional<ChargeEdits::Remembered> ChargeEdits::remember(int chargeId, int studentId)
{
    const std::optional<StoredCharge> charge = unpaidCharge(m_database, chargeId, studentId);
    if (!charge)
        return std::nullopt;
    // A NULL currency becomes 1045, the same value Remembered defaults to; a NULL tranche reads as
    // 0 through toInt.
    return Remembered{charge->title, charge->lcid.isNull() ? 1045 : charge->lcid.toInt(), charge->amount,
                      charge->trancheId.toInt(), charge->due};
}

int ChargeEdits::paste(int studentId, const Remembered &charge, const QDate &today)
{
    Transaction transaction(m_database);
    // Demand and invoice title are passed empty, so the pasted charge carries neither; the
    // remembered currency goes into lcid.
    const int chargeId = insertCharge(m_database, studentId,
                                      {charge.title, charge.amount, charge.currency, charge.due, charge.trancheId, {}, {}},
                                      fallsDue(charge.due, today));
    AccountHistory(m_database, m_userName).Historia(studentId, addedEntry);
    transaction.commit();
    recomputeBalance(studentId);
    return chargeId;
}

int ChargeEdits::interestCharge(int studentId, const QDateTime &now)
{
    Transaction transaction(m_database);
    const Money interest = SqlValue::toMoney(m_database.scalar(
        QStringLiteral("select odsetki from studenci where ID = :s"), {{QStringLiteral("s"), studentId}}));
    // A NULL or non-positive `odsetki` returns 0 before anything is written, and the transaction
    // is never committed.
    if (interest <= Money())
        return 0;
    // The balance leaves out charges titled "Odsetki", so it is not recomputed: that would
    // bring the interest back before a payment of the charge reduces it.
    const int chargeId = insertCharge(m_database, studentId,
                                      {QStringLiteral("Odsetki"), interest, 1045, now.date(), {}, {}, {}}, true);
    // Zeroing `odsetki` in the same transaction as the insert means a second call finds no
    // interest and writes nothing.
    m_database.execute(QStringLiteral("update studenci set odsetki = 0 where ID = :s"), {{QStringLiteral("s"), studentId}});
    transaction.commit();
    return chargeId;
}

void ChargeEdits::recomputeBalance(int studentId)
{
    BalanceEngine engine(m_database);
    engine.setUserName(m_userName);
    engine.recompute(studentId);
}

int ChargeEdits::removeUnpaidInterestCharges()
{
    // Covers every student at once: there is no student filter, no transaction and no balance
    // recompute; the result is execute's count.
    return m_database.execute(
        QStringLiteral("delete from obciazenia where ZaCo = 'Odsetki' and isnull(Zaplacone, 0) = 0"));
}
