#include "invoicing/JpkVatRows.h"

#include "core/SqlIdChunks.h"
#include "invoicing/CorrectedCharge.h"
#include "invoicing/DocumentBuyers.h"
#include "invoicing/DocumentNumberText.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

struct Document
{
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
    // Joining the student rows and sorting would make the embedded engine
    // visit a wide row per document and sort on disk; the albums are read in
    // one pass and the documents sorted here instead. "+ 0" keeps the engine
    // from looking up each document's payment by its key: reading the
    // payments of the period and their documents through the index on
    // IDWplaty takes half the time.
    SqlQuery query = m_database.prepare(QStringLiteral(
        "select wplaty.IDStudenta, wplaty.idplatnika, wplaty.IDW, faktury.status, faktury.Numer, faktury.data, "
        "wplaty.Data, wplaty.DataZaplaty, wplaty.Kwota from faktury inner join wplaty "
        "on faktury.IDWplaty = wplaty.IDW + 0 "
        "where wplaty.Data >= :d1 and wplaty.Data < :d2 and (isnull(faktury.status, '') = '' or faktury.status = 'K')"));
    query.bind(QStringLiteral("d1"), from).bind(QStringLiteral("d2"), to.addDays(1)).execute();
    QList<Document> documents;
    QSet<int> students;
    QList<int> corrected;
    while (query.next()) {
        Document document;
        document.buyer = {query.toInt(0), query.toInt(1)};
        document.paymentId = query.toInt(2);
        document.kind = query.text(3).trimmed().isEmpty() ? DocumentKind::Invoice : DocumentKind::Correction;
        document.number = query.toInt(4);
        document.documentDate = query.date(5);
        document.bookingDate = query.date(6);
        document.paymentDate = query.date(7);
        document.amount = query.money(8);
        students.insert(document.buyer.studentId);
        if (document.kind == DocumentKind::Correction)
            corrected.append(document.paymentId);
        documents.append(document);
    }

    QHash<int, QString> albums;
    SqlQuery student = m_database.prepare(QStringLiteral("select ID, NumerAlbumu from studenci"));
    student.execute();
    while (student.next()) {
        if (students.contains(student.toInt(0)))
            albums.insert(student.toInt(0), student.text(1));
    }
    // The documents of students no longer registered are left out.
    documents.removeIf([&albums](const Document &document) { return !albums.contains(document.buyer.studentId); });
    // The latest document first, then by number.
    std::stable_sort(documents.begin(), documents.end(), [](const Document &a, const Document &b) {
        return a.documentDate != b.documentDate ? a.documentDate > b.documentDate : a.number < b.number;
    });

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
        const QString album = albums.value(document.buyer.studentId);
        const DocumentNumberText number(document.kind, document.number, album.trimmed(), document.paymentDate,
                                        document.documentDate);
        rows.append({album, buyers.at(i), number.number(), document.bookingDate,
                     document.kind == DocumentKind::Correction ? differences.value(document.paymentId)
                                                               : document.amount});
    }
    return rows;
}
