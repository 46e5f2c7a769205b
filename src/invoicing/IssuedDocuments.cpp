/*
 * Builds the "issued documents" listings from `faktury` joined to `wplaty` and from `FakturaPro`,
 * and reads the full rows shown. A listing query reads only ids, numbers, amounts and a flag
 * telling whether all three party texts are already stored. The flagged ids are reread with their
 * student and payer ids, and the missing texts are composed from `studenci` and `platnicy`. They
 * are then written back in one transaction, so later listings show them as stored. Details are
 * read in id chunks through `SqlIdChunks`, collected by id and returned in the caller's order.
 */
#include "invoicing/IssuedDocuments.h"

#include "core/AccountDisplay.h"
#include "core/Database.h"
#include "core/SqlIdChunks.h"
#include "core/SqlQuery.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The rows read by id, in the order of the ids.
template <typename Row>
QList<Row> inOrder(const QHash<int, Row> &rows, const QList<int> &ids)
{
    // Ids with no row are skipped, so the result can be shorter than `ids`; an id given twice
    // yields its row twice.
    QList<Row> ordered;
    ordered.reserve(ids.size());
    for (int id : ids) {
        if (const auto found = rows.constFind(id); found != rows.cend())
            ordered.append(*found);
    }
    return ordered;
}

// Keyed by student ID; a student with no `studenci` row has no entry, and `value()` on it later
// gives an empty text.
QHash<int, QString> studentTexts(Database &database, const QList<int> &ids)
{
    QHash<int, QString> texts;
    SqlIdChunks::read(database,
              QStringLiteral("select ID, Nazwisko, Imie, AdresZameldowania, KodZameldowania, MiastoZameldowania "
                             "from studenci where ID in (%1)"),
              ids, [&texts](const SqlQuery &row) {
                  texts.insert(row.toInt(0),
                               IssuedDocuments::studentText(row.text(1), row.text(2), row.text(3), row.text(4),
                                                            row.text(5)));
              });
    return texts;
}

// Keyed by `idplatnika`; a payer with an empty name gets "-" from `partyText`.
QHash<int, QString> payerTexts(Database &database, const QList<int> &ids)
{
    QHash<int, QString> texts;
    SqlIdChunks::read(database, QStringLiteral("select idplatnika, nazwa, adres, kod, miasto from platnicy where idplatnika in (%1)"),
              ids, [&texts](const SqlQuery &row) {
                  texts.insert(row.toInt(0),
                               IssuedDocuments::partyText(row.text(1), row.text(2), row.text(3), row.text(4)));
              });
    return texts;
}

// 1 for a document with at least one of its texts still empty.
QString unfilledFlag(const QString &table)
{
    // `arg` replaces every `%1` with the table name; a null or empty text in any of the three
    // flags the document.
    return QStringLiteral("case when isnull(%1.Student, '') = '' or isnull(%1.Platnik, '') = '' "
                          "or isnull(%1.Odbiorca, '') = '' then 1 else 0 end")
        .arg(table);
}

// A document whose texts are to be filled: what it has, and the payers of
// its payment (platnicy) for the texts it does not have.
struct Unfilled
{
    int documentId = 0;
    int studentId = 0;
    IssuedDocuments::Parties parties;
    // Left 0 by `proFormaToFill`; an id of 0 or less is never looked up.
    int payerId = 0;
    int recipientId = 0;
};

// Fills the empty texts and stores all three on the document rows, in one
// transaction.
void fillParties(Database &database, QList<Unfilled> unfilled, const QString &update)
{
    // An empty list reads nothing and opens no transaction.
    if (unfilled.isEmpty())
        return;
    QSet<int> students;
    QSet<int> payers;
    // Ids are gathered first so each student and payer record is read once for all documents, and
    // only for texts still empty; payer and recipient share one set because both come from
    // `platnicy`.
    for (const Unfilled &document : unfilled) {
        if (document.parties.student.isEmpty())
            students.insert(document.studentId);
        if (document.parties.platnik.isEmpty() && document.payerId > 0)
            payers.insert(document.payerId);
        if (document.parties.odbiorca.isEmpty() && document.recipientId > 0)
            payers.insert(document.recipientId);
    }
    const QHash<int, QString> studentText = studentTexts(database, students.values());
    const QHash<int, QString> payerText = payerTexts(database, payers.values());
    // A payer id with no text (0, negative, or no `platnicy` row) stores "-".
    const QString none = QStringLiteral("-");

    // Example: student text set, both payer texts empty, `payerId` 7, `recipientId` 0: `platnik`
    // becomes the text of payer 7, `odbiorca` becomes "-". All three texts are bound and stored,
    // including those already set.
    Transaction transaction(database);
    SqlQuery store = database.prepare(update);
    for (Unfilled &document : unfilled) {
        IssuedDocuments::Parties &parties = document.parties;
        // A student with no `studenci` row stays empty, so the row remains flagged and is tried
        // again at the next listing.
        if (parties.student.isEmpty())
            parties.student = studentText.value(document.studentId);
        if (parties.platnik.isEmpty())
            parties.platnik = payerText.value(document.payerId, none);
        if (parties.odbiorca.isEmpty())
            parties.odbiorca = payerText.value(document.recipientId, none);
        store.bind(QStringLiteral("s"), parties.student)
            .bind(QStringLiteral("p"), parties.platnik)
            .bind(QStringLiteral("o"), parties.odbiorca)
            .bind(QStringLiteral("id"), document.documentId)
            .execute();
    }
    transaction.commit();
}

// Column order matches the fields of `Unfilled`: document id, student, the three stored texts,
// then payer and recipient ids.
QList<Unfilled> accountingToFill(Database &database, const QList<int> &ids)
{
    QList<Unfilled> unfilled;
    SqlIdChunks::read(database,
              QStringLiteral("select faktury.IDFaktury, wplaty.IDStudenta, faktury.Student, faktury.Platnik, "
                             "faktury.Odbiorca, wplaty.idplatnika, wplaty.idodbiorcy "
                             "from faktury inner join wplaty on faktury.IDWplaty = wplaty.IDW "
                             "where faktury.IDFaktury in (%1)"),
              ids, [&unfilled](const SqlQuery &row) {
                  unfilled.append({row.toInt(0), row.toInt(1), {row.text(2), row.text(3), row.text(4)}, row.toInt(5),
                                   row.toInt(6)});
              });
    return unfilled;
}

// A pro-forma invoice names its payer and recipient itself.
IssuedDocuments::Parties proFormaParties(const SqlQuery &row, int first)
{
    // `first` points at the first of the `proFormaPartyColumns`: stored texts at +0..+2, the
    // pro-forma's own payer at +3..+6, its recipient (`o` columns) at +7..+10. `partyText` never
    // returns empty, so only the student text can still be empty afterwards.
    IssuedDocuments::Parties parties{row.text(first), row.text(first + 1), row.text(first + 2)};
    if (parties.platnik.isEmpty())
        parties.platnik = IssuedDocuments::partyText(row.text(first + 3), row.text(first + 4), row.text(first + 5),
                                                     row.text(first + 6));
    if (parties.odbiorca.isEmpty())
        parties.odbiorca = IssuedDocuments::partyText(row.text(first + 7), row.text(first + 8), row.text(first + 9),
                                                      row.text(first + 10));
    return parties;
}

// Read by position in `proFormaParties`; the order here must match its offsets.
const QString proFormaPartyColumns = QStringLiteral(
    "FakturaPro.Student, FakturaPro.Platnik, FakturaPro.Odbiorca, FakturaPro.Nazwa, FakturaPro.Adres, "
    "FakturaPro.Kod, FakturaPro.Miasto, FakturaPro.oNazwa, FakturaPro.oAdres, FakturaPro.oKod, FakturaPro.oMiasto");

// Because `proFormaParties` already fills both payer texts, `fillParties` only looks up students
// for these rows.
QList<Unfilled> proFormaToFill(Database &database, const QList<int> &ids)
{
    QList<Unfilled> unfilled;
    SqlIdChunks::read(database,
              QStringLiteral("select FakturaPro.idfp, FakturaPro.idstudenta, ") + proFormaPartyColumns
                  + QStringLiteral(" from FakturaPro where FakturaPro.idfp in (%1)"),
              ids, [&unfilled](const SqlQuery &row) {
                  unfilled.append({row.toInt(0), row.toInt(1), proFormaParties(row, 2)});
              });
    return unfilled;
}

// Reads every student ID, once per accounting listing.
QSet<int> registeredStudents(Database &database)
{
    SqlQuery query = database.prepare(QStringLiteral("select ID from studenci"));
    query.execute();
    QSet<int> ids;
    while (query.next())
        ids.insert(query.toInt(0));
    return ids;
}

} // namespace

IssuedDocuments::IssuedDocuments(Database &database)
    : m_database(database)
{
}

// Empty parts are not skipped: surname S, first name F, no street, code C, city M give "S F, , C
// M".
QString IssuedDocuments::studentText(const QString &nazwisko, const QString &imie, const QString &adres,
                                     const QString &kod, const QString &miasto)
{
    return nazwisko + QLatin1Char(' ') + imie + QStringLiteral(", ") + adres + QStringLiteral(", ") + kod
         + QLatin1Char(' ') + miasto;
}

QString IssuedDocuments::partyText(const QString &nazwa, const QString &adres, const QString &kod,
                                   const QString &miasto)
{
    // Only the name decides "-"; a name with an empty address still gets the commas.
    if (nazwa.isEmpty())
        return QStringLiteral("-");
    return nazwa + QStringLiteral(", ") + adres + QStringLiteral(", ") + kod + QLatin1Char(' ') + miasto;
}

IssuedDocuments::Listing IssuedDocuments::accountingDocuments(const QDate &from, const QDate &to,
                                                              bool onlyWithPaymentTerm)
{
    // Joining the student rows (to leave out the documents of students no
    // longer registered) and sorting would make the embedded engine visit a
    // wide row and a disk sort per document; both are done here instead.
    const QSet<int> registered = registeredStudents(m_database);
    SqlQuery query = m_database.prepare(
        QStringLiteral("select faktury.IDFaktury, wplaty.IDStudenta, faktury.Numer, wplaty.Kwota, wplaty.DataZaplaty, ")
        + unfilledFlag(QStringLiteral("faktury"))
        + QStringLiteral(" from faktury inner join wplaty on faktury.IDWplaty = wplaty.IDW "
                         "where faktury.data >= :d1 and faktury.data < :d2")
        + (onlyWithPaymentTerm ? QStringLiteral(" and isnull(wplaty.zterminem, 0) = 1") : QString()));
    // `to.addDays(1)` with a strict `<` keeps all of `to`, even if the stored dates carry a time:
    // 1 to 31 March reads `data >= 1 March and < 1 April`.
    query.bind(QStringLiteral("d1"), from).bind(QStringLiteral("d2"), to.addDays(1)).execute();

    // By the day of payment and the number, the latest first.
    using Key = std::pair<qint64, int>;
    // Each entry pairs its sort key (Julian day of `DataZaplaty`, number) with the listed
    // document.
    std::vector<std::pair<Key, ListedDocument>> listed;
    Listing listing;
    QList<int> unfilled;
    while (query.next()) {
        const int studentId = query.toInt(1);
        // Documents of unregistered students are skipped before the sum, so `sum` covers exactly
        // the listed documents.
        if (!registered.contains(studentId))
            continue;
        const int numer = query.toInt(2);
        listed.emplace_back(Key(query.date(4).toJulianDay(), numer),
                            ListedDocument{query.toInt(0), studentId, QString::number(numer)});
        // The sum adds the payment's `Kwota`, not a value stored on the document.
        listing.sum += query.money(3);
        // Column 5 is the `unfilledFlag`; only these ids are reread to fill their texts.
        if (query.toBool(5))
            unfilled.append(query.toInt(0));
    }
    // Texts are stored before returning; the listing itself carries no texts, `accountingDetails`
    // reads them from the rows.
    fillParties(m_database, accountingToFill(m_database, unfilled),
                QStringLiteral("update faktury set Student = :s, Platnik = :p, Odbiorca = :o where IDFaktury = :id"));
    // `b < a` sorts descending: on day D numbers 9 then 5, then day D-1 number 12; `stable_sort`
    // keeps read order for equal keys.
    std::stable_sort(listed.begin(), listed.end(), [](const auto &a, const auto &b) { return b.first < a.first; });
    listing.documents.reserve(qsizetype(listed.size()));
    for (auto &entry : listed)
        listing.documents.append(std::move(entry.second));
    return listing;
}

IssuedDocuments::Listing IssuedDocuments::proFormaInvoices(const QDate &from, const QDate &to, bool hidePaid)
{
    // Here the join to `studenci` filters in SQL and `order by` sorts, so no in-memory sort
    // follows; the date then `numer` descending.
    SqlQuery query = m_database.prepare(
        QStringLiteral("select FakturaPro.idfp, FakturaPro.idstudenta, FakturaPro.numerFull, FakturaPro.Wartosc, ")
        + unfilledFlag(QStringLiteral("FakturaPro"))
        + QStringLiteral(" from FakturaPro inner join studenci on studenci.ID = FakturaPro.idstudenta "
                         "where FakturaPro.Data >= :d1 and FakturaPro.Data < :d2 ")
        + (hidePaid ? QStringLiteral("and isnull(FakturaPro.Zaplacona, 0) = 0 ") : QString())
        + QStringLiteral("order by FakturaPro.Data desc, FakturaPro.numer desc"));
    query.bind(QStringLiteral("d1"), from).bind(QStringLiteral("d2"), to.addDays(1)).execute();

    Listing listing;
    QList<int> unfilled;
    while (query.next()) {
        listing.documents.append({query.toInt(0), query.toInt(1), query.text(2)});
        listing.sum += query.money(3);
        if (query.toBool(4))
            unfilled.append(query.toInt(0));
    }
    // The pro-forma update uses the same `:s`, `:p`, `:o`, `:id` names that `fillParties` binds.
    fillParties(m_database, proFormaToFill(m_database, unfilled),
                QStringLiteral("update FakturaPro set Student = :s, Platnik = :p, Odbiorca = :o where idfp = :id"));
    return listing;
}

// The texts are read as stored, not filled; an id never listed may still have empty texts.
QList<IssuedDocuments::AccountingDocument> IssuedDocuments::accountingDetails(const QList<int> &ids)
{
    QHash<int, AccountingDocument> documents;
    SqlIdChunks::read(m_database,
              QStringLiteral("select faktury.IDFaktury, wplaty.IDStudenta, faktury.Numer, faktury.Student, "
                             "faktury.Platnik, faktury.Odbiorca, faktury.Tytulem, wplaty.Kwota, wplaty.lcid, "
                             "wplaty.Sposob, wplaty.DataZaplaty, faktury.data, wplaty.DataWystawieniaFaktury "
                             "from faktury inner join wplaty on faktury.IDWplaty = wplaty.IDW "
                             "where faktury.IDFaktury in (%1)"),
              ids, [&documents](const SqlQuery &query) {
                  // `operator[]` default-constructs the entry, so every field left unset keeps its
                  // default.
                  AccountingDocument &document = documents[query.toInt(0)];
                  document.studentId = query.toInt(1);
                  document.numer = query.toInt(2);
                  document.parties = {query.text(3), query.text(4), query.text(5)};
                  document.tytulem = query.text(6);
                  document.kwota = query.money(7);
                  document.currency = AccountDisplay::currencyOf(query.value(8));
                  document.sposob = query.text(9);
                  document.dataZaplaty = query.date(10);
                  document.data = query.date(11);
                  document.dataWystawienia = query.date(12);
              });
    return inOrder(documents, ids);
}

QList<IssuedDocuments::ProForma> IssuedDocuments::proFormaDetails(const QList<int> &ids)
{
    QHash<int, ProForma> invoices;
    SqlIdChunks::read(m_database,
              QStringLiteral("select FakturaPro.idfp, FakturaPro.idstudenta, FakturaPro.numerFull, "
                             "FakturaPro.Wartosc, FakturaPro.lcid, FakturaPro.Sposob, FakturaPro.Data, "
                             "FakturaPro.Zaplacona, FakturaPro.DataZaplaty, ")
                  + proFormaPartyColumns + QStringLiteral(" from FakturaPro where FakturaPro.idfp in (%1)"),
              ids, [&invoices](const SqlQuery &query) {
                  // Same pattern as `accountingDetails`, keyed by `idfp`.
                  ProForma &invoice = invoices[query.toInt(0)];
                  invoice.studentId = query.toInt(1);
                  invoice.numer = query.text(2);
                  invoice.wartosc = query.money(3);
                  invoice.currency = AccountDisplay::currencyOf(query.value(4));
                  invoice.sposob = query.text(5);
                  invoice.data = query.date(6);
                  invoice.zaplacona = query.toBool(7);
                  invoice.dataZaplaty = query.date(8);
                  // The party columns start after the nine leading ones, at 9.
                  invoice.parties = proFormaParties(query, 9);
              });
    return inOrder(invoices, ids);
}
