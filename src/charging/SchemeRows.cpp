/*
 * Writes tuition scheme rows. The two add methods fill a model row with owner, amount, lcid and
 * kind, stamp one copy per date and title of the series, and pass them to append(), which inserts
 * them one statement at a time inside a single transaction. change() and remove() act on one row
 * by idraty.
 */
#include "charging/SchemeRows.h"

#include "core/Database.h"

namespace {

// A null text stays NULL in the copy, an empty one stays empty.
QVariant textOrNull(const QString &text)
{
    return text.isNull() ? QVariant() : QVariant(text);
}

QList<SchemeRow> newRows(SchemeRow model, const QList<SeriesTitles::SeriesRow> &rows)
{
    QList<SchemeRow> result;
    for (const SeriesTitles::SeriesRow &row : rows) {
        // The model is a by-value parameter, so only date and title change between rows and the
        // caller's row is untouched.
        model.data = row.date;
        model.tytul = row.title;
        result.append(model);
    }
    return result;
}

} // namespace

SchemeRows::SchemeRows(Database &database)
    : m_database(database)
{
}

void SchemeRows::addNonStandard(int idspecjalnosci, SchemeKind kind, Money czesne, int lcid,
                                const QList<SeriesTitles::SeriesRow> &rows)
{
    SchemeRow model;
    model.idspecjalnosci = idspecjalnosci;
    model.czesne = czesne;
    model.lcid = lcid;
    model.rodzaj = kind;
    // Non-standard rows belong to their owner by id; their specialisation name is stored as empty
    // text.
    model.nazwaSpec = QStringLiteral("");
    // An empty code rather than NULL: the rows stay in the scheme also for
    // statements that compare the code directly.
    model.kod = QStringLiteral("");
    append(newRows(model, rows));
}

void SchemeRows::addStandard(const StandardOwner &owner, SchemeKind kind, Money czesne, int lcid,
                             const QList<SeriesTitles::SeriesRow> &rows)
{
    SchemeRow model;
    model.czesne = czesne;
    model.lcid = lcid;
    model.rodzaj = kind;
    model.nazwaSpec = owner.specialisation;
    model.nazwaKier = owner.field;
    model.nazwaTryb = owner.mode;
    // A null owner code is stored as the empty code, as in non-standard rows.
    model.kod = owner.code.isNull() ? QStringLiteral("") : owner.code;
    append(newRows(model, rows));
}

void SchemeRows::append(const QList<SchemeRow> &rows)
{
    // If any insert throws, commit is never reached; an empty list still opens and commits a
    // transaction with no statements.
    Transaction transaction(m_database);
    for (const SchemeRow &row : rows) {
        // The title is bound as it is, while the name, field, mode, invoice title and code columns
        // go through textOrNull.
        m_database.execute(
            QStringLiteral("insert into raty (idspecjalnosci, czesne, data, tytul, lcid, rodzaj, NazwaSpec, "
                           "NazwaKier, NazwaTryb, TytulFaktury, kod) values (:ids, :czesne, :data, :tytul, :lcid, "
                           ":rodzaj, :nazwaSpec, :kier, :tryb, :tf, :kod)"),
            {{QStringLiteral("ids"), row.idspecjalnosci},
             {QStringLiteral("czesne"), QVariant::fromValue(row.czesne)},
             {QStringLiteral("data"), row.data},
             {QStringLiteral("tytul"), row.tytul},
             {QStringLiteral("lcid"), row.lcid},
             {QStringLiteral("rodzaj"), int(row.rodzaj)},
             {QStringLiteral("nazwaSpec"), textOrNull(row.nazwaSpec)},
             {QStringLiteral("kier"), textOrNull(row.nazwaKier)},
             {QStringLiteral("tryb"), textOrNull(row.nazwaTryb)},
             {QStringLiteral("tf"), textOrNull(row.tytulFaktury)},
             {QStringLiteral("kod"), textOrNull(row.kod)}});
    }
    transaction.commit();
}

void SchemeRows::change(int idraty, Money czesne, const QDate &data, const QString &tytul, int lcid)
{
    // Only amount, date, title and lcid change; kind, owner and code keep their values.
    m_database.execute(QStringLiteral("update raty set czesne= :czesne, data= :data, tytul= :tytul, lcid= :lcid "
                                      "where idraty= :id"),
                       {{QStringLiteral("czesne"), QVariant::fromValue(czesne)},
                        {QStringLiteral("data"), data},
                        {QStringLiteral("tytul"), tytul},
                        {QStringLiteral("lcid"), lcid},
                        {QStringLiteral("id"), idraty}});
}

void SchemeRows::remove(int idraty)
{
    // Removes one row; the other rows of the same scheme stay.
    m_database.execute(QStringLiteral("delete from raty where idraty= :id"), {{QStringLiteral("id"), idraty}});
}
