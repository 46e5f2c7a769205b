/*
 * Adds, removes and changes a student's payments in `wplaty`, and links them to the charges in
 * `obciazenia` they settle. Refusals are thrown as PaymentRefused with a text for the user. add,
 * change and relink do their checks and writes inside a Transaction committed only at the end, so
 * a refusal thrown midway leaves nothing committed. In add and relink the order is: account and
 * month checks, then each charge checked one by one, then the payment written and each charge
 * marked paid through TObciazenia. History and the balance recompute come after the commit.
 */
#include "accounts/PaymentEntry.h"

#include "accounts/AccountHistory.h"
#include "accounts/BalanceEngine.h"
#include "catalogue/TObciazenia.h"
#include "catalogue/TWplaty.h"
#include "charging/ManualCharge.h"
#include "core/CurrencyFormat.h"
#include "core/Database.h"
#include "core/DatabaseError.h"
#include "core/SqlQuery.h"
#include "invoicing/DocumentNumbering.h"
#include "invoicing/PaymentDocuments.h"

#include <stdexcept>

namespace {

const QString settledAccount = QStringLiteral("Konto rozliczone");
const QString noCharges = QStringLiteral("Brak obciążeń do opłacenia");
const QString notThisStudentsPayment = QStringLiteral("Wpłata nie należy do tego studenta.");

QString alreadyPaid(const QString &chargeTitle)
{
    return QStringLiteral("Obciążenie „%1” jest już opłacone.").arg(chargeTitle);
}

// A charge chosen to be settled by a payment.
struct ChosenCharge
{
    int id = 0;
    QString title;
    Money amount;
    int currency = defaultCurrencyLcid;
    int trancheId = 0;
};

// The currency a payment takes from a charge: the Polish złoty without one.
int currencyOf(const QVariant &lcid)
{
    // A NULL, zero or negative lcid gives defaultCurrencyLcid.
    return lcid.isNull() || lcid.toInt() <= 0 ? defaultCurrencyLcid : lcid.toInt();
}

void refuseWith(const QString &refusal)
{
    // An empty text means no refusal, so a check that returns a text can be passed straight in.
    if (!refusal.isEmpty())
        throw PaymentRefused(refusal);
}

void refuseSettledAccount(Database &database, int studentId)
{
    // An account marked `rozliczone` refuses new payments and relinks alike.
    if (SqlValue::toBool(database.scalar(QStringLiteral("select rozliczone from studenci where ID= :s"),
                                         {{QStringLiteral("s"), studentId}})))
        throw PaymentRefused(settledAccount);
}

// The student's unpaid charges with these ids, in their order; refused when
// there are none or one is another student's or paid already.
QList<ChosenCharge> payableCharges(Database &database, int studentId, const QList<int> &chargeIds)
{
    // An empty list is refused before any query runs.
    if (chargeIds.isEmpty())
        throw PaymentRefused(noCharges);
    SqlQuery query = database.prepare(QStringLiteral(
        "select IDStudenta, ZaCo, Kwota, lcid, idtranszy, Zaplacone from obciazenia where IDObciazenia= :c"));
    QList<ChosenCharge> charges;
    // The ids are checked in the given order, and the first bad one decides the refusal: with ids
    // 7 and 9, where 7 is paid, the refusal names 7's title before 9 is read.
    for (int id : chargeIds) {
        query.bind(QStringLiteral("c"), id).execute();
        // A missing row and another student's row get the same refusal text.
        if (!query.next() || query.toInt(0) != studentId)
            throw PaymentRefused(QStringLiteral("Obciążenie nr %1 nie należy do tego studenta.").arg(id));
        // The charge is built before the paid check, so the refusal can name its title.
        const ChosenCharge charge{id, query.text(1), query.money(2), currencyOf(query.value(3)), query.toInt(4)};
        const bool paid = query.toBool(5);
        query.finish();
        if (paid)
            throw PaymentRefused(alreadyPaid(charge.title));
        charges.append(charge);
    }
    return charges;
}

// Settles each charge by the payment; refused when another workstation paid one meanwhile.
void settle(TObciazenia &obciazenia, int paymentId, int studentId, const QList<ChosenCharge> &charges)
{
    for (const ChosenCharge &charge : charges) {
        // A false from Oplac is refused as already paid, and since the throw comes before the
        // commit, the payment row written earlier is never committed.
        if (!obciazenia.Oplac(charge.id, paymentId, studentId))
            throw PaymentRefused(alreadyPaid(charge.title));
    }
}

// Frees a charge settled by the payment; a charge of another payment is left alone.
void unlink(Database &database, TObciazenia &obciazenia, int paymentId, int chargeId)
{
    // paymentId 0 or less returns at once; 0 marks every unpaid charge, so matching on it would
    // catch charges of no payment.
    if (paymentId <= 0)
        return;
    // Matching on idw as well means a charge settled by another payment gives NULL and is left
    // alone.
    const QVariant student =
        database.scalar(QStringLiteral("select IDStudenta from obciazenia where IDObciazenia= :c and idw= :w"),
                        {{QStringLiteral("c"), chargeId}, {QStringLiteral("w"), paymentId}});
    if (!student.isNull())
        obciazenia.UstawObciazenie(chargeId, 0, 0, student.toInt());
}

// The payment date of the student's payment; refused when it is not the student's.
QDate paymentDateOf(Database &database, int paymentId, int studentId)
{
    SqlQuery query = database.prepare(QStringLiteral("select IDStudenta, DataZaplaty from wplaty where IDW= :w"));
    query.bind(QStringLiteral("w"), paymentId).execute();
    // A missing payment and another student's payment get the same refusal.
    if (!query.next() || query.toInt(0) != studentId)
        throw PaymentRefused(notThisStudentsPayment);
    const QDate paid = query.date(1);
    query.finish();
    return paid;
}

void recomputeBalance(Database &database, const QString &userName, int studentId)
{
    BalanceEngine engine(database);
    engine.setUserName(userName);
    engine.recompute(studentId);
}

} // namespace

PaymentEntry::PaymentEntry(Database &database, QString userName)
    : m_database(database)
    , m_userName(std::move(userName))
{
}

QString PaymentEntry::titleOf(const QStringList &chargeTitles)
{
    // Titles are joined with "; " before cleanTitle: "Czesne" and "Odsetki" become "Czesne;
    // Odsetki".
    return ManualCharge::cleanTitle(chargeTitles.join(QStringLiteral("; ")));
}

bool PaymentEntry::hasCharges(int studentId)
{
    // Counts paid and unpaid charges alike.
    return m_database
               .scalar(QStringLiteral("select count(*) from obciazenia where IDStudenta = :s"),
                       {{QStringLiteral("s"), studentId}})
               .toInt()
        > 0;
}

PaymentEntry::Selection PaymentEntry::selection(const QList<int> &chargeIds)
{
    SqlQuery query = m_database.prepare(QStringLiteral("select Kwota, lcid from obciazenia where IDObciazenia= :c"));
    Selection selected;
    // Ids without a row add nothing. The currency ends up as that of the last charge found, and
    // stays at its default when none is found.
    for (int id : chargeIds) {
        query.bind(QStringLiteral("c"), id).execute();
        if (query.next()) {
            selected.sum += query.money(0);
            selected.currency = currencyOf(query.value(1));
        }
        query.finish();
    }
    return selected;
}

QString PaymentEntry::closedMonthRefusal(const QDate &date)
{
    return DocumentNumbering(m_database, m_userName).closedMonthRefusal(date);
}

int PaymentEntry::add(const NewPayment &payment)
{
    // A correction is refused with std::invalid_argument before the transaction begins, not with
    // PaymentRefused.
    if (DocumentKinds::isCorrection(payment.kind))
        throw std::invalid_argument("a payment is created with an invoice, a note or a credit note");
    Transaction transaction(m_database);
    // The checks run before anything is written: the closed month of the payment date, the settled
    // account, then each charge.
    refuseWith(closedMonthRefusal(payment.date));
    refuseSettledAccount(m_database, payment.studentId);
    const QList<ChosenCharge> charges = payableCharges(m_database, payment.studentId, payment.chargeIds);

    QStringList titles;
    Money sum;
    int trancheId = 0;
    // The payment amount is the sum of all chosen charges. The tranche is that of the last charge
    // that has one: tranches 0, 4, 0 give 4.
    for (const ChosenCharge &charge : charges) {
        titles.append(charge.title);
        sum += charge.amount;
        if (charge.trancheId > 0)
            trancheId = charge.trancheId;
    }
    TObciazenia obciazenia(m_database);
    TWplaty wplaty(m_database, obciazenia, m_userName);
    // charges is never empty here, because payableCharges refuses an empty list. The payment takes
    // the last charge's currency and the start of the payment day as its time.
    const int paymentId = wplaty.DodajWTransakcji(payment.studentId, payment.number, payment.date.startOfDay(),
                                                  payment.method, titleOf(titles), charges.last().currency, trancheId,
                                                  sum, payment.withTerm, payment.termDays,
                                                  DocumentKinds::status(payment.kind));
    // Settling has to follow the insert, since each charge is linked to the new paymentId.
    settle(obciazenia, paymentId, payment.studentId, charges);
    transaction.commit();

    // The event history is written after the commit: it swallows its own
    // failures, and a failed statement inside the transaction could end the
    // transaction on the server while the payment's writes went on.
    if (payment.kind == DocumentKind::Invoice)
        AccountHistory(m_database, m_userName).DodajHis(QStringLiteral("Dodanie wpłaty"), payment.studentId);
    recomputeBalance(m_database, m_userName, payment.studentId);
    return paymentId;
}

void PaymentEntry::remove(int paymentId, int studentId, bool supervisor)
{
    // The ownership check applies to supervisors too; only the closed-month check is skipped for
    // them.
    const QDate paid = paymentDateOf(m_database, paymentId, studentId);
    if (!supervisor)
        refuseWith(closedMonthRefusal(paid));
    TObciazenia obciazenia(m_database);
    // NotFound gets the same refusal as another student's payment, and Failed becomes a
    // DatabaseError.
    switch (TWplaty(m_database, obciazenia, m_userName).Usun(paymentId, studentId)) {
    case TWplaty::Removal::Removed:
        break;
    case TWplaty::Removal::NotFound:
        throw PaymentRefused(notThisStudentsPayment);
    case TWplaty::Removal::Failed:
        throw DatabaseError(QStringLiteral("Nie udało się usunąć wpłaty (opis błędu w dzienniku błędów)."));
    }
    // History and the recompute run only after a Removed outcome, since the other two outcomes
    // throw.
    AccountHistory(m_database, m_userName).DodajHis(QStringLiteral("Usunięcie wpłaty"), studentId);
    recomputeBalance(m_database, m_userName, studentId);
}

PaymentEntry::Change PaymentEntry::current(int paymentId, DocumentKind *kind)
{
    SqlQuery payment = m_database.prepare(
        QStringLiteral("select Kwota, ZaCo, DataZaplaty, DataWystawieniaFaktury, zterminem, termin, Sposob, idtranszy "
                       "from wplaty where IDW= :w"));
    payment.bind(QStringLiteral("w"), paymentId).execute();
    if (!payment.next())
        throw PaymentRefused(QStringLiteral("Nie ma takiej wpłaty."));
    Change shown;
    shown.amount = payment.money(0);
    shown.title = payment.text(1);
    shown.paymentDate = payment.date(2);
    shown.issueDate = payment.date(3);
    shown.withTerm = payment.toBool(4);
    // termDays is 0 when the payment has no term, whatever `termin` holds.
    shown.termDays = shown.withTerm ? payment.toInt(5) : 0;
    shown.method = payment.text(6);
    shown.trancheId = payment.toInt(7);
    payment.finish();

    const std::optional<PaymentDocuments::Document> document = PaymentDocuments(m_database).ownDocument(paymentId);
    // kind may be null; without an own document it is reported as Invoice.
    if (kind)
        *kind = document ? document->kind : DocumentKind::Invoice;
    // Without an own document, the document fields of the result keep their defaults.
    if (!document)
        return shown;
    SqlQuery row = m_database.prepare(QStringLiteral(
        "select numer, data, KontoDruk, podstawa, datawyplaty, spos, uwagik from faktury where IDFaktury= :f"));
    row.bind(QStringLiteral("f"), document->idFaktury).execute();
    if (row.next()) {
        shown.number = row.toInt(0);
        shown.documentDate = row.date(1);
        shown.bankAccount = row.text(2);
        shown.basis = row.text(3);
        shown.payoutDate = row.date(4);
        shown.form = row.text(5);
        shown.remarks = row.text(6);
    }
    row.finish();
    return shown;
}

void PaymentEntry::change(int paymentId, int studentId, const Change &change, bool supervisor)
{
    Transaction transaction(m_database);
    // Both the stored and the new payment date are checked, so without supervisor rights a payment
    // can neither leave nor enter a closed month.
    const QDate paid = paymentDateOf(m_database, paymentId, studentId);
    if (!supervisor) {
        refuseWith(closedMonthRefusal(paid));
        refuseWith(closedMonthRefusal(change.paymentDate));
    }
    const std::optional<PaymentDocuments::Document> document = PaymentDocuments(m_database).ownDocument(paymentId);
    // A number moved to another year's sequence is checked as well as a changed one.
    if (document && (change.number != document->number || change.paymentDate.year() != paid.year()))
        refuseWith(DocumentNumbering(m_database, m_userName)
                       .check(document->kind, change.number, change.paymentDate, studentId,
                              DocumentNumbering::MonthCheck::Student,
                              supervisor ? DocumentNumbering::Mode::Supervisor : DocumentNumbering::Mode::Normal));

    // The title is cut to TWplaty::titleLength, and the same cut text goes to the payment and to
    // its document.
    const QString title = change.title.left(TWplaty::titleLength);
    // datazaplaty and data both take the new payment date, and termin is written as 0 when there
    // is no term.
    m_database.execute(
        QStringLiteral("update wplaty set kwota= :kwota, zaco= :zaco, datazaplaty= :data, data= :data, "
                       "DataWystawieniaFaktury= :wyst, zterminem= :zt, termin= :termin, sposob= :sposob, "
                       "idtranszy= :tr where IDW= :w"),
        {{QStringLiteral("kwota"), QVariant::fromValue(change.amount)},
         {QStringLiteral("zaco"), title},
         {QStringLiteral("data"), change.paymentDate},
         {QStringLiteral("wyst"), change.issueDate},
         {QStringLiteral("zt"), change.withTerm},
         {QStringLiteral("termin"), change.withTerm ? change.termDays : 0},
         {QStringLiteral("sposob"), change.method},
         {QStringLiteral("tr"), change.trancheId},
         {QStringLiteral("w"), paymentId}});
    // Charges this payment settled follow its new tranche; zaplacone=1 limits the update to
    // settled rows.
    m_database.execute(QStringLiteral("update obciazenia set idtranszy= :tr where idw= :w and zaplacone=1"),
                       {{QStringLiteral("tr"), change.trancheId}, {QStringLiteral("w"), paymentId}});
    if (document)
        m_database.execute(QStringLiteral("update faktury set numer= :nr, data= :data, KontoDruk= :konto, "
                                          "podstawa= :podstawa, datawyplaty= :wyplata, spos= :spos, "
                                          "uwagik= :uwagi, tytulem= :tyt where IDFaktury= :f"),
                           {{QStringLiteral("nr"), change.number},
                            {QStringLiteral("data"), change.documentDate},
                            {QStringLiteral("konto"), change.bankAccount},
                            {QStringLiteral("podstawa"), change.basis},
                            {QStringLiteral("wyplata"), change.payoutDate},
                            {QStringLiteral("spos"), change.form},
                            {QStringLiteral("uwagi"), change.remarks},
                            {QStringLiteral("tyt"), title},
                            {QStringLiteral("f"), document->idFaktury}});
    transaction.commit();

    // Unlike add, every change writes a history event, after the commit.
    AccountHistory(m_database, m_userName).DodajHis(QStringLiteral("Modyfikacja faktury/noty"), studentId);
    recomputeBalance(m_database, m_userName, studentId);
}

QList<PaymentEntry::SettledCharge> PaymentEntry::chargesOf(int paymentId)
{
    if (paymentId <= 0)
        return {}; // 0 stands for "no payment" on every unpaid charge
    SqlQuery query = m_database.prepare(QStringLiteral(
        "select IDObciazenia, ZaCo, Kwota, lcid, DataWymagalnosci from obciazenia where idw= :w order by IDObciazenia"));
    query.bind(QStringLiteral("w"), paymentId).execute();
    QList<SettledCharge> charges;
    // currencyOf gives the default currency to charges without an lcid.
    while (query.next())
        charges.append({query.toInt(0), query.text(1), query.money(2), currencyOf(query.value(3)), query.date(4)});
    return charges;
}

void PaymentEntry::unlinkCharge(int paymentId, int chargeId)
{
    TObciazenia obciazenia(m_database);
    unlink(m_database, obciazenia, paymentId, chargeId);
}

void PaymentEntry::relink(int paymentId, int studentId, int replaced, const QList<int> &chargeIds)
{
    Transaction transaction(m_database);
    // Called only for its ownership refusal; the returned date is not used.
    paymentDateOf(m_database, paymentId, studentId);
    refuseSettledAccount(m_database, studentId);
    const QList<ChosenCharge> charges = payableCharges(m_database, studentId, chargeIds);
    TObciazenia obciazenia(m_database);
    // The replaced charge is freed before the new ones are settled; a replaced value of 0 or less
    // frees nothing.
    if (replaced > 0)
        unlink(m_database, obciazenia, paymentId, replaced);
    settle(obciazenia, paymentId, studentId, charges);

    QString title;
    // Each title is followed by a space, so "Czesne" and "Odsetki" give "Czesne Odsetki ", which
    // is then cut to titleLength.
    for (const ChosenCharge &charge : charges)
        title += charge.title + u' ';
    m_database.execute(QStringLiteral("update wplaty set zaco= :t where IDW= :w"),
                       {{QStringLiteral("t"), title.left(TWplaty::titleLength)}, {QStringLiteral("w"), paymentId}});
    // The document's title is updated too when the payment has its own document.
    if (const auto document = PaymentDocuments(m_database).ownDocument(paymentId))
        m_database.execute(QStringLiteral("update faktury set tytulem= :t where IDFaktury= :f"),
                           {{QStringLiteral("t"), title.left(TWplaty::titleLength)},
                            {QStringLiteral("f"), document->idFaktury}});
    transaction.commit();
    // The title decides whether the payment counts against the interest.
    recomputeBalance(m_database, m_userName, studentId);
}
