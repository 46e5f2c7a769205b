/*
 * Reads and writes a charge's invoice title in `obciazenia.TytulFaktura`: one charge's own and
 * invoice title, the set of titles already used, and storing a new one. An empty title is stored
 * as null, so it reads back as empty.
 */
#include "invoicing/InvoiceTitleOverride.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

InvoiceTitleOverride::InvoiceTitleOverride(Database &database)
    : m_database(database)
{
}

std::optional<InvoiceTitleOverride::Charge> InvoiceTitleOverride::charge(int chargeId)
{
    SqlQuery query = m_database.prepare(
        QStringLiteral("select ZaCo, TytulFaktura from obciazenia where IDObciazenia = :id"));
    query.bind(QStringLiteral("id"), chargeId).execute();
    // No row means no charge with this id.
    if (!query.next())
        return std::nullopt;
    Charge charge{query.text(0), query.text(1)};
    // Ends the query once its single row has been taken.
    query.finish();
    return charge;
}

QStringList InvoiceTitleOverride::titlesInUse()
{
    // `isnull(..., '') <> ''` drops both null and empty titles; `distinct` with `order by` gives
    // each title once, sorted.
    SqlQuery query = m_database.prepare(QStringLiteral(
        "select distinct TytulFaktura from obciazenia where isnull(TytulFaktura, '') <> '' order by TytulFaktura"));
    query.execute();
    QStringList titles;
    while (query.next())
        titles.append(query.text(0));
    return titles;
}

void InvoiceTitleOverride::store(int chargeId, const QString &tytulFaktura)
{
    // An empty title becomes a null string value rather than '', so the charge reads as having no
    // invoice title again.
    m_database.execute(QStringLiteral("update obciazenia set TytulFaktura = :t where IDObciazenia = :id"),
                       {{QStringLiteral("t"), tytulFaktura.isEmpty() ? QVariant(QMetaType(QMetaType::QString))
                                                                     : QVariant(tytulFaktura)},
                        {QStringLiteral("id"), chargeId}});
}
