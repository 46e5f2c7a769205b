#include "invoicing/IssuedDocuments.h"

#include "core/AccountDisplay.h"
#include "core/Database.h"
#include "core/SqlQuery.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The server accepts at most 2100 parameters in one statement.
constexpr qsizetype idsPerStatement = 500;

// Runs `select … where <key> in (%1)` for the ids, a chunk at a time.
template <typename OnRow>
void readByIds(Database &database, const QString &statement, const QSet<int> &ids, OnRow onRow)
{
    const QList<int> all(ids.cbegin(), ids.cend());
    for (qsizetype start = 0; start < all.size(); start += idsPerStatement) {
        const QList<int> chunk = all.mid(start, idsPerStatement);
        QStringList placeholders;
        for (qsizetype i = 0; i < chunk.size(); ++i)
            placeholders.append(QStringLiteral(":i%1").arg(i));
        SqlQuery query = database.prepare(statement.arg(placeholders.join(QLatin1Char(','))));
        for (qsizetype i = 0; i < chunk.size(); ++i)
            query.bind(placeholders.at(i), chunk.at(i));
        query.execute();
        while (query.next())
            onRow(query);
    }
}

QHash<int, QString> studentTexts(Database &database, const QSet<int> &ids)
{
    QHash<int, QString> texts;
    readByIds(database,
              QStringLiteral("select ID, Nazwisko, Imie, AdresZameldowania, KodZameldowania, MiastoZameldowania "
                             "from studenci where ID in (%1)"),
              ids, [&texts](const SqlQuery &row) {
                  texts.insert(row.toInt(0),
                               IssuedDocuments::studentText(row.text(1), row.text(2), row.text(3), row.text(4),
                                                            row.text(5)));
              });
    return texts;
}

QHash<int, QString> payerTexts(Database &database, const QSet<int> &ids)
{
    QHash<int, QString> texts;
    readByIds(database, QStringLiteral("select idplatnika, nazwa, adres, kod, miasto from platnicy where idplatnika in (%1)"),
              ids, [&texts](const SqlQuery &row) {
                  texts.insert(row.toInt(0),
                               IssuedDocuments::partyText(row.text(1), row.text(2), row.text(3), row.text(4)));
              });
    return texts;
}

// A listed document with at least one of its texts still empty.
struct Unfilled
{
    qsizetype row = 0;
    int documentId = 0;
    // Payers of the payment (platnicy), for texts not filled from the row itself.
    int payerId = 0;
    int recipientId = 0;
};

bool complete(const IssuedDocuments::Parties &parties)
{
    return !parties.student.isEmpty() && !parties.platnik.isEmpty() && !parties.odbiorca.isEmpty();
}

// Fills the empty texts of the rows and stores all three on the document
// rows, in one transaction.
template <typename Row>
void fillParties(Database &database, QList<Row> &rows, const QList<Unfilled> &unfilled, const QString &update)
{
    if (unfilled.isEmpty())
        return;
    QSet<int> students;
    QSet<int> payers;
    for (const Unfilled &document : unfilled) {
        const IssuedDocuments::Parties &parties = rows.at(document.row).parties;
        if (parties.student.isEmpty())
            students.insert(rows.at(document.row).studentId);
        if (parties.platnik.isEmpty() && document.payerId > 0)
            payers.insert(document.payerId);
        if (parties.odbiorca.isEmpty() && document.recipientId > 0)
            payers.insert(document.recipientId);
    }
    const QHash<int, QString> studentText = studentTexts(database, students);
    const QHash<int, QString> payerText = payerTexts(database, payers);
    const QString none = QStringLiteral("-");

    Transaction transaction(database);
    SqlQuery store = database.prepare(update);
    for (const Unfilled &document : unfilled) {
        Row &row = rows[document.row];
        IssuedDocuments::Parties &parties = row.parties;
        if (parties.student.isEmpty())
            parties.student = studentText.value(row.studentId);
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

QSet<int> registeredStudents(Database &database)
{
    SqlQuery query = database.prepare(QStringLiteral("select ID from studenci"));
    query.execute();
    QSet<int> ids;
    while (query.next())
        ids.insert(query.toInt(0));
    return ids;
}

// The rows by their keys, greatest first (equal keys keep their order).
// Sorting the keys and moving each row once keeps a long list quick.
template <typename Row, typename KeyOf>
QList<Row> latestFirst(QList<Row> rows, KeyOf keyOf)
{
    using Key = decltype(keyOf(rows.first()));
    std::vector<std::pair<Key, qsizetype>> order;
    order.reserve(size_t(rows.size()));
    for (qsizetype index = 0; index < rows.size(); ++index)
        order.emplace_back(keyOf(rows.at(index)), index);
    std::stable_sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return b.first < a.first; });
    QList<Row> sorted;
    sorted.reserve(rows.size());
    for (const auto &entry : order)
        sorted.append(std::move(rows[entry.second]));
    return sorted;
}

} // namespace

IssuedDocuments::IssuedDocuments(Database &database)
    : m_database(database)
{
}

QString IssuedDocuments::studentText(const QString &nazwisko, const QString &imie, const QString &adres,
                                     const QString &kod, const QString &miasto)
{
    return nazwisko + QLatin1Char(' ') + imie + QStringLiteral(", ") + adres + QStringLiteral(", ") + kod
         + QLatin1Char(' ') + miasto;
}

QString IssuedDocuments::partyText(const QString &nazwa, const QString &adres, const QString &kod,
                                   const QString &miasto)
{
    if (nazwa.isEmpty())
        return QStringLiteral("-");
    return nazwa + QStringLiteral(", ") + adres + QStringLiteral(", ") + kod + QLatin1Char(' ') + miasto;
}

IssuedDocuments::Listing<IssuedDocuments::AccountingDocument>
IssuedDocuments::accountingDocuments(const QDate &from, const QDate &to, bool onlyWithPaymentTerm)
{
    // A year holds a hundred thousand documents and more. Joining the student
    // rows (to leave out the documents of students no longer registered) and
    // sorting would make the embedded engine visit a wide row and a disk
    // sort per document; both are done here on the students' ids instead.
    const QSet<int> registered = registeredStudents(m_database);
    SqlQuery query = m_database.prepare(
        QStringLiteral("select faktury.IDFaktury, wplaty.IDStudenta, faktury.Numer, faktury.Student, faktury.Platnik, "
                       "faktury.Odbiorca, faktury.Tytulem, wplaty.Kwota, wplaty.lcid, wplaty.Sposob, "
                       "wplaty.DataZaplaty, faktury.data, wplaty.DataWystawieniaFaktury, wplaty.idplatnika, "
                       "wplaty.idodbiorcy "
                       "from faktury inner join wplaty on faktury.IDWplaty = wplaty.IDW "
                       "where faktury.data >= :d1 and faktury.data < :d2")
        + (onlyWithPaymentTerm ? QStringLiteral(" and isnull(wplaty.zterminem, 0) = 1") : QString()));
    query.bind(QStringLiteral("d1"), from).bind(QStringLiteral("d2"), to.addDays(1)).execute();

    Listing<AccountingDocument> listing;
    QList<Unfilled> unfilled;
    while (query.next()) {
        if (!registered.contains(query.toInt(1)))
            continue;
        AccountingDocument &document = listing.rows.emplaceBack();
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
        if (!complete(document.parties))
            unfilled.append({listing.rows.size() - 1, query.toInt(0), query.toInt(13), query.toInt(14)});
        listing.sum += document.kwota;
    }
    fillParties(m_database, listing.rows, unfilled,
                QStringLiteral("update faktury set Student = :s, Platnik = :p, Odbiorca = :o where IDFaktury = :id"));
    listing.rows = latestFirst(std::move(listing.rows), [](const AccountingDocument &document) {
        return std::pair(document.dataZaplaty.toJulianDay(), document.numer);
    });
    return listing;
}

IssuedDocuments::Listing<IssuedDocuments::ProForma> IssuedDocuments::proFormaInvoices(const QDate &from,
                                                                                      const QDate &to, bool hidePaid)
{
    SqlQuery query = m_database.prepare(
        QStringLiteral("select FakturaPro.idfp, FakturaPro.idstudenta, FakturaPro.numerFull, FakturaPro.Student, "
                       "FakturaPro.Platnik, FakturaPro.Odbiorca, FakturaPro.Wartosc, FakturaPro.lcid, "
                       "FakturaPro.Sposob, FakturaPro.Data, FakturaPro.Zaplacona, FakturaPro.DataZaplaty, "
                       "FakturaPro.Nazwa, FakturaPro.Adres, FakturaPro.Kod, FakturaPro.Miasto, "
                       "FakturaPro.oNazwa, FakturaPro.oAdres, FakturaPro.oKod, FakturaPro.oMiasto "
                       "from FakturaPro inner join studenci on studenci.ID = FakturaPro.idstudenta "
                       "where FakturaPro.Data >= :d1 and FakturaPro.Data < :d2 ")
        + (hidePaid ? QStringLiteral("and isnull(FakturaPro.Zaplacona, 0) = 0 ") : QString())
        + QStringLiteral("order by FakturaPro.Data desc, FakturaPro.numer desc"));
    query.bind(QStringLiteral("d1"), from).bind(QStringLiteral("d2"), to.addDays(1)).execute();

    Listing<ProForma> listing;
    QList<Unfilled> unfilled;
    while (query.next()) {
        ProForma invoice;
        invoice.studentId = query.toInt(1);
        invoice.numer = query.text(2);
        invoice.parties = {query.text(3), query.text(4), query.text(5)};
        invoice.wartosc = query.money(6);
        invoice.currency = AccountDisplay::currencyOf(query.value(7));
        invoice.sposob = query.text(8);
        invoice.data = query.date(9);
        invoice.zaplacona = query.toBool(10);
        invoice.dataZaplaty = query.date(11);
        if (!complete(invoice.parties)) {
            if (invoice.parties.platnik.isEmpty())
                invoice.parties.platnik = partyText(query.text(12), query.text(13), query.text(14), query.text(15));
            if (invoice.parties.odbiorca.isEmpty())
                invoice.parties.odbiorca = partyText(query.text(16), query.text(17), query.text(18), query.text(19));
            unfilled.append({listing.rows.size(), query.toInt(0), 0, 0});
        }
        listing.sum += invoice.wartosc;
        listing.rows.append(std::move(invoice));
    }
    fillParties(m_database, listing.rows, unfilled,
                QStringLiteral("update FakturaPro set Student = :s, Platnik = :p, Odbiorca = :o where idfp = :id"));
    return listing;
}
