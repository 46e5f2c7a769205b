/*
 * Lists the waiting-room rows and turns one of them into a student's payment. Every read goes
 * through the shared column list and readRows, so each query yields Row values field by field.
 * assign runs inside one transaction: it reads the row, the student and the charges and throws
 * PaymentRefused on the first failed check, all before its first write. It then adds the payment
 * under the row's reserved number, marks each charge paid, deletes the row and commits. The
 * history entry and the balance recomputation come only after the commit. remove deletes a single
 * row by id.
 */
#include "banking/WaitingRoom.h"

#include "accounts/AccountHistory.h"
#include "accounts/BalanceEngine.h"
#include "accounts/PaymentEntry.h"
#include "catalogue/TObciazenia.h"
#include "catalogue/TWplaty.h"
#include "core/CurrencyFormat.h"
#include "core/Database.h"
#include "core/DatabaseError.h"
#include "core/ErrorLog.h"
#include "core/PolishDates.h"
#include "core/SqlQuery.h"
#include "invoicing/DocumentNumberTaken.h"
#include "invoicing/DocumentNumbering.h"

#include <QStringList>

namespace {

// Used both when the row cannot be read at the start of assign and when the final delete removes
// no row.
const QString goneText = QStringLiteral("Tej wpłaty nie ma już w poczekalni.");
// Columns 0–5 line up with readRows' indexes and Row's fields. Callers append a where or order
// clause, which is why the text ends in a space.
const QString rowColumns = QStringLiteral("select id, kwota, data, txt1, txt2, numer from poczekalnia ");

// Reads the executed query to its end; a query with no rows gives an empty list.
QList<WaitingRoom::Row> readRows(SqlQuery &query)
{
    QList<WaitingRoom::Row> rows;
    while (query.next())
        rows.append({query.toInt(0), query.money(1), query.date(2), query.text(3), query.text(4), query.toInt(5)});
    return rows;
}

// An empty text means the check passed. Any other text is thrown like the other refusals.
void refuseWith(const QString &refusal)
{
    if (!refusal.isEmpty())
        throw PaymentRefused(refusal);
}

} // namespace

WaitingRoom::WaitingRoom(Database &database, QString userName)
    : m_database(database)
    , m_userName(std::move(userName))
{
}

QList<WaitingRoom::Row> WaitingRoom::rows()
{
    // Sorts by date, then by reserved number; id breaks the remaining ties so the order is stable.
    SqlQuery query = m_database.prepare(rowColumns + QStringLiteral("order by data, numer, id"));
    query.execute();
    return readRows(query);
}

QList<WaitingRoom::Row> WaitingRoom::rowsOf(const QDate &date)
{
    // The half-open range from the day up to the next day also catches rows whose date carries a
    // time of day.
    SqlQuery query =
        m_database.prepare(rowColumns + QStringLiteral("where data >= :od and data < :do order by numer, id"));
    query.bind(QStringLiteral("od"), date).bind(QStringLiteral("do"), date.addDays(1)).execute();
    return readRows(query);
}

QString WaitingRoom::reportTitle(const QDate &date)
{
    // The day is padded to two digits (5 becomes "05") and the month name comes in the genitive.
    return QStringLiteral("Raport poczekania %1 %2 %3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(PolishDates::monthNameGenitive(date.month()))
        .arg(date.year());
}

int WaitingRoom::assign(int rowId, int studentId, const QList<int> &chargeIds)
{
    // Every read and write up to the commit below belongs to this transaction.
    Transaction transaction(m_database);
    SqlQuery rowQuery = m_database.prepare(rowColumns + QStringLiteral("where id= :id"));
    rowQuery.bind(QStringLiteral("id"), rowId).execute();
    const QList<Row> found = readRows(rowQuery);
    if (found.isEmpty())
        throw PaymentRefused(goneText);
    const Row row = found.first();

    // closedMonthRefusal returns text, empty when the month of the row's date is still open.
    refuseWith(DocumentNumbering(m_database, m_userName).closedMonthRefusal(row.date));
    SqlQuery student = m_database.prepare(QStringLiteral("select rozliczone, lcid from studenci where ID= :s"));
    student.bind(QStringLiteral("s"), studentId).execute();
    if (!student.next())
        throw PaymentRefused(QStringLiteral("Nie ma takiego studenta."));
    const bool settled = student.toBool(0);
    // A null or non-positive lcid falls back to defaultCurrencyLcid.
    const int currency = student.isNull(1) || student.toInt(1) <= 0 ? defaultCurrencyLcid : student.toInt(1);
    student.finish();
    if (settled)
        throw PaymentRefused(QStringLiteral("Konto rozliczone"));
    if (chargeIds.isEmpty())
        throw PaymentRefused(QStringLiteral("Brak obciążeń do opłacenia"));

    // Prepared once and bound again for each charge id.
    SqlQuery chargeQuery = m_database.prepare(
        QStringLiteral("select IDStudenta, ZaCo, Kwota, Zaplacone from obciazenia where IDObciazenia= :c"));
    QStringList titles;
    Money sum;
    for (int id : chargeIds) {
        chargeQuery.bind(QStringLiteral("c"), id).execute();
        // A missing charge and a charge belonging to another student get the same refusal.
        if (!chargeQuery.next() || chargeQuery.toInt(0) != studentId)
            throw PaymentRefused(QStringLiteral("Obciążenie nr %1 nie należy do tego studenta.").arg(id));
        const QString title = chargeQuery.text(1);
        sum += chargeQuery.money(2);
        const bool paid = chargeQuery.toBool(3);
        chargeQuery.finish();
        if (paid)
            throw PaymentRefused(QStringLiteral("Obciążenie „%1” jest już opłacone.").arg(title));
        titles.append(title);
    }
    // Money must match exactly. For example, charges of 300 and 200 against a row of 500 pass,
    // while 300 alone is refused.
    if (sum != row.amount)
        throw PaymentRefused(QStringLiteral("Suma wybranych obciążeń (%1 zł) musi być równa wpłacie z wyciągu (%2 zł).")
                                 .arg(sum.toPolishString(), row.amount.toPolishString()));

    TObciazenia obciazenia(m_database);
    TWplaty wplaty(m_database, obciazenia, m_userName);
    int paymentId = 0;
    try {
        // The payment is dated at the start of the row's day and carries the row's reserved
        // number.
        paymentId = wplaty.DodajWTransakcji(studentId, row.number, row.date.startOfDay(), QStringLiteral("Przelew"),
                                            PaymentEntry::titleOf(titles), currency, 0, row.amount, false, 0, {});
    } catch (const DocumentNumberTaken &) {
        throw PaymentRefused(
            QStringLiteral("Numer %1 zarezerwowany dla tej wpłaty ma już inna faktura.").arg(row.number));
    }
    for (int id : chargeIds) {
        // Oplac returning false means the charge was paid after the check above read it.
        if (!obciazenia.Oplac(id, paymentId, studentId))
            throw PaymentRefused(QStringLiteral("Obciążenie nr %1 zostało w tym czasie opłacone.").arg(id));
    }
    // The delete must hit exactly one row; zero means the row left the waiting room during the
    // assignment.
    if (m_database.execute(QStringLiteral("delete from poczekalnia where id= :id"), {{QStringLiteral("id"), rowId}}) != 1)
        throw PaymentRefused(goneText);
    transaction.commit();

    // As "Dodaj..." of the account page: the event after the commit, then the balance.
    AccountHistory(m_database, m_userName).DodajHis(QStringLiteral("Dodanie wpłaty"), studentId);
    // The payment stands; a balance that cannot be recomputed is logged.
    try {
        // Runs after the commit, so a failure here cannot undo the payment.
        BalanceEngine engine(m_database);
        engine.setUserName(m_userName);
        engine.recompute(studentId);
    } catch (const std::exception &failure) {
        // A DatabaseError contributes the server's text; any other exception contributes its
        // what().
        const auto *databaseError = dynamic_cast<const DatabaseError *>(&failure);
        ErrorLog log(m_database);
        log.setUserName(m_userName);
        log.SaveErrorLog(QStringLiteral("Saldo studenta %1 po przypisaniu wpłaty z poczekalni: ").arg(studentId)
                             + (databaseError ? databaseError->serverText() : QString::fromUtf8(failure.what())),
                         QStringLiteral("WaitingRoom"));
    }
    // The id is returned even when the balance recomputation failed and was only logged.
    return paymentId;
}

void WaitingRoom::remove(int rowId)
{
    m_database.execute(QStringLiteral("delete from poczekalnia where id= :id"), {{QStringLiteral("id"), rowId}});
}
