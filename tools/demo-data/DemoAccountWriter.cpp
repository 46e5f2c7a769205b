/*
 * Builds the demo charges and payments of each student from the catalogue's tuition schemes.
 * writeAccount takes a student's instalments, may settle some by a scholarship, then simulates
 * payment under a random habit and inserts every charge at once. Payments are only kept in
 * m_payments, with ids handed out in order, so charges can reference them before they exist in the
 * table. writePaymentsAndDocuments must run once after every writeAccount call; it writes each
 * kept payment, and one document for it, in date order.
 */
#include "DemoAccountWriter.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

#include <QHash>

#include <algorithm>

namespace {
// Upper bound on a payment title built by joining the titles of the charges it settles.
constexpr int maxTitleLength = 250;
}

DemoAccountWriter::DemoAccountWriter(Database &database, DemoRandom &random, const DemoCatalogue &catalogue,
                                     QDate today)
    : m_database(database)
    , m_random(random)
    , m_catalogue(catalogue)
    , m_today(today)
{
    // Prepared once and rebound for each charge. idwez is fixed at -7 and TytulFaktura is left
    // empty on every row.
    m_insertCharge = std::make_unique<SqlQuery>(m_database.prepare(QStringLiteral(
        "insert into obciazenia (IDObciazenia, IDStudenta, Kwota, ZaCo, DataWymagalnosci, Dodano, Zaplacone, IDW, "
        "idtranszy, idwez, lcid, TytulFaktura) values (:id, :student, :kwota, :zaco, :termin, :dodano, :zaplacone, "
        ":idw, :tranza, -7, :lcid, '')")));
}

DemoAccountWriter::~DemoAccountWriter() = default;

// Takes the instalments of the student's chosen scheme from the promotional or the regular set,
// and stops at the first one due after the student left. Breaking instead of skipping relies on
// the scheme being in due order, which schemesFor builds.
QList<DemoAccountWriter::Charge> DemoAccountWriter::chargesFor(const DemoStudent &student) const
{
    const DemoSchemes &schemes = student.promotion ? student.specialisation->promoSchemes
                                                   : student.specialisation->schemes;
    QList<Charge> charges;
    for (const DemoInstalment &instalment : schemes[student.paymentScheme]) {
        if (student.leftOn.isValid() && instalment.due > student.leftOn)
            break;
        charges << Charge{instalment.amount, instalment.title, instalment.due};
    }
    return charges;
}

void DemoAccountWriter::writeAccount(const DemoStudent &student)
{
    if (student.status == 4)
        return; // applicants have no account yet
    QList<Charge> charges = chargesFor(student);
    // Only students with status 0 can get a scholarship, about 2 in 100. Its charges get a payment
    // id before settle runs, so settle passes over them.
    if (student.status == 0 && m_random.percent(2))
        writeScholarship(student, charges);
    settle(student, charges);
    for (const Charge &charge : charges)
        insertCharge(student, charge);
}

void DemoAccountWriter::writeScholarship(const DemoStudent &student, QList<Charge> &charges)
{
    // A grant offset against tuition: the tranche pays the first unpaid charges
    // due this academic year by a "Kompensata" payment.
    const int trancheId = m_catalogue.trancheIds.constLast();
    // The academic year counts from October, so in March the grant falls in November of the
    // previous calendar year, and from October on in the current one.
    const QDate grantedOn = QDate(m_today.month() >= 10 ? m_today.year() : m_today.year() - 1, 11, 20);
    // Early in the academic year the grant is not given yet, so no charge is offset.
    if (grantedOn > m_today)
        return;
    QList<Charge *> settled;
    for (Charge &charge : charges) {
        // Takes up to two charges in list order, due from two months before the grant on. Both the
        // charge and the payment carry the tranche id.
        if (charge.due >= grantedOn.addMonths(-2) && settled.size() < 2) {
            charge.trancheId = trancheId;
            settled << &charge;
        }
    }
    if (settled.isEmpty())
        return;
    const int paymentId = addPayment(student, settled, grantedOn, QStringLiteral("Kompensata"), trancheId);
    for (Charge *charge : settled)
        charge->paymentId = paymentId;
}

void DemoAccountWriter::settle(const DemoStudent &student, QList<Charge> &charges)
{
    // Weights 65, 25 and 10 choose a punctual, a late or a stopping payer.
    const Habit habit = QList<Habit>{Habit::Punctual, Habit::Late, Habit::StopsPaying}.at(m_random.weighted({65, 25, 10}));
    // A stopping payer leaves every charge from index stopsAfter on unpaid. The other habits set
    // stopsAfter past the last charge.
    const int stopsAfter = habit == Habit::StopsPaying ? m_random.between(0, int(charges.size())) : int(charges.size());
    // One method, cash for about 8 in 100 students, serves every payment settle makes for the
    // student.
    const QString method = m_random.percent(8) ? QStringLiteral("Gotówka") : QStringLiteral("Przelew");
    for (int i = 0; i < charges.size(); ++i) {
        Charge &charge = charges[i];
        // Charges already settled by a scholarship are skipped.
        if (charge.paymentId != 0 || i >= stopsAfter)
            continue;
        // Late payers pay 3 to 75 days after the due day; the others pay between 12 days early and
        // 3 days late.
        const int delay = habit == Habit::Late ? m_random.between(3, 75) : m_random.between(-12, 3);
        const QDate paidOn = charge.due.addDays(delay);
        // A payment that would fall after today leaves the charge unpaid.
        if (paidOn > m_today)
            continue;
        if (m_random.percent(3)) {
            // A part paid: the unpaid rest becomes a charge of its own.
            const Money paid = charge.amount.multipliedByRatio(m_random.between(30, 80), 100).roundedToCents();
            Charge rest{charge.amount - paid, charge.title, charge.due};
            charge.amount = paid;
            charges.insert(i + 1, rest);
            // The insert can move the list's items, so the charge is reached again by index
            // instead of through the earlier reference.
            charges[i].paymentId = addPayment(student, {&charges[i]}, paidOn, method, 0);
            continue;
        }
        QList<Charge *> settled{&charge};
        // Adds the next charge only if it is unpaid and comes before stopsAfter.
        if (i + 1 < charges.size() && i + 1 < stopsAfter && charges[i + 1].paymentId == 0 && m_random.percent(6))
            settled << &charges[i + 1]; // two instalments in one transfer
        const int paymentId = addPayment(student, settled, paidOn, method, 0);
        for (Charge *paidCharge : settled)
            paidCharge->paymentId = paymentId;
        if (delay > 30 && m_random.percent(15)) {
            // Interest is delay × 0.2 percent of the first settled charge: a delay of 50 days on
            // 1000 gives 100.
            const Money interest = charge.amount.multipliedByRatio(delay * 2, 1000).roundedToCents();
            Charge note{interest, QStringLiteral("Odsetki"), paidOn};
            // The note goes right after the settled charges and is paid by its own payment up to
            // 20 days later. m_payments.last() is that payment, so it is the one marked as a note.
            charges.insert(i + int(settled.size()), note);
            Charge &noteCharge = charges[i + int(settled.size())];
            noteCharge.paymentId = addPayment(student, {&noteCharge}, paidOn.addDays(m_random.between(0, 20)),
                                              method, 0);
            m_payments.last().interestNote = true;
            i += 1;
        }
        // Steps past the extra settled charge and the note. With i at 2, two settled charges and a
        // note, i ends at 4, and the loop moves on to 5.
        i += int(settled.size()) - 1;
    }
}

int DemoAccountWriter::addPayment(const DemoStudent &student, const QList<Charge *> &settled, QDate paidOn,
                                  const QString &method, int trancheId)
{
    DemoPayment payment;
    // Ids run from 1 in the order payments are added, so each equals its position in m_payments
    // plus one.
    payment.id = int(m_payments.size()) + 1;
    payment.studentId = student.id;
    QStringList titles;
    for (const Charge *charge : settled) {
        payment.amount += charge->amount;
        titles << charge->title;
    }
    payment.title = titles.join(QStringLiteral("; ")).left(maxTitleLength);
    // Clamped because an interest note may be paid up to 20 days after its payment, which can be
    // past today.
    payment.paidOn = std::min(paidOn, m_today);
    payment.method = method;
    payment.payerId = student.payerId;
    payment.trancheId = trancheId;
    payment.lcid = student.specialisation->lcid;
    payment.needsInvoice = student.needsInvoice;
    m_payments << payment;
    return payment.id;
}

void DemoAccountWriter::insertCharge(const DemoStudent &student, const Charge &charge)
{
    // Charge ids come from a counter starting at 1. A charge counts as added once its due day has
    // come, and as paid when it has a payment id; otherwise idw is 0.
    m_insertCharge->bind("id", m_nextChargeId++)
        .bind("student", student.id)
        .bind("kwota", charge.amount)
        .bind("zaco", charge.title)
        .bind("termin", charge.due)
        .bind("dodano", charge.due <= m_today)
        .bind("zaplacone", charge.paymentId != 0)
        .bind("idw", charge.paymentId)
        .bind("tranza", charge.trancheId)
        .bind("lcid", student.specialisation->lcid)
        .execute();
}

void DemoAccountWriter::writePaymentsAndDocuments()
{
    // Sorting pointers leaves m_payments and its ids unchanged. The stable sort keeps payments of
    // one day in id order.
    QList<const DemoPayment *> byDate;
    byDate.reserve(m_payments.size());
    for (const DemoPayment &payment : m_payments)
        byDate << &payment;
    std::stable_sort(byDate.begin(), byDate.end(),
                     [](const DemoPayment *a, const DemoPayment *b) { return a->paidOn < b->paidOn; });

    // The statement uses :data for both Data and DataZaplaty.
    SqlQuery payment = m_database.prepare(QStringLiteral(
        "insert into wplaty (IDW, IDStudenta, ZaCo, Data, Kwota, Sposob, DataZaplaty, idplatnika, idodbiorcy, "
        "tytulPlatnik, tytulOdbiorca, idtranszy, lcid, zterminem, termin, DataWystawieniaFaktury, NeedInv, InvSend) "
        "values (:id, :student, :zaco, :data, :kwota, :sposob, :data, :platnik, 0, -1, -1, :tranza, :lcid, 0, 0, "
        ":wystawiona, :needinv, :invsend)"));
    SqlQuery document = m_database.prepare(QStringLiteral(
        "insert into faktury (IDWplaty, Tytulem, Numer, status, data, KtoWys) "
        "values (:idw, :tytul, :numer, :status, :data, :kto)"));
    // Interest notes and ordinary documents are counted apart: the first note of a year is
    // numbered 1 even when ordinary documents of that year already have numbers.
    QHash<QString, int> lastNumber; // kind + year → the last number given
    for (const DemoPayment *p : byDate) {
        const QString kind = p->interestNote ? QStringLiteral("N") : QString();
        const int number = ++lastNumber[kind + QString::number(p->paidOn.year())];
        // A document counts as issued when an invoice is needed or the payment is more than 60
        // days old. Its issue date is the day after payment; otherwise a null date is stored.
        const bool issued = p->needsInvoice || p->paidOn.daysTo(m_today) > 60;
        payment.bind("id", p->id)
            .bind("student", p->studentId)
            .bind("zaco", p->title)
            .bind("data", p->paidOn)
            .bind("kwota", p->amount)
            .bind("sposob", p->method)
            .bind("platnik", p->payerId)
            .bind("tranza", p->trancheId)
            .bind("lcid", p->lcid)
            .bind("wystawiona", issued ? QVariant(p->paidOn.addDays(1)) : QVariant(QMetaType(QMetaType::QDate)))
            .bind("needinv", p->needsInvoice)
            .bind("invsend", p->needsInvoice && issued)
            .execute();
        // Each payment gets exactly one document. Its status is null for ordinary payments and N
        // for interest notes.
        document.bind("idw", p->id)
            .bind("tytul", p->title)
            .bind("numer", number)
            .bind("status", kind.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(kind))
            .bind("data", p->paidOn)
            .bind("kto", QStringLiteral("Kwestura (demo)"))
            .execute();
    }
}
