/*
 * Loads instalment schemes from the raty table. Non-standard schemes are looked up by
 * specialisation id, standard ones by the names of the specialisation, field and mode. Both are
 * filtered by promotion code and split by rodzaj into one scheme per kind, with rows ordered by
 * date and then by id.
 */
#include "charging/TuitionSchemes.h"

#include "core/CurrencyFormat.h"
#include "core/Database.h"
#include "core/SqlQuery.h"

namespace {

const QString rowColumns = QStringLiteral(
    "idraty, idspecjalnosci, czesne, data, tytul, lcid, rodzaj, NazwaSpec, NazwaKier, NazwaTryb, TytulFaktury, kod");

// Codes are compared without regard to case, so two empty codes are equal.
bool sameCode(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QList<SchemeRow> readRows(SqlQuery &query)
{
    query.execute();
    QList<SchemeRow> rows;
    while (query.next()) {
        SchemeRow row;
        row.idraty = query.toInt(0);
        row.idspecjalnosci = query.toInt(1);
        row.czesne = query.money(2);
        row.data = query.date(3);
        row.tytul = query.text(4);
        // A null currency falls back to the default lcid.
        row.lcid = query.isNull(5) ? defaultCurrencyLcid : query.toInt(5);
        row.rodzaj = SchemeKind(query.toInt(6));
        row.nazwaSpec = query.text(7);
        row.nazwaKier = query.text(8);
        row.nazwaTryb = query.text(9);
        row.tytulFaktury = query.text(10);
        row.kod = query.text(11);
        rows.append(row);
    }
    return rows;
}

template<std::size_t Kinds>
std::array<Scheme, Kinds> byKind(const QList<SchemeRow> &rows)
{
    std::array<Scheme, Kinds> schemes;
    for (const SchemeRow &row : rows) {
        const auto kind = std::size_t(row.rodzaj);
        // Rows whose kind does not fit the array are dropped. Non-standard schemes hold three
        // kinds, so six-instalment rows are never kept there.
        if (kind < Kinds)
            schemes[kind].append(row);
    }
    return schemes;
}

} // namespace

const QString TuitionSchemes::separateNonStandardCode = QStringLiteral("MATURZYŚCI2025");

bool SpecialisationSchemes::hasNonStandardRows(SchemeKind kind) const
{
    // The check on kind also keeps at() inside the three-entry non-standard array; otherwise at()
    // would throw for SixInstalments.
    return kind != SchemeKind::SixInstalments && !nonStandard.at(std::size_t(kind)).isEmpty();
}

bool SpecialisationSchemes::hasStandardRows(SchemeKind kind) const
{
    return !standard.at(std::size_t(kind)).isEmpty();
}

TuitionSchemes::TuitionSchemes(Database &database)
    : m_database(database)
{
}

SpecialisationSchemes TuitionSchemes::load(int idspecjalnosci, const StandardOwner &owner)
{
    return {nonStandard(idspecjalnosci, owner.code), standard(owner)};
}

NonStandardSchemes TuitionSchemes::nonStandard(int idspecjalnosci, const QString &chosenCode)
{
    SqlQuery query = m_database.prepare(QStringLiteral("select %1 from raty where idspecjalnosci= :ids "
                                                       "order by data, idraty")
                                            .arg(rowColumns));
    query.bind(QStringLiteral("ids"), idspecjalnosci);
    QList<SchemeRow> rows = readRows(query);
    // Rows carrying the separate code are kept only when that code is the one chosen, and then
    // only those rows. With any other chosen code, every row without the separate code is kept,
    // whatever its own code.
    const bool separateChosen = sameCode(chosenCode, separateNonStandardCode);
    rows.removeIf([separateChosen](const SchemeRow &row) {
        return sameCode(row.kod, separateNonStandardCode) != separateChosen;
    });
    return byKind<3>(rows);
}

StandardSchemes TuitionSchemes::standard(const StandardOwner &owner)
{
    SqlQuery query = m_database.prepare(QStringLiteral("select %1 from raty where NazwaSpec= :s and NazwaKier= :k "
                                                       "and NazwaTryb= :t order by data, idraty")
                                            .arg(rowColumns));
    query.bind(QStringLiteral("s"), owner.specialisation)
        .bind(QStringLiteral("k"), owner.field)
        .bind(QStringLiteral("t"), owner.mode);
    QList<SchemeRow> rows = readRows(query);
    // Standard rows must match the owner's code exactly, apart from letter case. An empty owner
    // code keeps only rows whose kod is empty.
    rows.removeIf([&owner](const SchemeRow &row) { return !sameCode(row.kod, owner.code); });
    return byKind<4>(rows);
}
