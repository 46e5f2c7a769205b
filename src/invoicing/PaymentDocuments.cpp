/*
 * Finds which faktury rows belong to a payment and how the account page labels the chosen one.
 * rows reads all of a payment's documents ordered by id, and pick takes the first row fitting a
 * kind. The public methods try kinds in fixed priority orders. documentLine then joins the payment
 * with its student to build the caption, the number and the payment-term texts.
 */
#include "invoicing/PaymentDocuments.h"

#include "core/Database.h"
#include "core/SqlQuery.h"
#include "invoicing/DocumentNumberText.h"

PaymentDocuments::PaymentDocuments(Database &database)
    : m_database(database)
{
}

QList<PaymentDocuments::Row> PaymentDocuments::rows(int paymentId)
{
    SqlQuery query = m_database.prepare(
        QStringLiteral("select IDFaktury, status, numer, data from faktury where idwplaty= :w order by IDFaktury"));
    query.bind(QStringLiteral("w"), paymentId).execute();
    QList<Row> found;
    while (query.next())
        found.append({query.toInt(0), query.text(1).trimmed(), query.toInt(2), query.date(3)});
    return found;
}

std::optional<PaymentDocuments::Document> PaymentDocuments::pick(const QList<Row> &rows, DocumentKind kind)
{
    const QString wanted = DocumentKinds::status(kind);
    for (const Row &row : rows) {
        // An invoice is recognised by exclusion of prefixes; every other kind needs its exact
        // status.
        const bool matches = kind == DocumentKind::Invoice
                                 ? row.status != QLatin1String("NK") && !row.status.startsWith(u'K')
                                       && !row.status.startsWith(u'N') && !row.status.startsWith(u'U')
                                 : row.status == wanted;
        if (matches)
            return Document{row.idFaktury, kind, row.number, row.date};
    }
    return std::nullopt;
}

std::optional<PaymentDocuments::Document> PaymentDocuments::documentOf(int paymentId, DocumentKind kind)
{
    return pick(rows(paymentId), kind);
}

std::optional<PaymentDocuments::Document> PaymentDocuments::ownDocument(int paymentId)
{
    const QList<Row> documents = rows(paymentId);
    // Corrections are not tried, so a payment having only corrections yields none.
    for (DocumentKind kind : {DocumentKind::Note, DocumentKind::Credit, DocumentKind::Invoice}) {
        if (std::optional<Document> found = pick(documents, kind))
            return found;
    }
    return std::nullopt;
}

std::optional<PaymentDocuments::Line> PaymentDocuments::documentLine(int paymentId)
{
    const QList<Row> documents = rows(paymentId);
    std::optional<Document> found;
    // Corrections come first, so a payment that has both a correction and its invoice is described
    // by the correction.
    for (DocumentKind kind : {DocumentKind::NoteCorrection, DocumentKind::Correction, DocumentKind::Note,
                              DocumentKind::Credit, DocumentKind::Invoice}) {
        found = pick(documents, kind);
        if (found)
            break;
    }
    if (!found)
        return std::nullopt;

    SqlQuery payment = m_database.prepare(
        QStringLiteral("select studenci.NumerAlbumu, wplaty.datazaplaty, wplaty.zterminem, wplaty.termin "
                       "from wplaty inner join studenci on studenci.id=wplaty.idstudenta where wplaty.idw= :w"));
    payment.bind(QStringLiteral("w"), paymentId).execute();
    // A payment missing from wplaty, or without a matching student, gives none even when documents
    // exist.
    if (!payment.next())
        return std::nullopt;
    const DocumentNumberText text(found->kind, found->number, payment.text(0), payment.date(1), found->date);
    Line line{*found, text.caption(), text.number(), {}};
    // The term text needs both the Invoice kind and a true zterminem; the day count comes from
    // termin.
    if (found->kind == DocumentKind::Invoice && payment.toBool(2))
        line.term = QStringLiteral("Termin płatności: ") + QString::number(payment.toInt(3)) + QStringLiteral(" dni.");
    payment.finish();
    return line;
}
