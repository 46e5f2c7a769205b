/*
 * Keeps students' pro-forma invoices in FakturaPro, with their lines in FakturaProPoz, and turns a
 * pro-forma into a real invoice and payment. Creation numbers each pro-forma within its year. Line
 * edits rewrite the stored total in the same transaction. issueInvoice matches the lines' total
 * against the student's unpaid charges, or makes charges from the lines. It then numbers an
 * invoice, records one payment, settles the charges and marks the pro-forma paid, all in one
 * transaction. Otherwise it hands charges to a payment dialog; bind links an existing payment
 * instead.
 */
#include "invoicing/ProFormaInvoices.h"

#include "accounts/AccountHeader.h"
#include "accounts/BalanceEngine.h"
#include "accounts/PaymentEntry.h"
#include "catalogue/TObciazenia.h"
#include "catalogue/TWplaty.h"
#include "core/CurrencyFormat.h"
#include "core/Database.h"
#include "core/ErrorLog.h"
#include "core/SqlQuery.h"
#include "invoicing/DocumentBuyers.h"
#include "invoicing/DocumentKind.h"
#include "invoicing/DocumentNumberText.h"
#include "invoicing/DocumentNumbering.h"
#include "invoicing/ProFormaPayers.h"

namespace {

// User texts for the refusals of existing and of the binding checks.
const QString noSuchProForma = QStringLiteral("Nie ma takiej faktury pro-forma.");
const QString otherLineCount = QStringLiteral("Ilość pozycji na fakturze jest inna, niż na pro-formie");
const QString otherValue = QStringLiteral("Ilość wartość faktury jest inna, niż wartość pro-formy");

// The column order here fixes the indices proFormaAt reads, so any column added or moved must be
// mirrored there.
const QString proFormaColumns = QStringLiteral(
    "select idfp, idstudenta, numer, numerFull, Data, Termin, Sposob, lcid, Wartosc, Zaplacona, DataZaplaty, Kto, "
    "rachunek, tytul1, Nazwa, Adres, Kod, Miasto, NIP, tytul2, oNazwa, oAdres, oKod, oMiasto, oNIP from FakturaPro ");

// Fills a ProForma from the current row of a query built on proFormaColumns. A null term becomes 7
// days, and a null, zero or negative lcid becomes defaultCurrencyLcid. The two party blocks come
// from columns 13–18 and 19–24.
ProForma proFormaAt(const SqlQuery &query)
{
    ProForma read;
    read.id = query.toInt(0);
    read.studentId = query.toInt(1);
    read.number = query.toInt(2);
    read.numberFull = query.text(3);
    read.date = query.date(4);
    read.termDays = query.isNull(5) ? 7 : query.toInt(5);
    read.method = query.text(6);
    read.lcid = query.isNull(7) || query.toInt(7) <= 0 ? defaultCurrencyLcid : query.toInt(7);
    read.value = query.money(8);
    read.paid = query.toBool(9);
    read.paidOn = query.date(10);
    read.issuer = query.text(11);
    read.account = query.text(12);
    read.first = {query.text(13), query.text(14), query.text(15), query.text(16), query.text(17), query.text(18)};
    read.second = {query.text(19), query.text(20), query.text(21), query.text(22), query.text(23), query.text(24)};
    return read;
}

// Used for the stored Wartosc and for comparisons with charges and payment amounts.
Money sumOf(const QList<ProFormaLine> &lines)
{
    Money sum;
    for (const ProFormaLine &line : lines)
        sum += line.value;
    return sum;
}

// An unpaid charge of the student, or a line about to become one (id 0).
struct Charge
{
    // Zero until the charge exists in obciazenia; issueInvoice fills it after inserting charges
    // made from lines.
    int id = 0;
    QString title;
    Money amount;
    int lcid = defaultCurrencyLcid;
};

// Reads the charges whose Zaplacone is 0 or null, earliest due date first, with the id breaking
// ties. This order decides which charges the two matching helpers take.
QList<Charge> unpaidCharges(Database &database, int studentId)
{
    SqlQuery query = database.prepare(
        QStringLiteral("select IDObciazenia, ZaCo, Kwota, lcid from obciazenia where IDStudenta= :ids and "
                       "isnull(Zaplacone,0)=0 order by DataWymagalnosci, IDObciazenia"));
    query.bind(QStringLiteral("ids"), studentId).execute();
    QList<Charge> charges;
    while (query.next())
        charges.append({query.toInt(0), query.text(1), query.money(2),
                        query.isNull(3) || query.toInt(3) <= 0 ? defaultCurrencyLcid : query.toInt(3)});
    return charges;
}

// The charges the invoice settles: all of them when they are as many as the
// lines and sum up to the value, else the first one equal to the value when
// the pro-forma has a single line. `found` tells whether a charge equal to
// the value exists at all.
QList<Charge> matchingCharges(const QList<Charge> &charges, qsizetype lineCount, Money value, bool *found)
{
    Money sum;
    for (const Charge &charge : charges)
        sum += charge.amount;
    *found = false;
    // Example: charges 100 and 200 with two lines and value 300 agree in sum and count, so both
    // are returned. Charges 100, 300 and 50 with one line and value 300 return the 300 charge,
    // with found set. With two lines, the same charges give an empty list, but found is still
    // true.
    if (!charges.isEmpty() && sum == value && charges.size() == lineCount)
        return charges;
    for (const Charge &charge : charges) {
        if (charge.amount == value) {
            *found = true;
            return lineCount == 1 ? QList<Charge>{charge} : QList<Charge>{};
        }
    }
    return {};
}

// The charges from the first on up to where their sum reaches the value; none when it never does.
QList<int> chargesSummingTo(const QList<Charge> &charges, Money value)
{
    // Example: charges 100, 200 and 50 with value 300 give the first two ids. Value 250 gives
    // none, because the running sums 100, 300 and 350 never equal it exactly.
    QList<int> taken;
    Money sum;
    for (const Charge &charge : charges) {
        sum += charge.amount;
        taken.append(charge.id);
        if (sum == value)
            return taken;
    }
    return {};
}

// Touches only the pro-forma header; lines and charges are left as they are.
void markPaid(Database &database, int proFormaId, const QDate &paidOn)
{
    database.execute(QStringLiteral("update FakturaPro set Zaplacona=1, DataZaplaty= :d where idfp= :id"),
                     {{QStringLiteral("d"), paidOn}, {QStringLiteral("id"), proFormaId}});
}

} // namespace

ProFormaInvoices::ProFormaInvoices(Database &database, QString userName)
    : m_database(database)
    , m_userName(std::move(userName))
{
}

// Newest first, by date, then by id within the same day.
QList<ProForma> ProFormaInvoices::ofStudent(int studentId)
{
    SqlQuery query =
        m_database.prepare(proFormaColumns + QStringLiteral("where idstudenta= :s order by Data desc, idfp desc"));
    query.bind(QStringLiteral("s"), studentId).execute();
    QList<ProForma> proFormas;
    while (query.next())
        proFormas.append(proFormaAt(query));
    return proFormas;
}

std::optional<ProForma> ProFormaInvoices::find(int id)
{
    SqlQuery query = m_database.prepare(proFormaColumns + QStringLiteral("where idfp= :id"));
    query.bind(QStringLiteral("id"), id).execute();
    if (!query.next())
        return std::nullopt;
    const ProForma found = proFormaAt(query);
    query.finish();
    return found;
}

QList<ProFormaLine> ProFormaInvoices::lines(int id)
{
    SqlQuery query = m_database.prepare(QStringLiteral(
        "select idfpoz, opis, ilosc, kwota, wartosc from FakturaProPoz where idfp= :id order by idfpoz"));
    query.bind(QStringLiteral("id"), id).execute();
    QList<ProFormaLine> lines;
    while (query.next())
        lines.append({query.toInt(0), query.text(1), query.toInt(2), query.money(3), query.money(4)});
    return lines;
}

// Blank or whitespace-only descriptions are skipped, but kept ones stay untrimmed; distinct works
// on the raw text.
QStringList ProFormaInvoices::descriptionsInUse()
{
    SqlQuery query = m_database.prepare(QStringLiteral("select distinct opis from FakturaProPoz order by opis"));
    query.execute();
    QStringList descriptions;
    while (query.next()) {
        if (!query.text(0).trimmed().isEmpty())
            descriptions.append(query.text(0));
    }
    return descriptions;
}

// Creates an empty pro-forma: the buyer and account come from the student, the value starts at 0,
// the term at 7 days, and the number is the year's highest plus one.
int ProFormaInvoices::create(int studentId, const QDate &today)
{
    SqlQuery student =
        m_database.prepare(QStringLiteral("select NumerAlbumu, konto, idplatnika from studenci where ID= :id"));
    student.bind(QStringLiteral("id"), studentId).execute();
    // An unknown student is refused before any transaction starts.
    if (!student.next())
        throw ProFormaRefused(QStringLiteral("Nie ma takiego studenta."));
    const QString album = student.text(0).trimmed();
    const QString account = AccountHeader::accountNumber(student.text(1));
    const int payerId = student.toInt(2);
    student.finish();
    ProFormaParty buyer = DocumentBuyers(m_database).of({studentId, payerId});
    buyer.title = QStringLiteral("Nabywca");

    // The :od and :do bounds of the year, used both for numbering and for the duplicate check
    // below.
    QVariantHash year = DocumentKinds::yearParameters(today.year());
    Transaction transaction(m_database);
    // The largest numer dated within the year, plus one; 1 when the year has none yet.
    const int number = m_database
                           .scalar(QStringLiteral("select isnull(max(numer),0)+1 from FakturaPro "
                                                  "where Data >= :od and Data < :do"),
                                   year)
                           .toInt();
    // The printed number is the sequence number, the album part and the year, as in 12/<album
    // part>/<year>; the o* party columns are not set here.
    const int id = int(m_database.insertReturningId(
        QStringLiteral("insert into FakturaPro (idstudenta, Zaplacona, Kto, numer, numerFull, Nazwa, Adres, Kod, NIP, "
                       "Miasto, Termin, Data, Sposob, tytul1, tytul2, lcid, rachunek, Wartosc) values (:s, 0, :kto, "
                       ":nr, :full, :nazwa, :adres, :kod, :nip, :miasto, 7, :data, 'Przelew', :t1, :t2, 1045, "
                       ":rachunek, 0)"),
        {{QStringLiteral("s"), studentId},
         {QStringLiteral("kto"), m_userName},
         {QStringLiteral("nr"), number},
         {QStringLiteral("full"), QString::number(number) + u'/' + DocumentNumberText::albumPart(album) + u'/'
                                      + QString::number(today.year())},
         {QStringLiteral("nazwa"), buyer.name},
         {QStringLiteral("adres"), buyer.address},
         {QStringLiteral("kod"), buyer.postalCode},
         {QStringLiteral("nip"), buyer.nip},
         {QStringLiteral("miasto"), buyer.city},
         {QStringLiteral("data"), today},
         {QStringLiteral("t1"), QStringLiteral("Nabywca")},
         {QStringLiteral("t2"), QStringLiteral("Płatnik")},
         {QStringLiteral("rachunek"), account}}));
    // Another workstation may have numbered its pro-forma alike in the meantime.
    year.insert(QStringLiteral("nr"), number);
    // The count includes the new row itself, so any result other than one means the number is
    // shared, and the refusal is thrown before commit.
    if (m_database
            .scalar(QStringLiteral("select count(*) from FakturaPro where numer= :nr and Data >= :od and Data < :do"),
                    year)
            .toInt()
        != 1)
        throw ProFormaRefused(
            QStringLiteral("Numer %1 faktury pro-forma został właśnie zajęty na innym stanowisku. Spróbuj ponownie.")
                .arg(number));
    transaction.commit();
    return id;
}

// Writes every editable header field back and nulls Student, Platnik and Odbiorca; the lines and
// Wartosc are not touched here.
void ProFormaInvoices::save(const ProForma &proForma)
{
    // The number (`numer`) keeps its place in the year's sequence; the
    // dialog changes only the printed one.
    m_database.execute(
        QStringLiteral("update FakturaPro set numerFull= :full, Data= :data, Termin= :termin, Sposob= :sposob, "
                       "lcid= :lcid, Zaplacona= :zapl, DataZaplaty= :dz, rachunek= :rachunek, tytul1= :t1, "
                       "Nazwa= :nazwa, Adres= :adres, Kod= :kod, Miasto= :miasto, NIP= :nip, tytul2= :t2, "
                       "oNazwa= :onazwa, oAdres= :oadres, oKod= :okod, oMiasto= :omiasto, oNIP= :onip, "
                       "Student=null, Platnik=null, Odbiorca=null where idfp= :id"),
        {{QStringLiteral("full"), proForma.numberFull},
         {QStringLiteral("data"), proForma.date},
         {QStringLiteral("termin"), proForma.termDays},
         {QStringLiteral("sposob"), proForma.method},
         {QStringLiteral("lcid"), proForma.lcid},
         {QStringLiteral("zapl"), proForma.paid},
         {QStringLiteral("dz"), proForma.paidOn},
         {QStringLiteral("rachunek"), proForma.account},
         {QStringLiteral("t1"), proForma.first.title},
         {QStringLiteral("nazwa"), proForma.first.name},
         {QStringLiteral("adres"), proForma.first.address},
         {QStringLiteral("kod"), proForma.first.postalCode},
         {QStringLiteral("miasto"), proForma.first.city},
         {QStringLiteral("nip"), proForma.first.nip},
         {QStringLiteral("t2"), proForma.second.title},
         {QStringLiteral("onazwa"), proForma.second.name},
         {QStringLiteral("oadres"), proForma.second.address},
         {QStringLiteral("okod"), proForma.second.postalCode},
         {QStringLiteral("omiasto"), proForma.second.city},
         {QStringLiteral("onip"), proForma.second.nip},
         {QStringLiteral("id"), proForma.id}});
}

// The lines are deleted before their header, and both deletes run in one transaction.
void ProFormaInvoices::remove(int id)
{
    Transaction transaction(m_database);
    m_database.execute(QStringLiteral("delete from FakturaProPoz where idfp= :id"), {{QStringLiteral("id"), id}});
    m_database.execute(QStringLiteral("delete from FakturaPro where idfp= :id"), {{QStringLiteral("id"), id}});
    transaction.commit();
}

// Reads the lines back, so inside the caller's transaction the total already reflects the line
// just added, changed or removed.
void ProFormaInvoices::updateValue(int proFormaId)
{
    // Summed here: the embedded engine would add the amounts in floating point.
    m_database.execute(QStringLiteral("update FakturaPro set Wartosc= :w where idfp= :id"),
                       {{QStringLiteral("w"), QVariant::fromValue(sumOf(lines(proFormaId)))},
                        {QStringLiteral("id"), proFormaId}});
}

// Stores the value as unitAmount times quantity, ignoring line.value, then refreshes the header
// total before commit.
int ProFormaInvoices::addLine(int proFormaId, const ProFormaLine &line)
{
    Transaction transaction(m_database);
    const int id = int(m_database.insertReturningId(
        QStringLiteral("insert into FakturaProPoz (idfp, opis, ilosc, kwota, wartosc) values (:fp, :opis, :ilosc, "
                       ":kwota, :wartosc)"),
        {{QStringLiteral("fp"), proFormaId},
         {QStringLiteral("opis"), line.description},
         {QStringLiteral("ilosc"), line.quantity},
         {QStringLiteral("kwota"), QVariant::fromValue(line.unitAmount)},
         {QStringLiteral("wartosc"), QVariant::fromValue(line.unitAmount * line.quantity)}}));
    updateValue(proFormaId);
    transaction.commit();
    return id;
}

// Matching on both ids leaves lines of other pro-formas untouched; the total is recomputed either
// way.
void ProFormaInvoices::changeLine(int proFormaId, const ProFormaLine &line)
{
    Transaction transaction(m_database);
    m_database.execute(QStringLiteral("update FakturaProPoz set opis= :opis, ilosc= :ilosc, kwota= :kwota, "
                                      "wartosc= :wartosc where idfpoz= :id and idfp= :fp"),
                       {{QStringLiteral("opis"), line.description},
                        {QStringLiteral("ilosc"), line.quantity},
                        {QStringLiteral("kwota"), QVariant::fromValue(line.unitAmount)},
                        {QStringLiteral("wartosc"), QVariant::fromValue(line.unitAmount * line.quantity)},
                        {QStringLiteral("id"), line.id},
                        {QStringLiteral("fp"), proFormaId}});
    updateValue(proFormaId);
    transaction.commit();
}

// The total is recomputed even when no row matched the delete.
void ProFormaInvoices::removeLine(int proFormaId, int lineId)
{
    Transaction transaction(m_database);
    m_database.execute(QStringLiteral("delete from FakturaProPoz where idfpoz= :id and idfp= :fp"),
                       {{QStringLiteral("id"), lineId}, {QStringLiteral("fp"), proFormaId}});
    updateValue(proFormaId);
    transaction.commit();
}

// Like find, but a missing pro-forma becomes a refusal with a user text.
ProForma ProFormaInvoices::existing(int id)
{
    const std::optional<ProForma> found = find(id);
    if (!found)
        throw ProFormaRefused(noSuchProForma);
    return *found;
}

// Returns one of three results. It gives an empty Issue when nothing matches. It gives
// NeedsPaymentDialog with charge ids when the earliest charges add up to the value. It gives
// Issued with the new payment id once everything has been written and committed.
ProFormaInvoices::Issue ProFormaInvoices::issueInvoice(int id, const QDateTime &now)
{
    const ProForma proForma = existing(id);
    if (proForma.paid)
        throw ProFormaRefused(QStringLiteral("Faktura pro-forma jest już zapłacona."));
    const QList<ProFormaLine> lines = this->lines(id);
    // The value is summed from the lines, not taken from the stored Wartosc.
    const Money value = sumOf(lines);
    const QDate today = now.date();

    QList<Charge> charges = unpaidCharges(m_database, proForma.studentId);
    // Without unpaid charges the lines become the charges the invoice settles.
    const bool fromLines = charges.isEmpty();
    // Each line becomes a charge with id 0 in the pro-forma's currency. Their count and sum equal
    // the lines', so the matching takes them all unless there are no lines.
    if (fromLines) {
        for (const ProFormaLine &line : lines)
            charges.append({0, line.description, line.value, proForma.lcid});
    }
    bool equalChargeFound = false;
    QList<Charge> matched = matchingCharges(charges, lines.size(), value, &equalChargeFound);
    if (matched.isEmpty()) {
        // A charge equal to the value that cannot stand for several lines is
        // neither split nor settled by the payment dialog.
        if (fromLines || equalChargeFound)
            return {};
        // The dialog route is used only for real unpaid charges: the earliest ones whose running
        // total hits the value exactly.
        const QList<int> summing = chargesSummingTo(charges, value);
        if (summing.isEmpty())
            return {};
        return {Issue::Outcome::NeedsPaymentDialog, 0, summing};
    }

    // The closed month and the invoice number are checked in the same transaction as the writes;
    // any refusal is thrown before commit.
    DocumentNumbering numbering(m_database, m_userName);
    Transaction transaction(m_database);
    const QString closedMonth = numbering.closedMonthRefusal(today);
    if (!closedMonth.isEmpty())
        throw ProFormaRefused(closedMonth);
    const int number = numbering.proposal(DocumentKind::Invoice, today);
    const QString numberRefusal = numbering.check(DocumentKind::Invoice, number, today, proForma.studentId,
                                                  DocumentNumbering::MonthCheck::Student,
                                                  DocumentNumbering::Mode::Normal);
    if (!numberRefusal.isEmpty())
        throw ProFormaRefused(numberRefusal);

    // Charges made from lines are inserted only after the number checks pass. They are dated today
    // and left unpaid, so their new ids can be settled below.
    if (fromLines) {
        for (Charge &charge : matched)
            charge.id = int(m_database.insertReturningId(
                QStringLiteral("insert into obciazenia (ZaCo, Kwota, lcid, Zaplacone, Dodano, IDStudenta, "
                               "DataWymagalnosci) values (:zaco, :kwota, :lcid, 0, 0, :ids, :data)"),
                {{QStringLiteral("zaco"), charge.title},
                 {QStringLiteral("kwota"), QVariant::fromValue(charge.amount)},
                 {QStringLiteral("lcid"), charge.lcid},
                 {QStringLiteral("ids"), proForma.studentId},
                 {QStringLiteral("data"), today}}));
    }
    QStringList titles;
    for (const Charge &charge : std::as_const(matched))
        titles.append(charge.title);
    TObciazenia obciazenia(m_database);
    // One payment covers the whole value. It carries the invoice number, the start of today, a
    // title built from the charge titles and the currency of the last matched charge.
    const int paymentId = TWplaty(m_database, obciazenia, m_userName)
                              .DodajWTransakcji(proForma.studentId, number, today.startOfDay(),
                                                QStringLiteral("Przelew"), PaymentEntry::titleOf(titles),
                                                matched.last().lcid, 0, value, false, 0, QString());
    // Charge i is paired with line i. matched has as many entries as there are lines: either every
    // charge when the counts agree, or the single charge of a one-line pro-forma. A charge already
    // paid aborts the issue before commit.
    for (qsizetype i = 0; i < matched.size(); ++i) {
        if (!obciazenia.Oplac(matched.at(i).id, paymentId, proForma.studentId))
            throw ProFormaRefused(
                QStringLiteral("Obciążenie „%1” jest już opłacone.").arg(matched.at(i).title));
        m_database.execute(QStringLiteral("update obciazenia set TytulFaktura= :t where IDObciazenia= :c"),
                           {{QStringLiteral("t"), lines.at(i).description},
                            {QStringLiteral("c"), matched.at(i).id}});
    }
    markPaid(m_database, id, today);
    ProFormaPayers(m_database).nameOnPayment(paymentId, proForma.first, proForma.second);
    transaction.commit();

    // Runs after commit, outside the transaction.
    recomputeBalance(proForma.studentId, now);
    return {Issue::Outcome::Issued, paymentId, {}};
}

// Closes a pro-forma for a payment made elsewhere. It marks the pro-forma paid on now's date and
// copies both parties to the payment, without checking amounts or charges.
void ProFormaInvoices::markIssued(int id, int paymentId, const QDateTime &now)
{
    const ProForma proForma = existing(id);
    Transaction transaction(m_database);
    markPaid(m_database, id, now.date());
    ProFormaPayers(m_database).nameOnPayment(paymentId, proForma.first, proForma.second);
    transaction.commit();
}

// The label joins the invoice number, " /", the album part, the payment year and the amount
// formatted for the payment's currency.
QList<ProFormaInvoices::InvoiceChoice> ProFormaInvoices::invoicesOf(int studentId)
{
    const QString album =
        m_database
            .scalar(QStringLiteral("select NumerAlbumu from studenci where ID= :s"), {{QStringLiteral("s"), studentId}})
            .toString()
            .trimmed();
    SqlQuery query = m_database.prepare(
        QStringLiteral("select w.IDW, f.Numer, w.DataZaplaty, w.Kwota, w.lcid from wplaty w inner join faktury f on "
                       "f.IDWplaty = w.IDW where w.IDStudenta= :s and ")
        + DocumentKinds::condition(DocumentKind::Invoice)
        + QStringLiteral(" order by w.DataZaplaty, f.Numer"));
    query.bind(QStringLiteral("s"), studentId).execute();
    QList<InvoiceChoice> choices;
    while (query.next()) {
        const Money amount = query.money(3);
        choices.append({query.toInt(0),
                        query.text(1) + QStringLiteral(" /") + DocumentNumberText::albumPart(album) + u'/'
                            + QString::number(query.date(2).year()) + u' '
                            + CurrFormatFromLCID(query.value(4), amount),
                        amount});
    }
    return choices;
}

QString ProFormaInvoices::bindingProblem(int proFormaId, int paymentId)
{
    const QList<ProFormaLine> lines = this->lines(proFormaId);
    // Checks run in order: the charge count against the line count, then the payment amount
    // against the lines' sum. An empty result means the pro-forma fits.
    if (chargesOf(paymentId).size() != lines.size())
        return otherLineCount;
    const QVariant amount =
        m_database.scalar(QStringLiteral("select Kwota from wplaty where IDW= :w"), {{QStringLiteral("w"), paymentId}});
    if (SqlValue::toMoney(amount) != sumOf(lines))
        return otherValue;
    return {};
}

// bind pairs the index in this list with descriptionsByCharge.
QList<std::pair<int, QString>> ProFormaInvoices::chargesOf(int paymentId)
{
    // In the order the invoice prints them.
    SqlQuery query = m_database.prepare(QStringLiteral(
        "select IDObciazenia, ZaCo from obciazenia where IDW= :w order by DataWymagalnosci, IDObciazenia"));
    query.bind(QStringLiteral("w"), paymentId).execute();
    QList<std::pair<int, QString>> charges;
    while (query.next())
        charges.append({query.toInt(0), query.text(1)});
    return charges;
}

// Links a pro-forma to an existing payment of the same student. Charge i of chargesOf gets
// descriptionsByCharge[i] as its invoice title. The parties are then copied to the payment, and
// the pro-forma is marked paid.
void ProFormaInvoices::bind(int proFormaId, int paymentId, const QStringList &descriptionsByCharge,
                            const QDateTime &now)
{
    const ProForma proForma = existing(proFormaId);
    const QVariant student = m_database.scalar(QStringLiteral("select IDStudenta from wplaty where IDW= :w"),
                                               {{QStringLiteral("w"), paymentId}});
    // A missing payment yields a null student and is refused like a payment of another student.
    if (student.isNull() || student.toInt() != proForma.studentId)
        throw ProFormaRefused(QStringLiteral("Wpłata nie należy do tego studenta."));
    Transaction transaction(m_database);
    // The counts and the amount are checked inside the transaction; the description list must then
    // have exactly one entry per charge.
    const QString problem = bindingProblem(proFormaId, paymentId);
    if (!problem.isEmpty())
        throw ProFormaRefused(problem);
    const QList<std::pair<int, QString>> charges = chargesOf(paymentId);
    if (descriptionsByCharge.size() != charges.size())
        throw ProFormaRefused(otherLineCount);
    for (qsizetype i = 0; i < charges.size(); ++i)
        m_database.execute(QStringLiteral("update obciazenia set TytulFaktura= :t where IDObciazenia= :c"),
                           {{QStringLiteral("t"), descriptionsByCharge.at(i)},
                            {QStringLiteral("c"), charges.at(i).first}});
    ProFormaPayers(m_database).nameOnPayment(paymentId, proForma.first, proForma.second);
    markPaid(m_database, proFormaId, now.date());
    transaction.commit();
}

// Replays the student's balance under the user's name. Any std::exception is logged under the
// issueInvoice source name instead of propagating.
void ProFormaInvoices::recomputeBalance(int studentId, const QDateTime &now)
{
    // The invoice is written: a balance that cannot be replayed now is
    // logged, not reported as a failure of the issue.
    try {
        BalanceEngine engine(m_database);
        engine.setUserName(m_userName);
        engine.recompute(studentId, now);
    } catch (const std::exception &failure) {
        ErrorLog log(m_database);
        log.setUserName(m_userName);
        log.SaveErrorLog(QString::fromStdString(failure.what()), QStringLiteral("ProFormaInvoices.issueInvoice"));
    }
}
