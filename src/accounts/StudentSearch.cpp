/*
 * Finds students for the account page's grid and for the search dialog. Typed text is classified
 * first: a number followed by 'S' is a scanned album to open, a number searches album numbers by
 * prefix, anything else searches surnames by prefix. The text becomes an escaped LIKE pattern,
 * narrowed on SQLite by a range on the same column, and optional status and city filters add
 * subqueries. Plan names are filled in only after all rows have been read.
 */
#include "accounts/StudentSearch.h"

#include "catalogue/TPlan.h"
#include "core/Database.h"
#include "core/SqlQuery.h"

namespace {

// The grid's columns and joins; the condition follows.
const QString pageSelect = QStringLiteral(
    "SELECT id,imie,nazwisko,saldo,odsetki,numeralbumu,NazwaKierunku,NazwaSpecjalnosci,NazwaTrybu,"
    "semestr,GrupaJezykowa,GrupaKonwersatoryjna,AdresZameldowania,studenci.[plan],studenci.lcid "
    "FROM ((studenci LEFT OUTER JOIN kierunki ON kierunki.idkierunku=studenci.kierunek) "
    "LEFT OUTER JOIN specjalnosci ON specjalnosci.idspecjalnosci=studenci.specjalnosc) "
    "LEFT OUTER JOIN tryby ON tryby.idtrybu=studenci.tryb "
    "LEFT OUTER JOIN plany ON plany.idplanu=studenci.[plan] ");

// Unlike the grid's query this one joins statusy with an INNER JOIN, so a student whose status has
// no statusy row is left out; it also reads the address columns and datae.
const QString dialogSelect = QStringLiteral(
    "SELECT id,imie,nazwisko,numeralbumu,opis,NazwaKierunku,NazwaSpecjalnosci,NazwaTrybu,AdresKor,KodKor,"
    "MiastoKor,AdresZameldowania,KodZameldowania,MiastoZameldowania,GrupaKonwersatoryjna,GrupaJezykowa,"
    "studenci.[plan],datae "
    "FROM (((studenci LEFT OUTER JOIN kierunki ON kierunki.idkierunku=studenci.kierunek) "
    "LEFT OUTER JOIN specjalnosci ON specjalnosci.idspecjalnosci=studenci.specjalnosc) "
    "LEFT OUTER JOIN tryby ON tryby.idtrybu=studenci.tryb) "
    "INNER JOIN statusy ON studenci.status=statusy.idstatusu ");

// Bound as :p; with ESCAPE '!' a character preceded by '!' in the pattern matches literally.
const QString likeClause = QStringLiteral(" like :p escape '!' ");

// isWholeNumber rejects a text that parses to exactly this value.
constexpr int notANumber = -666;

// The second column of each row: the name beside the key.
QStringList secondColumn(Database &database, const QString &sql)
{
    // Run without bound parameters.
    SqlQuery query = database.prepare(sql);
    query.execute();
    QStringList names;
    while (query.next())
        names << query.text(1);
    return names;
}

// The plans by the names the account page shows: the city's name in place
// of its code letter. Read after the rows, on a connection free again.
template<typename Rows>
void namePlans(Database &database, Rows &rows)
{
    // With no rows the plans are not loaded at all.
    if (rows.isEmpty())
        return;
    TPlan plany(database);
    plany.Query();
    for (auto &row : rows)
        row.plan = plany.GetNazwa(row.planId);
}

} // namespace

StudentSearch::StudentSearch(Database &database)
    : m_database(database)
{
}

bool StudentSearch::isWholeNumber(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // For example "123" passes, while "12a", an empty text and the text of notANumber do not.
    return ok && value != notANumber;
}

StudentSearch::Action StudentSearch::classify(const QString &text)
{
    // An empty or one-character text never searches, so a lone "S" is ignored here.
    if (text.size() <= 1)
        return Action::Ignore;
    // For example "12345S" opens album "12345"; "12345s" is not a whole number and so searches
    // surnames.
    if (text.endsWith(u'S') && isWholeNumber(text.chopped(1)))
        return Action::OpenAlbum;
    return isWholeNumber(text) ? Action::SearchAlbum : Action::SearchSurname;
}

QString StudentSearch::scannedAlbum(const QString &text)
{
    // Drops the last character; meaningful only for text that classify marked OpenAlbum.
    return text.chopped(1);
}

QString StudentSearch::statusCondition(bool activeOnly)
{
    // activeOnly keeps status 0 only; otherwise every student except status 999 is listed.
    return activeOnly ? QStringLiteral(" and [status]=0 ") : QStringLiteral(" and [status]<>999 ");
}

QString StudentSearch::prefixPattern(const QString &text)
{
    QString pattern;
    pattern.reserve(text.size() + 4);
    // Each %, _, [ and the escape character itself is preceded by the escape character, so "Kow"
    // becomes "Kow%" and a typed % matches only a percent sign.
    for (const QChar c : text) {
        if (c == u'%' || c == u'_' || c == u'[' || c == escapeCharacter)
            pattern += escapeCharacter;
        pattern += c;
    }
    return pattern + u'%';
}

QList<StudentSearch::Row> StudentSearch::find(const QString &text, bool activeOnly, const Filters &filters)
{
    const Action action = classify(text);
    // Neither an ignored text nor a scanned album returns rows here.
    if (action == Action::Ignore || action == Action::OpenAlbum)
        return {};
    // Album numbers are matched as text prefixes, so "12" also finds "123".
    const QString column = action == Action::SearchAlbum ? QStringLiteral("numeralbumu") : QStringLiteral("nazwisko");
    QVariantHash parameters{{QStringLiteral("p"), prefixPattern(text)}};
    // parameters gains entries from prefixRange and filterConditions while the condition is built:
    // pattern, range, status, filters, then surname order.
    return readRows(QStringLiteral("where ") + column + likeClause + prefixRange(column, text, parameters)
                        + statusCondition(activeOnly) + filterConditions(filters, parameters)
                        + QStringLiteral("order by nazwisko "),
                    parameters);
}

QString StudentSearch::prefixRange(const QString &column, const QString &text, QVariantHash &parameters) const
{
    // The embedded engine cannot use an index for a LIKE it does not implement
    // itself; a range in the column's collation narrows the scan to the index
    // entries that can match. U+FFFF sorts after every character in that
    // collation. The server's LIKE uses its indexes by itself.
    if (m_database.engine() != Database::Engine::SQLite)
        return {};
    // For example "Kow" gives lo "Kow" and hi "Kow" followed by U+FFFF, so "Kowalski" falls inside
    // and "Kox" does not.
    parameters.insert(QStringLiteral("lo"), text);
    parameters.insert(QStringLiteral("hi"), text + QChar(0xFFFF));
    return QStringLiteral(" and ") + column + QStringLiteral(" >= :lo and ") + column + QStringLiteral(" < :hi ");
}

QString StudentSearch::filterConditions(const Filters &filters, QVariantHash &parameters)
{
    // By name, as the lists show them; a name may stand for several rows. A
    // student's status is the position of its row in idstatusu order, counted
    // from 0, whatever numbers the rows carry.
    QString conditions;
    if (!filters.status.isEmpty()) {
        // For example, with statusy ids 1, 4 and 9, choosing the name on id 4 matches
        // studenci.status 1, because one row has a smaller id.
        conditions += QStringLiteral("and studenci.[status] in (select (select count(*) from statusy earlier "
                                     "where earlier.idstatusu < chosen.idstatusu) from statusy chosen "
                                     "where chosen.opis = :fs) ");
        parameters.insert(QStringLiteral("fs"), filters.status);
    }
    if (!filters.city.isEmpty()) {
        // City and branch filter the same plany.idMiasta column with their own parameters; when
        // both are set, both conditions must hold.
        conditions += QStringLiteral("and plany.idMiasta in (select id from miasta where miasto = :fc) ");
        parameters.insert(QStringLiteral("fc"), filters.city);
    }
    if (!filters.branch.isEmpty()) {
        conditions += QStringLiteral("and plany.idMiasta in (select id from miasta where miasto = :fb) ");
        parameters.insert(QStringLiteral("fb"), filters.branch);
    }
    return conditions;
}

QList<StudentSearch::Row> StudentSearch::premiumChanges()
{
    // isnull makes a null flag 0: students with premium and premiumset set but premiumakcept not,
    // ordered by surname, with no parameters.
    return readRows(QStringLiteral("where isnull(premium,0)=1 and isnull(premiumset,0)=1 and isnull(premiumakcept,0)=0 "
                                   "order by nazwisko "),
                    {});
}

QList<StudentSearch::Row> StudentSearch::readRows(const QString &where, const QVariantHash &parameters)
{
    // The where text goes after the joins of pageSelect, so it can use the joined plany and the
    // other tables.
    SqlQuery query = m_database.prepare(pageSelect + where);
    query.bindAll(parameters);
    query.execute();
    QList<Row> rows;
    while (query.next()) {
        Row row;
        row.id = query.toInt(0);
        row.imie = query.text(1);
        row.nazwisko = query.text(2);
        // Balance, interest and lcid stay QVariant so a null stays distinguishable from zero.
        row.saldo = query.value(3);
        row.odsetki = query.value(4);
        row.numerAlbumu = query.text(5);
        row.kierunek = query.text(6);
        row.specjalnosc = query.text(7);
        row.tryb = query.text(8);
        row.semestr = query.text(9);
        row.grupaJezykowa = query.text(10);
        row.grupaKonwersatoryjna = query.text(11);
        row.adresZameldowania = query.text(12);
        row.planId = query.toInt(13);
        row.lcid = query.value(14);
        rows << row;
    }
    // Filled in after the loop, once the query has returned every row.
    namePlans(m_database, rows);
    return rows;
}

QList<StudentSearch::DialogRow> StudentSearch::findForDialog(const QString &text, Criterion criterion, bool activeOnly)
{
    // The album criterion matches exactly, with no escaped pattern and no range.
    QVariantHash parameters{{QStringLiteral("p"), criterion == Criterion::Nazwisko ? prefixPattern(text) : text}};
    const QString where = criterion == Criterion::Nazwisko
        ? QStringLiteral(" where nazwisko") + likeClause + prefixRange(QStringLiteral("nazwisko"), text, parameters)
        : QStringLiteral(" where NumerAlbumu= :p ");
    // Only the status condition is added here; the grid's filters do not apply to the dialog.
    SqlQuery query = m_database.prepare(dialogSelect + where + statusCondition(activeOnly));
    query.bindAll(parameters);
    query.execute();
    QList<DialogRow> rows;
    while (query.next()) {
        DialogRow row;
        row.id = query.toInt(0);
        row.imie = query.text(1);
        row.nazwisko = query.text(2);
        row.numerAlbumu = query.text(3);
        row.status = query.text(4);
        row.kierunek = query.text(5);
        row.specjalnosc = query.text(6);
        row.tryb = query.text(7);
        row.adresKor = query.text(8);
        row.kodKor = query.text(9);
        row.miastoKor = query.text(10);
        row.adresZameldowania = query.text(11);
        row.kodZameldowania = query.text(12);
        row.miastoZameldowania = query.text(13);
        row.grupaKonwersatoryjna = query.text(14);
        row.grupaJezykowa = query.text(15);
        row.planId = query.toInt(16);
        row.dataE = query.date(17);
        rows << row;
    }
    namePlans(m_database, rows);
    return rows;
}

int StudentSearch::studentWithAlbum(const QString &album)
{
    // With several students on one album number, the lowest id is taken.
    return m_database.scalar(QStringLiteral("select top 1 id from studenci where numeralbumu = :a order by id"),
                             {{QStringLiteral("a"), album}})
        .toInt();
}

QStringList StudentSearch::statusNames()
{
    // Names in idstatusu order, the same order whose positions filterConditions uses as status
    // numbers.
    return secondColumn(m_database, QStringLiteral("select * from statusy order by idstatusu"));
}

QStringList StudentSearch::cityNames()
{
    // Names sorted alphabetically by miasto.
    return secondColumn(m_database, QStringLiteral("select * from miasta order by miasto"));
}
