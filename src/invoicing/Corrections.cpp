/*
 * Issues and removes the correction document of a payment and checks what it is issued with.
 * kindFor(), lines(), issue() and remove() start with studentOf(), which throws CorrectionRefused
 * for an unknown payment. kindFor() then picks 'K' or 'NK' from the payment's own document.
 * issue() and remove() each run inside one Transaction. issue() checks the number and the lines,
 * resets every charge of the payment to quantity 1 at its own amount, applies the lines, inserts
 * the `faktury` row under a condition and writes the history. The balance is recomputed only after
 * the commit.
 */
#include "invoicing/Corrections.h"

#include "accounts/AccountHistory.h"
#include "accounts/BalanceEngine.h"
#include "core/Database.h"
#include "core/SqlQuery.h"
#include "invoicing/DocumentNumberTaken.h"
#include "invoicing/PaymentDocuments.h"

#include <QHash>

namespace {

// Every issued correction is written with this method in `spos`, whatever method the payment
// itself used.
const QString paymentMethod = QStringLiteral("Przelew");

// Marked noreturn so kindFor() can end its switch with it and need no return after it.
[[noreturn]] void refuse(CorrectionRefused::Reason reason, const QString &text)
{
    throw CorrectionRefused(reason, text);
}

} // namespace

QString Corrections::Line::refusal() const
{
    // Quantity 0 takes the charge back and 1 keeps it. There is no partial quantity, so 2 is
    // refused here.
    if (quantityAfter != 0 && quantityAfter != 1)
        return QStringLiteral("Ilość po korekcie może wynosić tylko 0 albo 1.");
    if (amountAfter.isNegative())
        return QStringLiteral("Kwota po korekcie nie może być ujemna.");
    // A charge taken back must keep its amount. Quantity 0 with amount 100 and amountAfter 80 is
    // refused. A negative amountAfter is reported by the check above before this one.
    if (quantityAfter == 0 && amountAfter != amount)
        return QStringLiteral("Pozycję koryguje się albo ilością, albo kwotą.");
    return {};
}

Corrections::Corrections(Database &database, QString userName)
    : m_database(database)
    , m_userName(std::move(userName))
{
}

QString Corrections::titleOf(DocumentKind kind)
{
    return kind == DocumentKind::NoteCorrection ? QStringLiteral("Zwrot nadpłaty odsetek")
                                                : QStringLiteral("Zwrot nadpłaty czesnego");
}

QString Corrections::historyEntryOf(DocumentKind kind)
{
    return kind == DocumentKind::NoteCorrection ? QStringLiteral("Korekta do noty")
                                                : QStringLiteral("Korekta do faktury");
}

QString Corrections::numberTakenText()
{
    return QStringLiteral("Korekta o tym numerze już istnieje");
}

int Corrections::studentOf(int paymentId)
{
    // 0 is no payment: it stands for "unpaid" in every charge's IDW.
    const QVariant student =
        paymentId > 0 ? m_database.scalar(QStringLiteral("select IDStudenta from wplaty where IDW= :w"),
                                          {{QStringLiteral("w"), paymentId}})
                      : QVariant();
    // A non-positive id skips the query, leaves the value null and is refused as no payment.
    if (student.isNull())
        refuse(CorrectionRefused::Reason::Payment, QStringLiteral("Nie ma takiej wpłaty."));
    return student.toInt();
}

DocumentKind Corrections::kindFor(int paymentId)
{
    // Called only for its throw, so an unknown payment is refused before any document lookup.
    studentOf(paymentId);
    PaymentDocuments documents(m_database);
    // A correction of either kind refuses, so no second correction is started from here.
    if (documents.documentOf(paymentId, DocumentKind::Correction)
        || documents.documentOf(paymentId, DocumentKind::NoteCorrection))
        refuse(CorrectionRefused::Reason::Payment, QStringLiteral("Dokument tej wpłaty ma już korektę."));
    const std::optional<PaymentDocuments::Document> own = documents.ownDocument(paymentId);
    if (!own)
        refuse(CorrectionRefused::Reason::Payment,
               QStringLiteral("Wpłata nie ma faktury ani noty odsetkowej, którą można skorygować."));
    switch (own->kind) {
    case DocumentKind::Invoice:
        return DocumentKind::Correction;
    case DocumentKind::Note:
        return DocumentKind::NoteCorrection;
    // Any other kind of own document, such as a credit note, lands here. refuse() throws, so
    // control never leaves the switch without a value.
    default:
        refuse(CorrectionRefused::Reason::Payment, QStringLiteral("Noty uznaniowej nie koryguje się."));
    }
}

QList<Corrections::Line> Corrections::lines(int paymentId)
{
    studentOf(paymentId);
    // Ties in due date are broken by id, so the dialog lists the charges in the same order on
    // every read.
    SqlQuery query = m_database.prepare(
        QStringLiteral("select IDObciazenia, TytulFaktura, ZaCo, Kwota, lcid from obciazenia where IDW= :w "
                       "order by DataWymagalnosci, IDObciazenia"));
    query.bind(QStringLiteral("w"), paymentId).execute();
    QList<Line> found;
    while (query.next()) {
        Line line;
        line.chargeId = query.toInt(0);
        const QString invoiceTitle = query.text(1).trimmed();
        // A blank or whitespace-only invoice title falls back to `ZaCo`.
        line.title = invoiceTitle.isEmpty() ? query.text(2) : invoiceTitle;
        line.amount = query.money(3);
        line.lcid = query.toInt(4);
        // amountAfter starts equal to amount, so a fresh line passes both quantityEditable() and
        // amountEditable().
        line.amountAfter = line.amount;
        found.append(line);
    }
    return found;
}

int Corrections::proposal(DocumentKind kind, const QDate &today)
{
    return DocumentNumbering(m_database, m_userName).proposal(kind, today);
}

QString Corrections::numberWarning(DocumentKind kind, int number, const QDate &today, int studentId,
                                   DocumentNumbering::Mode mode)
{
    const QString warning = DocumentNumbering(m_database, m_userName)
                                .check(kind, number, today, studentId, DocumentNumbering::MonthCheck::Student, mode);
    // Swaps the numbering's generic "taken" text for the correction's own wording. Any other
    // warning passes through unchanged.
    return warning == DocumentNumberTaken::text() ? numberTakenText() : warning;
}

void Corrections::issue(int paymentId, const QString &reason, const QList<Line> &lines, int number,
                        const QDate &today, DocumentNumbering::Mode mode)
{
    // Opened before any check, so every read and write below, including those of kindFor() and
    // lines(), runs inside it. A refusal thrown anywhere leaves it uncommitted.
    Transaction transaction(m_database);
    const int studentId = studentOf(paymentId);
    const DocumentKind kind = kindFor(paymentId);
    // Negative numbers are refused here, before the numbering check sees them.
    if (number < 0)
        refuse(CorrectionRefused::Reason::Number, QStringLiteral("Numer korekty nie może być ujemny."));
    const QString warning = numberWarning(kind, number, today, studentId, mode);
    if (!warning.isEmpty())
        refuse(CorrectionRefused::Reason::Number, warning);

    // Each line is judged against the charge's stored amount, not the one it carries.
    QHash<int, Money> before;
    // The stored amounts are read fresh and replace the `amount` the caller's lines carry. For
    // example, a line carrying 50 for a charge stored at 100 is judged against 100.
    for (const Line &line : this->lines(paymentId))
        before.insert(line.chargeId, line.amount);
    // The line is taken by value, so overwriting its amount leaves the caller's list untouched. A
    // duplicate charge id passes this check, and the last update for it below wins.
    for (Line line : lines) {
        if (!before.contains(line.chargeId))
            refuse(CorrectionRefused::Reason::Line,
                   QStringLiteral("Obciążenie nr %1 nie należy do tej wpłaty.").arg(line.chargeId));
        line.amount = before.value(line.chargeId);
        const QString refusal = line.refusal();
        if (!refusal.isEmpty())
            refuse(CorrectionRefused::Reason::Line, line.title + QStringLiteral(": ") + refusal);
    }

    // Every charge starts kept at its own amount; the lines change some.
    m_database.execute(QStringLiteral("update obciazenia set IloscKor=1, KwotaKor=Kwota where IDW= :w"),
                       {{QStringLiteral("w"), paymentId}});
    // The `IDW` condition keeps each update on this payment's charges, matching the membership
    // check above.
    for (const Line &line : lines)
        m_database.execute(
            QStringLiteral("update obciazenia set IloscKor= :q, KwotaKor= :k where IDObciazenia= :c and IDW= :w"),
            {{QStringLiteral("q"), line.quantityAfter},
             {QStringLiteral("k"), QVariant::fromValue(line.amountAfter)},
             {QStringLiteral("c"), line.chargeId},
             {QStringLiteral("w"), paymentId}});

    // One statement tests the number and writes the row, so that another
    // workstation cannot take the number or correct the payment in between.
    QVariantHash parameters = DocumentKinds::yearParameters(today.year());
    // `nr2` and `w2` repeat `nr` and `w` because the statement uses each value twice. The year
    // parameters seed the hash for the scope text that numberScope() adds between `select 1` and
    // `and numer=`.
    parameters.insert({{QStringLiteral("w"), paymentId},
                       {QStringLiteral("data"), today},
                       {QStringLiteral("podstawa"), reason},
                       {QStringLiteral("spos"), paymentMethod},
                       {QStringLiteral("tytulem"), titleOf(kind)},
                       {QStringLiteral("nr"), number},
                       {QStringLiteral("status"), DocumentKinds::status(kind)},
                       {QStringLiteral("kto"), m_userName},
                       {QStringLiteral("nr2"), number},
                       {QStringLiteral("w2"), paymentId}});
    // Zero rows written means one of the two not-exists tests failed. Either the number is taken
    // in its scope, or a 'K' or 'NK' row appeared for the payment after kindFor() ran.
    const int written = m_database.execute(
        QStringLiteral("insert into faktury (idwplaty, data, podstawa, spos, tytulem, numer, status, ktowys) "
                       "select :w, :data, :podstawa, :spos, :tytulem, :nr, :status, :kto "
                       "where not exists (select 1")
            + DocumentKinds::numberScope(kind)
            + QStringLiteral("and numer= :nr2) "
                             "and not exists (select 1 from faktury where idwplaty= :w2 and status in ('K','NK'))"),
        parameters);
    if (written == 0) {
        kindFor(paymentId); // refuses when the payment was corrected meanwhile
        refuse(CorrectionRefused::Reason::Number, numberTakenText());
    }
    // Written inside the transaction, so the history entry exists only together with the
    // correction.
    AccountHistory(m_database, m_userName).Historia(studentId, historyEntryOf(kind));
    transaction.commit();
    // Called only after the commit, so a refused or failed issue never recomputes the balance.
    recomputeBalance(studentId);
}

bool Corrections::remove(int paymentId)
{
    Transaction transaction(m_database);
    const int studentId = studentOf(paymentId);
    PaymentDocuments documents(m_database);
    // 'K' is looked up before 'NK', so when both exist one call removes only the invoice
    // correction.
    std::optional<PaymentDocuments::Document> correction = documents.documentOf(paymentId, DocumentKind::Correction);
    if (!correction)
        correction = documents.documentOf(paymentId, DocumentKind::NoteCorrection);
    if (!correction)
        return false;
    // The history entry and the delete commit together or not at all.
    AccountHistory(m_database, m_userName).Historia(studentId, QStringLiteral("Usunięcie korekty"));
    m_database.execute(QStringLiteral("delete from faktury where IDFaktury= :f"),
                       {{QStringLiteral("f"), correction->idFaktury}});
    // Without a correction left, the charges read as they were invoiced again,
    // so no later printout shows a correction that no longer exists.
    if (!documents.documentOf(paymentId, DocumentKind::Correction)
        && !documents.documentOf(paymentId, DocumentKind::NoteCorrection))
        m_database.execute(QStringLiteral("update obciazenia set IloscKor= 1, KwotaKor= Kwota where IDW= :w"),
                           {{QStringLiteral("w"), paymentId}});
    transaction.commit();
    recomputeBalance(studentId);
    return true;
}

void Corrections::recomputeBalance(int studentId)
{
    // A new engine is signed with this user name on each call and recomputes only the one student.
    BalanceEngine engine(m_database);
    engine.setUserName(m_userName);
    engine.recompute(studentId);
}
