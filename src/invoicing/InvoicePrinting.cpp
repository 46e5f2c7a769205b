/*
 * Checks, stamps, reads and lays out a payment's invoice, duplicate or correction for the printer,
 * and writes back what a printed correction decides. `prepare` first confirms the payment has the
 * requested kind of document. Then, once per document, it sets the issue date, reads the printout
 * through `InvoicePrintData` and passes it to the invoice or correction layout. `printed` is to be
 * called with that same result after printing.
 */
#include "invoicing/InvoicePrinting.h"

#include "core/Database.h"
#include "invoicing/PaymentDocuments.h"
#include "invoicing/Tfaktura_new.h"
#include "invoicing/Tfaktura_new_kor.h"
#include "reports/ReportError.h"

namespace {

// Invoice and Duplicate both need the payment's own document; for Correction, either a correction
// of an invoice or a correction of a note is enough.
bool hasDocument(Database &database, int idw, InvoicePrinting::Document document)
{
    PaymentDocuments documents(database);
    if (document != InvoicePrinting::Document::Correction)
        return documents.ownDocument(idw).has_value();
    return documents.documentOf(idw, DocumentKind::Correction) || documents.documentOf(idw, DocumentKind::NoteCorrection);
}

} // namespace

InvoicePrinting::InvoicePrinting(Database &database, SellerSettings seller, QString userName)
    : m_database(database)
    , m_data(database, std::move(seller), std::move(userName))
{
}

InvoicePrinting::Prepared InvoicePrinting::prepare(int idw, Document document, bool previousSurname,
                                                   const QDateTime &now)
{
    // The check runs before the update, so a payment without the document never gets an issue
    // date.
    if (!hasDocument(m_database, idw, document))
        throw ReportError(document == Document::Correction
                              ? QStringLiteral("Wpłata nie ma korekty do wydrukowania.")
                              : QStringLiteral("Wpłata nie ma faktury ani noty do wydrukowania."));
    // The first print or sending fixes the invoice's issue date.
    m_database.execute(QStringLiteral("update wplaty set DataWystawieniaFaktury= :d where IDW= :w and "
                                      "DataWystawieniaFaktury is null"),
                       {{QStringLiteral("d"), now}, {QStringLiteral("w"), idw}});
    // Only Duplicate sets `duplicate`; `today` is the day of `now`, the same moment that was just
    // stamped as the issue date.
    const InvoicePrintData::Options options{document == Document::Duplicate, previousSurname, now.date()};
    std::optional<InvoicePrintout> printout =
        document == Document::Correction ? m_data.correction(idw, options) : m_data.invoice(idw, options);
    // Reaching here with no printout, after the check passed, is reported as removal by another
    // user; the issue-date update above is not reverted.
    if (!printout)
        throw ReportError(QStringLiteral("Dokument wpłaty został usunięty przez innego użytkownika."));
    ReportLayout layout =
        document == Document::Correction ? Tfaktura_new_kor::layout(*printout) : Tfaktura_new::layout(*printout);
    return {std::move(*printout), std::move(layout)};
}

void InvoicePrinting::printed(const Prepared &prepared)
{
    // Invoices and duplicates change nothing after printing.
    if (!prepared.printout.correction)
        return;
    // `printout.total` of a correction is the total of its differences; it is written to the row
    // of the printed `idFaktury`.
    m_database.execute(QStringLiteral("update faktury set KwotaKor= :k where IDFaktury= :f"),
                       {{QStringLiteral("k"), QVariant::fromValue(prepared.printout.total)},
                        {QStringLiteral("f"), prepared.printout.idFaktury}});
}
