/*
 * Keeps the subject entries of table przedmiotywykladowcy through TBaza and, beside them, three
 * id/name lists read from przedmioty, rodzaj and zaliczenia. Query refreshes the entries and the
 * lists together. GetPelnaNazwa joins an entry's three ids into "subject - kind (verification)".
 * GetIDRodzaju, GetIDZaliczenia and GetNazwaPrzedmiotu take such a string apart again by searching
 * it for known names, and re-read the lists once when nothing matches. The hour and ECTS totals
 * are asked of the server directly.
 */
#include "catalogue/TPrzedmioty.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

namespace {

// Must match the " - " in GetPelnaNazwa's format, because KindIn and GetNazwaPrzedmiotu search for
// this separator joined to a kind name.
const QString kindSeparator = QStringLiteral(" - ");

} // namespace

TPrzedmioty::TPrzedmioty(Database &database)
    : TBaza(database, QStringLiteral("select * from przedmiotywykladowcy"), QStringLiteral("przedmiotów"),
            {QStringLiteral("przedmiotywykladowcy"), QStringLiteral("idwpisu"), {}, {}})
{
}

void TPrzedmioty::Query()
{
    // Base rows first, then the three name lists that GetPelnaNazwa needs to turn the rows' ids
    // into text.
    TBaza::Query();
    ReadNames();
}

// Keeps rows in the order the query returns them, which is the order KindIn searches; names are
// trimmed so they compare equal to trimmed full names.
QList<TPrzedmioty::Named> TPrzedmioty::ReadNamed(Database &database, const QString &sql, const QString &idColumn)
{
    QList<Named> rows;
    SqlQuery query = database.prepare(sql);
    query.execute();
    while (query.next())
        rows.append({query.toInt(idColumn), Trim(query.text("nazwa"))});
    return rows;
}

void TPrzedmioty::ReadNames()
{
    // Each list is replaced whole, so a kind or form deleted on the server disappears here too.
    m_przedmioty = ReadNamed(database(), QStringLiteral("select * from przedmioty"), QStringLiteral("idprzedmiotu"));
    m_rodzaje = ReadNamed(database(), QStringLiteral("select * from rodzaj"), QStringLiteral("idrodzaju"));
    m_zaliczenia = ReadNamed(database(), QStringLiteral("select * from zaliczenia"), QStringLiteral("idzaliczenia"));
}

// Linear search, first match wins; an unknown id gives an empty name, so an entry with a missing
// kind shows as e.g. "Fizyka -  (Egzamin)".
QString TPrzedmioty::NameOf(const QList<Named> &rows, int id)
{
    for (const Named &row : rows)
        if (row.id == id)
            return row.nazwa;
    return {};
}

QString TPrzedmioty::GetPelnaNazwa(int idwpisu) const
{
    const int row = RowOfId(idwpisu);
    if (row < 0)
        return {};
    // Example: subject "Fizyka", kind "Wykład", form "Egzamin" gives "Fizyka - Wykład (Egzamin)".
    // A missing subject id reads as 0, a missing kind or form as -1.
    return QStringLiteral("%1 - %2 (%3)")
        .arg(NameOf(m_przedmioty, Int(row, QStringLiteral("idprzedmiotu"), 0)),
             NameOf(m_rodzaje, Int(row, QStringLiteral("rodzaj"), -1)),
             NameOf(m_zaliczenia, Int(row, QStringLiteral("weryfikacja"), -1)));
}

int TPrzedmioty::KindIn(const QString &pelnaNazwa) const
{
    // From the last kind back, so that a kind whose name ends another kind's
    // name ("Ćwiczenia" in "Ćwiczenia laboratoryjne") loses to the longer one
    // entered after it.
    const QString name = Trim(pelnaNazwa);
    for (qsizetype i = m_rodzaje.size() - 1; i >= 0; --i)
        if (name.contains(kindSeparator + m_rodzaje.at(i).nazwa))
            return m_rodzaje.at(i).id;
    return -1;
}

int TPrzedmioty::VerificationIn(const QString &pelnaNazwa) const
{
    const QString name = Trim(pelnaNazwa);
    // The form is looked for only inside parentheses, so a subject name containing the same word
    // does not match; the first form in list order wins.
    for (const Named &form : m_zaliczenia)
        if (name.contains(QLatin1Char('(') + form.nazwa + QLatin1Char(')')))
            return form.id;
    return -1;
}

int TPrzedmioty::GetIDRodzaju(const QString &pelnaNazwa)
{
    int kind = KindIn(pelnaNazwa);
    // One re-read covers kinds added elsewhere since the last Query; a string that matches no kind
    // still costs three queries on every call.
    if (kind < 0) {
        ReadNames();
        kind = KindIn(pelnaNazwa);
    }
    return kind;
}

int TPrzedmioty::GetIDZaliczenia(const QString &pelnaNazwa)
{
    int form = VerificationIn(pelnaNazwa);
    if (form < 0) {
        ReadNames();
        form = VerificationIn(pelnaNazwa);
    }
    return form;
}

QString TPrzedmioty::GetNazwaPrzedmiotu(const QString &pelnaNazwa)
{
    const QString name = Trim(pelnaNazwa);
    const int kind = GetIDRodzaju(name);
    // No known kind: the whole trimmed string is taken as the subject name.
    if (kind < 0)
        return name;
    // Example: "Fizyka - Wykład (Egzamin)" finds " - Wykład" at 6, and left(6) gives "Fizyka".
    const qsizetype at = name.indexOf(kindSeparator + NameOf(m_rodzaje, kind));
    return Trim(name.left(at));
}

int TPrzedmioty::GetRodzaj(int idwpisu) const
{
    // Read from the server, not from the held rows, so it sees writes made since the last Query; a
    // null result gives -1.
    const QVariant kind = database().scalar(QStringLiteral("select rodzaj from przedmiotywykladowcy  where idwpisu= :id "),
                                            {{QStringLiteral("id"), idwpisu}});
    return kind.isNull() ? -1 : kind.toInt();
}

QHash<int, QString> TPrzedmioty::GetNazwyWJezyku(const QString &jezyk) const
{
    QHash<int, QString> names;
    SqlQuery query = database().prepare(QStringLiteral("select * from jezyki where jezyk= :jez"));
    query.bind(QStringLiteral("jez"), jezyk);
    query.execute();
    // If a subject has several rows in the language, the last one read wins.
    while (query.next())
        names.insert(query.toInt("idprzedmiotu"), Trim(query.text("nazwa")));
    return names;
}

// The query must bind :ids and :sem and put the value to sum in its fourth column (index 3); null
// values add nothing.
int TPrzedmioty::SumOfMaxima(const QString &sql, int idspecjalnosci, const QString &semestr) const
{
    SqlQuery query = database().prepare(sql);
    query.bind(QStringLiteral("ids"), idspecjalnosci);
    query.bind(QStringLiteral("sem"), semestr);
    query.execute();
    int total = 0;
    while (query.next())
        if (!query.isNull(3))
            total += query.toInt(3);
    return total;
}

int TPrzedmioty::IleGodzinLacznie(int idspecjalnosci, const QString &semestr) const
{
    // Grouping by subject, kind and form and taking the maximum counts repeated entries once.
    // Example: two "Fizyka, Wykład, Egzamin" rows with 30 hours and one "Fizyka, Ćwiczenia,
    // Zaliczenie" row with 15 give 45. Rows with hours, kind or form of -1 are left out.
    return SumOfMaxima(QStringLiteral("select idprzedmiotu,rodzaj,weryfikacja,max(iloscgodzin) from przedmiotywykladowcy  "
                                      "where idspecjalnosci= :ids and semestr= :sem and iloscgodzin>-1 and rodzaj>-1 "
                                      "and weryfikacja>-1 group by idprzedmiotu,rodzaj,weryfikacja"),
                       idspecjalnosci, semestr);
}

int TPrzedmioty::IleECTSLacznie(int idspecjalnosci, const QString &semestr) const
{
    return SumOfMaxima(QStringLiteral("select idprzedmiotu,rodzaj,weryfikacja,max(ects) from przedmiotywykladowcy  "
                                      "where idspecjalnosci= :ids and semestr= :sem and ects>-1 and rodzaj>-1 "
                                      "and weryfikacja>-1 group by idprzedmiotu,rodzaj,weryfikacja"),
                       idspecjalnosci, semestr);
}
