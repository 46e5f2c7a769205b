/*
 * Manages RatyZmiany, which maps a charge title of one specialisation and field to its invoice
 * wording: list shows the rows, fill seeds the titles still missing from the raty scheme rows, and
 * setInvoiceTitle sets one row's wording by idrz.
 */
#include "charging/InvoiceTitles.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

#include <QSet>

namespace {

// Takes a prepared query whose text uses :s and :k, binds those two names and returns column 0 of
// every row.
QStringList firstColumn(SqlQuery query, const QString &nazwaSpec, const QString &nazwaKier)
{
    query.bind(QStringLiteral("s"), nazwaSpec).bind(QStringLiteral("k"), nazwaKier).execute();
    QStringList texts;
    while (query.next())
        texts.append(query.text(0));
    return texts;
}

} // namespace

InvoiceTitles::InvoiceTitles(Database &database)
    : m_database(database)
{
}

QList<InvoiceTitles::Row> InvoiceTitles::list(const QString &nazwaSpec, const QString &nazwaKier)
{
    SqlQuery query = m_database.prepare(QStringLiteral("select idrz, ZaCo, TytulFaktury from RatyZmiany "
                                                       "where NazwaSpec= :s and NazwaKier= :k order by idrz"));
    query.bind(QStringLiteral("s"), nazwaSpec).bind(QStringLiteral("k"), nazwaKier).execute();
    QList<Row> rows;
    while (query.next())
        rows.append({query.toInt(0), query.text(1), query.text(2)});
    return rows;
}

int InvoiceTitles::fill(const QString &nazwaSpec, const QString &nazwaKier)
{
    QSet<QString> known;
    // Existing titles are case-folded so that the set matches the way fill compares titles.
    for (const QString &zaCo : firstColumn(m_database.prepare(QStringLiteral(
                                               "select ZaCo from RatyZmiany where NazwaSpec= :s and NazwaKier= :k")),
                                           nazwaSpec, nazwaKier))
        known.insert(zaCo.toCaseFolded());
    // The titles are read before the transaction opens, and their date order decides which
    // spelling is kept when raty has two titles that differ only in case.
    const QStringList titles = firstColumn(
        m_database.prepare(QStringLiteral("select tytul from raty where NazwaSpec= :s and NazwaKier= :k "
                                          "order by data, idraty")),
        nazwaSpec, nazwaKier);

    Transaction transaction(m_database);
    int added = 0;
    for (const QString &title : titles) {
        // Empty titles never get a row.
        if (title.isEmpty() || known.contains(title.toCaseFolded()))
            continue;
        m_database.execute(QStringLiteral("insert into RatyZmiany (ZaCo, NazwaSpec, NazwaKier) values (:z, :s, :k)"),
                           {{QStringLiteral("z"), title},
                            {QStringLiteral("s"), nazwaSpec},
                            {QStringLiteral("k"), nazwaKier}});
        // Adding the new title to the set stops a title repeated across instalments from being
        // inserted twice: "Czesne", "czesne", "Czesne" yields one row, spelled "Czesne".
        known.insert(title.toCaseFolded());
        ++added;
    }
    transaction.commit();
    return added;
}

void InvoiceTitles::setInvoiceTitle(int idrz, const QString &tytulFaktury)
{
    // Writes the wording of one row, whatever its titles.
    m_database.execute(QStringLiteral("update RatyZmiany set TytulFaktury= :t where idrz= :id"),
                       {{QStringLiteral("t"), tytulFaktury}, {QStringLiteral("id"), idrz}});
}
