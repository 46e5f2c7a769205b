/*
 * Finds the document a payment's correction tab works on, then reads its fields or writes its
 * dates through the database it holds by reference. Both lookups ask PaymentDocuments in a fixed
 * order: the note correction first, then the correction, and, for reading only, the credit note
 * last. of() joins the chosen `faktury` row to its payment so the payment's method can stand in
 * for a missing one. setIssued() and setPaidOut() both go through store(), which looks only for
 * corrections, so a credit note's dates are never written here.
 */
#include "invoicing/CorrectionDates.h"

#include "core/Database.h"
#include "core/SqlQuery.h"
#include "invoicing/PaymentDocuments.h"

CorrectionDates::CorrectionDates(Database &database)
    : m_database(database)
{
}

int CorrectionDates::correctionOf(int paymentId)
{
    PaymentDocuments documents(m_database);
    // The order matters: a payment with both kinds gets its note correction's row, the same
    // document that of() shows.
    for (DocumentKind kind : {DocumentKind::NoteCorrection, DocumentKind::Correction}) {
        if (const auto document = documents.documentOf(paymentId, kind))
            return document->idFaktury;
    }
    // store() reads 0 as "no correction" and writes nothing.
    return 0;
}

std::optional<CorrectionDates::Shown> CorrectionDates::of(int paymentId)
{
    PaymentDocuments documents(m_database);
    std::optional<PaymentDocuments::Document> document;
    // The credit note is tried last, so it is shown only when the payment has no correction of
    // either kind.
    for (DocumentKind kind : {DocumentKind::NoteCorrection, DocumentKind::Correction, DocumentKind::Credit}) {
        document = documents.documentOf(paymentId, kind);
        if (document)
            break;
    }
    if (!document)
        return std::nullopt;
    SqlQuery query = m_database.prepare(
        QStringLiteral("select faktury.data, faktury.datawyplaty, faktury.podstawa, faktury.spos, faktury.uwagik, "
                       "faktury.KwotaKor, wplaty.Sposob, wplaty.lcid "
                       "from faktury inner join wplaty on wplaty.IDW=faktury.IDWplaty where faktury.IDFaktury = :id"));
    query.bind(QStringLiteral("id"), document->idFaktury).execute();
    // A document whose payment row is missing fails the inner join and gives none, just like a
    // payment without documents.
    if (!query.next())
        return std::nullopt;
    Shown shown;
    shown.kind = document->kind;
    shown.issued = query.date(0);
    shown.paidOut = query.date(1);
    shown.reason = query.text(2);
    // Column 3 is `spos` and column 6 is the payment's `Sposob`. Only a null `spos` falls back; an
    // empty one is shown empty.
    shown.method = query.isNull(3) ? query.text(6) : query.text(3);
    shown.remarks = query.text(4).trimmed();
    // A null `KwotaKor` leaves total unset rather than zero, so a correction without a stored
    // total can be told apart from one totalling 0.
    if (!query.isNull(5))
        shown.total = query.money(5);
    shown.lcid = query.toInt(7);
    query.finish();
    return shown;
}

bool CorrectionDates::setIssued(int paymentId, const QDate &day)
{
    return store(paymentId, QStringLiteral("data"), day);
}

bool CorrectionDates::setPaidOut(int paymentId, const QDate &day)
{
    return store(paymentId, QStringLiteral("datawyplaty"), day);
}

bool CorrectionDates::store(int paymentId, const QString &column, const QDate &day)
{
    const int documentId = correctionOf(paymentId);
    // A payment with only a credit note, or with no document, gets false and no update.
    if (documentId == 0)
        return false;
    // `column` is one of this class's own two names.
    m_database.execute(QStringLiteral("update faktury set %1 = :day where IDFaktury = :id").arg(column),
                       {{QStringLiteral("day"), day}, {QStringLiteral("id"), documentId}});
    return true;
}
