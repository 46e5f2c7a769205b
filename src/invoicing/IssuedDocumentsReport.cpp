/*
 * Builds the contents of the issued-documents report from a listing, for accounting documents or
 * for pro-forma invoices. Each public method defines two lambdas, one reading a chunk's documents
 * with their student and parties and one appending their lines, and hands both to readListing.
 * readListing walks the listing in chunks of SqlIdChunks::idsPerStatement ids and fills a hash
 * keyed by document id for each chunk. It then copies the documents it found out in listing order,
 * giving each the number the listing shows. partyText and studentText format the party texts that
 * both readers store.
 */
#include "invoicing/IssuedDocumentsReport.h"

#include "banking/PartyRoles.h"
#include "core/AccountDisplay.h"
#include "core/Database.h"
#include "core/SqlIdChunks.h"
#include "core/SqlQuery.h"

#include <QHash>

#include <algorithm>

namespace {

using Document = IssuedDocumentsReport::Document;
using Line = IssuedDocumentsReport::Line;

QString trimmed(const SqlQuery &row, int column)
{
    return row.text(column).trimmed();
}

// The student's columns at `first`: Imie, Nazwisko, NumerAlbumu.
void readStudent(const SqlQuery &row, int first, Document &document)
{
    document.imie = trimmed(row, first);
    document.nazwisko = trimmed(row, first + 1);
    document.numerAlbumu = trimmed(row, first + 2);
}

// Reads the listed documents a chunk at a time: `readDocuments` fills the
// documents of the chunk's ids, `readLines` then appends their lines; the
// documents come out in the order of the listing.
template <typename ReadDocuments, typename ReadLines>
IssuedDocumentsReport::Contents readListing(IssuedDocumentsReport::Kind kind,
                                            const IssuedDocuments::Listing &listing, const QDate &from,
                                            const QDate &to, ReadDocuments readDocuments, ReadLines readLines)
{
    // The sum is taken from the listing as it stands, not added up from the documents read, so a
    // document left out below still counts in it.
    IssuedDocumentsReport::Contents contents;
    contents.kind = kind;
    contents.from = from;
    contents.to = to;
    contents.sum = listing.sum;
    contents.documents.reserve(listing.documents.size());

    const QList<IssuedDocuments::ListedDocument> &listed = listing.documents;
    // Were idsPerStatement 300, a listing of 700 documents would be read as positions 0–299,
    // 300–599 and 600–699, with one pair of statements per chunk.
    for (qsizetype start = 0; start < listed.size(); start += SqlIdChunks::idsPerStatement) {
        const qsizetype end = std::min(listed.size(), start + SqlIdChunks::idsPerStatement);
        QList<int> ids;
        ids.reserve(end - start);
        for (qsizetype i = start; i < end; ++i)
            ids.append(listed.at(i).id);
        // The hash lives for one chunk only, so at most one chunk's documents are held besides the
        // finished list.
        QHash<int, Document> documents;
        documents.reserve(ids.size());
        // readLines only looks up ids already in the hash and drops rows for any other id, so it
        // must run after readDocuments has created the entries.
        readDocuments(ids, documents);
        readLines(ids, documents);
        for (qsizetype i = start; i < end; ++i) {
            const auto found = documents.find(listed.at(i).id);
            // A listed id that came back from no row has left the database since the listing was
            // made; it is skipped, and the report then shows fewer documents than the listing.
            if (found == documents.end())
                continue;
            // The number is the one the listing shows, not one read from the database, so the
            // report matches the list it was printed from.
            found->numer = listed.at(i).numer;
            contents.documents.append(std::move(*found));
        }
    }
    return contents;
}

} // namespace

IssuedDocumentsReport::IssuedDocumentsReport(Database &database)
    : m_database(database)
{
}

// Joins nazwa and adres with a blank, and kod and miasto likewise, trimming each result so an
// empty part leaves no stray blank. A comma goes between them only when both are present:
// ("Nabywca", "ABC", "", "00-001", "Miasto") gives "Nabywca: ABC, 00-001 Miasto", and an empty
// name gives "Nabywca: 00-001 Miasto". The caption and colon appear even when every part is empty.
QString IssuedDocumentsReport::partyText(const QString &caption, const QString &nazwa, const QString &adres,
                                         const QString &kod, const QString &miasto)
{
    // With adres empty the join gives "ABC " and the outer trim turns it into "ABC".
    const QString name = QStringList{nazwa.trimmed(), adres.trimmed()}.join(QLatin1Char(' ')).trimmed();
    const QString place = QStringList{kod.trimmed(), miasto.trimmed()}.join(QLatin1Char(' ')).trimmed();
    QString text = caption + QStringLiteral(": ") + name;
    if (!place.isEmpty())
        text += (name.isEmpty() ? QString() : QStringLiteral(", ")) + place;
    return text;
}

// Builds up to three parts: the name, the address, and the postcode with the town. Comparing
// QString() with an empty string counts them as equal, so removeAll drops the empty parts. An
// empty address gives "Jan Kowalski, 00-001 Miasto", and all-empty input gives an empty text.
QString IssuedDocumentsReport::studentText(const QString &imie, const QString &nazwisko, const QString &adres,
                                           const QString &kod, const QString &miasto)
{
    QStringList parts{QStringList{imie.trimmed(), nazwisko.trimmed()}.join(QLatin1Char(' ')).trimmed(),
                      adres.trimmed(), QStringList{kod.trimmed(), miasto.trimmed()}.join(QLatin1Char(' ')).trimmed()};
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

// The inner join to wplaty leaves out an invoice whose payment row is gone. The left joins keep a
// document whose student, payer or recipient row is missing.
IssuedDocumentsReport::Contents IssuedDocumentsReport::accountingDocuments(const IssuedDocuments::Listing &listing,
                                                                           const QDate &from, const QDate &to)
{
    // The lambdas capture this reference instead of the report itself.
    Database &database = m_database;
    const auto readDocuments = [&database](const QList<int> &ids, QHash<int, Document> &documents) {
        SqlIdChunks::read(database,
                  QStringLiteral(
                      "select faktury.IDFaktury, studenci.Imie, studenci.Nazwisko, studenci.NumerAlbumu, "
                      "studenci.AdresZameldowania, studenci.KodZameldowania, studenci.MiastoZameldowania, "
                      "wplaty.Kwota, wplaty.lcid, wplaty.DataZaplaty, wplaty.DataWystawieniaFaktury, "
                      "wplaty.tytulPlatnik, p.idplatnika, p.nazwa, p.adres, p.kod, p.miasto, "
                      "wplaty.tytulOdbiorca, o.idplatnika, o.nazwa, o.adres, o.kod, o.miasto "
                      "from faktury inner join wplaty on wplaty.IDW = faktury.IDWplaty "
                      "left join studenci on studenci.ID = wplaty.IDStudenta "
                      "left join platnicy p on p.idplatnika = wplaty.idplatnika "
                      "left join platnicy o on o.idplatnika = wplaty.idodbiorcy "
                      "where faktury.IDFaktury in (%1)"),
                  ids, [&documents](const SqlQuery &row) {
                      // operator[] creates the entry for this id; only ids that come back here are
                      // kept by readListing.
                      Document &document = documents[row.toInt(0)];
                      readStudent(row, 1, document);
                      document.kwota = row.money(7);
                      document.currency = AccountDisplay::currencyOf(row.value(8));
                      document.dataZaplaty = row.date(9);
                      document.dataWystawienia = row.date(10);
                      // A payer or recipient whose row is gone is not named.
                      if (!row.isNull(12))
                          document.parties.append(partyText(PartyRoles::titleOf(row.value(11), QStringLiteral("Nabywca")),
                                                            row.text(13), row.text(14), row.text(15), row.text(16)));
                      // Column 18 is the recipient's key from platnicy, which is null when that
                      // left join found no row.
                      if (!row.isNull(18))
                          document.parties.append(partyText(PartyRoles::titleOf(row.value(17), QStringLiteral("Odbiorca")),
                                                            row.text(19), row.text(20), row.text(21), row.text(22)));
                      // When neither the payer nor the recipient was found, the student and their
                      // registered address stand in as the only party.
                      if (document.parties.isEmpty())
                          document.parties.append(studentText(document.imie, document.nazwisko, row.text(4),
                                                              row.text(5), row.text(6)));
                  });
    };
    // Reads the charges of each document's payment. They are ordered by document, then due date,
    // then charge id, so each document's lines come out in that order.
    const auto readCharges = [&database](const QList<int> &ids, QHash<int, Document> &documents) {
        SqlIdChunks::read(database,
                  QStringLiteral("select faktury.IDFaktury, obciazenia.DataWymagalnosci, obciazenia.Kwota, "
                                 "obciazenia.lcid, obciazenia.ZaCo "
                                 "from faktury inner join obciazenia on obciazenia.IDW = faktury.IDWplaty "
                                 "where faktury.IDFaktury in (%1) "
                                 "order by faktury.IDFaktury, obciazenia.DataWymagalnosci, obciazenia.IDObciazenia"),
                  ids, [&documents](const SqlQuery &row) {
                      const auto document = documents.find(row.toInt(0));
                      if (document == documents.end())
                          return;
                      // A charge has a due date and a quantity of 0, the convention Line keeps for
                      // charges.
                      document->lines.append({row.date(1), 0, row.money(2), AccountDisplay::currencyOf(row.value(3)),
                                              trimmed(row, 4)});
                  });
    };
    return readListing(Kind::Accounting, listing, from, to, readDocuments, readCharges);
}

// Unlike accounting documents, a pro-forma invoice stores its buyer and recipient on its own row,
// so no payer table is joined.
IssuedDocumentsReport::Contents IssuedDocumentsReport::proFormaInvoices(const IssuedDocuments::Listing &listing,
                                                                        const QDate &from, const QDate &to)
{
    Database &database = m_database;
    const auto readInvoices = [&database](const QList<int> &ids, QHash<int, Document> &documents) {
        SqlIdChunks::read(database,
                  QStringLiteral(
                      "select FakturaPro.idfp, studenci.Imie, studenci.Nazwisko, studenci.NumerAlbumu, "
                      "studenci.AdresZameldowania, studenci.KodZameldowania, studenci.MiastoZameldowania, "
                      "FakturaPro.Wartosc, FakturaPro.lcid, FakturaPro.DataZaplaty, FakturaPro.Data, "
                      "FakturaPro.tytul1, FakturaPro.Nazwa, FakturaPro.Adres, FakturaPro.Kod, FakturaPro.Miasto, "
                      "FakturaPro.tytul2, FakturaPro.oNazwa, FakturaPro.oAdres, FakturaPro.oKod, FakturaPro.oMiasto "
                      "from FakturaPro left join studenci on studenci.ID = FakturaPro.idstudenta "
                      "where FakturaPro.idfp in (%1)"),
                  ids, [&documents](const SqlQuery &row) {
                      Document &document = documents[row.toInt(0)];
                      readStudent(row, 1, document);
                      document.kwota = row.money(7);
                      document.currency = AccountDisplay::currencyOf(row.value(8));
                      document.dataZaplaty = row.date(9);
                      // A pro-forma invoice is issued when it is made.
                      document.dataWystawienia = row.date(10);
                      // Uses the stored title when it is not blank, otherwise the default caption.
                      const auto caption = [&row](int column, const char *defaultCaption) {
                          const QString stored = trimmed(row, column);
                          return stored.isEmpty() ? QString::fromUtf8(defaultCaption) : stored;
                      };
                      // An invoice made out to nobody else names the student.
                      if (trimmed(row, 12).isEmpty())
                          document.parties.append(studentText(document.imie, document.nazwisko, row.text(4),
                                                              row.text(5), row.text(6)));
                      else
                          document.parties.append(partyText(caption(11, "Nabywca"), row.text(12), row.text(13),
                                                            row.text(14), row.text(15)));
                      // A recipient is named only when its name column is not blank.
                      if (!trimmed(row, 17).isEmpty())
                          document.parties.append(partyText(caption(16, "Odbiorca"), row.text(17), row.text(18),
                                                            row.text(19), row.text(20)));
                  });
    };
    const auto readLines = [&database](const QList<int> &ids, QHash<int, Document> &documents) {
        SqlIdChunks::read(database,
                  QStringLiteral("select idfp, opis, ilosc, wartosc from FakturaProPoz where idfp in (%1) "
                                 "order by idfp, idfpoz"),
                  ids, [&documents](const SqlQuery &row) {
                      const auto document = documents.find(row.toInt(0));
                      if (document == documents.end())
                          return;
                      // The line table has no currency column, so each line takes its invoice's
                      // currency. That currency is set by readInvoices, which is one more reason
                      // readLines must run second.
                      document->lines.append({QDate(), row.toInt(2), row.money(3), document->currency,
                                              trimmed(row, 1)});
                  });
    };
    return readListing(Kind::ProForma, listing, from, to, readInvoices, readLines);
}
