/*
 * Keeps the ObciazeniaWzorcowe templates: list and find turn rows into templates through read,
 * while store and remove write by title, and store binds the same column set through columns for
 * its update and for its fallback insert.
 */
#include "charging/ChargeTemplates.h"

#include "core/CurrencyFormat.h"
#include "core/Database.h"
#include "core/SqlQuery.h"

namespace {
QVariantHash columns(const ChargeTemplates::Template &stored)
{
    // The keys match the :tytul, :kwota and :lcid placeholders shared by the update and the insert
    // in store.
    return {{QStringLiteral("tytul"), stored.tytul},
            {QStringLiteral("kwota"), QVariant::fromValue(stored.kwota)},
            {QStringLiteral("lcid"), stored.lcid}};
}

// The template of a row of "select tytul, kwota, lcid".
ChargeTemplates::Template read(const SqlQuery &query)
{
    // A null lcid column reads as defaultCurrencyLcid, so a template stored without a currency
    // still offers one.
    return {query.text(0), query.money(1), query.isNull(2) ? defaultCurrencyLcid : query.toInt(2)};
}
} // namespace

ChargeTemplates::ChargeTemplates(Database &database)
    : m_database(database)
{
}

QList<ChargeTemplates::Template> ChargeTemplates::list()
{
    SqlQuery query =
        m_database.prepare(QStringLiteral("select tytul, kwota, lcid from ObciazeniaWzorcowe order by tytul"));
    query.execute();
    QList<Template> result;
    while (query.next())
        result.append(read(query));
    return result;
}

std::optional<ChargeTemplates::Template> ChargeTemplates::find(const QString &tytul)
{
    // top 1 keeps a single row when several share the title; which one is up to the server.
    SqlQuery query = m_database.prepare(
        QStringLiteral("select top 1 tytul, kwota, lcid from ObciazeniaWzorcowe where tytul = :tytul"));
    query.bind(QStringLiteral("tytul"), tytul).execute();
    std::optional<Template> found;
    if (query.next())
        found = read(query);
    // Releases the query's pending result once the one row has been read.
    query.finish();
    return found;
}

void ChargeTemplates::store(const QString &shownTitle, const Template &stored)
{
    QVariantHash parameters = columns(stored);
    parameters.insert(QStringLiteral("shown"), shownTitle);
    // Matching on shownTitle rather than stored.tytul lets the dialog rename a template, because
    // the row found under its old title gets the new title in place.
    const int updated = m_database.execute(
        QStringLiteral("update ObciazeniaWzorcowe set tytul = :tytul, kwota = :kwota, lcid = :lcid "
                       "where tytul = :shown"),
        parameters);
    // No row had the shown title, as with a new template, so the template is appended instead.
    if (updated == 0) {
        m_database.execute(
            QStringLiteral("insert into ObciazeniaWzorcowe (tytul, kwota, lcid) values (:tytul, :kwota, :lcid)"),
            columns(stored));
    }
}

void ChargeTemplates::remove(const QString &tytul)
{
    // Removes every row of that title.
    m_database.execute(QStringLiteral("delete from ObciazeniaWzorcowe where tytul = :tytul"),
                       {{QStringLiteral("tytul"), tytul}});
}
