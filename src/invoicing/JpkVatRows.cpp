#include "invoicing/JpkVatRows.h"

#include "core/SqlIdChunks.h"
#include "invoicing/CorrectedCharge.h"
#include "invoicing/DocumentBuyers.h"
#include "invoicing/DocumentNumberText.h"

#include <QHash>

namespace {

struct Document
{
    QString album;
    DocumentBuyers::Document buyer;
    int paymentId = 0;
    DocumentKind kind = DocumentKind::Invoice;
    int number = 0;
    QDate documentDate; // faktury.data
    QDate bookingDate;  // wplaty.Data
    QDate paymentDate;  // wplaty.DataZaplaty
    Money amount;       // wplaty.Kwota
};

} // namespace

JpkVatRows::JpkVatRows(Database &database)
    : m_database(database)
{
}

QList<JpkVatRow> JpkVatRows::read(const QDate &from, const QDate &to)
{
    SqlQuery query = m_database.prepare(QStringLiteral(
        "select studenci.NumerAlbumu, wplaty.IDStudenta, wplaty.idplatnika, wplaty.IDW, faktury.status, "
        "faktury.Numer, faktury.data, wplaty.Data, wplaty.DataZaplaty, wplaty.Kwota "
        "from faktury inner join wplaty on faktury.IDWplaty = wplaty.IDW "
        "inner join studenci on studenci.ID = wplaty.IDStudenta "
        "where wplaty.Data >= :d1 and wplaty.Data < :d2 and (isnull(faktury.status, '') = '' or faktury.status = 'K') "
        "order by faktury.data desc, faktury.Numer"));
    query.bind(QStringLiteral("d1"), from).bind(QStringLiteral("d2"), to.addDays(1)).execute();
    QList<Document> documents;
    QList<int> corrected;
    while (query.next()) {
        Document document;
        document.album = query.text(0);
        document.buyer = {query.toInt(1), query.toInt(2)};
        document.paymentId = query.toInt(3);
        document.kind = query.text(4).trimmed().isEmpty() ? DocumentKind::Invoice : DocumentKind::Correction;
        document.number = query.toInt(5);
        document.documentDate = query.date(6);
        document.bookingDate = query.date(7);
        document.paymentDate = query.date(8);
        document.amount = query.money(9);
        if (document.kind == DocumentKind::Correction)
            corrected.append(document.paymentId);
        documents.append(document);
    }

    QHash<int, Money> differences;
    SqlIdChunks::read(m_database,
                      QStringLiteral("select IDW, Kwota, IloscKor, KwotaKor from obciazenia where IDW in (%1)"),
                      corrected, [&differences](const SqlQuery &charge) {
                          differences[charge.toInt(0)] +=
                              CorrectedCharge::of(charge.money(1),
                                                  charge.isNull(2) ? std::nullopt : std::optional(charge.toInt(2)),
                                                  charge.isNull(3) ? std::nullopt : std::optional(charge.money(3)))
                                  .difference;
                      });

    QList<DocumentBuyers::Document> sold;
    sold.reserve(documents.size());
    for (const Document &document : std::as_const(documents))
        sold.append(document.buyer);
    const QList<ProFormaParty> buyers = DocumentBuyers(m_database).of(sold);

    QList<JpkVatRow> rows;
    rows.reserve(documents.size());
    for (qsizetype i = 0; i < documents.size(); ++i) {
        const Document &document = documents.at(i);
        const DocumentNumberText number(document.kind, document.number, document.album.trimmed(),
                                        document.paymentDate, document.documentDate);
        rows.append({document.album, buyers.at(i), number.number(), document.bookingDate,
                     document.kind == DocumentKind::Correction ? differences.value(document.paymentId)
                                                               : document.amount});
    }
    return rows;
}
