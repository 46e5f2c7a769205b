/*
 * Builds the read-only summary of one payment from `wplaty`, the names in `platnicy` and
 * `transze`, and the line PaymentDocuments finds for it. The payment row is first copied into a
 * small struct inside its own block, so its query goes out of scope before the name lookups run.
 * Any missing piece is left empty, except the tranche, which falls back to the own-money label.
 */
#include "accounts/PaymentDetails.h"

#include "banking/PartyRoles.h"
#include "core/Database.h"
#include "core/SqlQuery.h"
#include "invoicing/PaymentDocuments.h"

namespace {

QString payerName(Database &database, int idplatnika)
{
    // A zero or negative id means no party, and the query is skipped.
    if (idplatnika <= 0)
        return {};
    return database.scalar(QStringLiteral("select nazwa from platnicy where idplatnika = :i"), {{QStringLiteral("i"), idplatnika}})
        .toString();
}

} // namespace

PaymentDetails PaymentDetails::read(Database &database, int idw)
{
    struct PaymentRow
    {
        int idplatnika;
        int idodbiorcy;
        int recipientRole;
        int tranche;
    };
    PaymentDetails details;
    PaymentRow row{};
    {
        SqlQuery payment = database.prepare(QStringLiteral(
            "select IDW, DataZaplaty, DataWystawieniaFaktury, idplatnika, idodbiorcy, tytulOdbiorca, idtranszy, "
            "Sposob from wplaty where IDW = :w"));
        payment.bind(QStringLiteral("w"), idw).execute();
        if (!payment.next())
            return details;
        details.idw = payment.toInt(0);
        details.paymentDate = payment.date(1);
        const QDate issued = payment.date(2);
        // issueDate stays invalid when the document date is missing or equals the payment date, so
        // it is set only when the two differ.
        if (issued.isValid() && issued != details.paymentDate)
            details.issueDate = issued;
        details.form = payment.text(7);
        row = {payment.toInt(3), payment.toInt(4), payment.toInt(5), payment.toInt(6)};
    }
    details.payer = payerName(database, row.idplatnika);
    const QString recipient = payerName(database, row.idodbiorcy);
    // Without a recipient name the field stays empty, rather than showing the role alone.
    if (!recipient.isEmpty())
        details.recipient = recipient + QStringLiteral(" (")
                            + PartyRoles::titleOf(row.recipientRole, PartyRoles::titles().at(PartyRoles::Odbiorca))
                            + u')';
    details.tranche = row.tranche > 0 ? database.scalar(QStringLiteral("select nazwa from transze where idtranszy = :t"),
                                                        {{QStringLiteral("t"), row.tranche}})
                                            .toString()
                                      : QString();
    // Applies both to tranche 0 and to a tranche id that has no name.
    if (details.tranche.isEmpty())
        details.tranche = QStringLiteral("[Wpłata własna]");
    // Without a document line, every document field keeps its default: empty texts, an invalid
    // date and both flags false.
    if (const std::optional<PaymentDocuments::Line> line = PaymentDocuments(database).documentLine(idw)) {
        details.documentCaption = line->caption.trimmed();
        details.documentNumber = line->number;
        details.documentDate = line->document.date;
        details.hasCorrection = DocumentKinds::isCorrection(line->document.kind);
        // The line shows a correction before the document it corrects.
        details.correctable =
            line->document.kind == DocumentKind::Invoice || line->document.kind == DocumentKind::Note;
        details.term = line->term;
    }
    return details;
}
