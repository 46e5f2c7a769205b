/*
 * Reads, lists and updates a single charge row and its tranche. read joins the tranche name and
 * labels charges without a named tranche as own money, which trancheChoices offers as id 0. The
 * updates match on both the charge id and the student id. Each returns true only if a row changed,
 * so a charge of another student is left alone and reported as not saved.
 */
#include "accounts/ChargeDetails.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

namespace {

const QString ownMoney = QStringLiteral("Wpłata własna");

} // namespace

ChargeDetails ChargeDetails::read(Database &database, int chargeId)
{
    SqlQuery query = database.prepare(QStringLiteral(
        "select o.IDObciazenia, o.IDStudenta, o.ZaCo, o.Kwota, o.lcid, o.DataWymagalnosci, o.idtranszy, t.nazwa "
        "from obciazenia o left outer join transze t on t.idtranszy = o.idtranszy where o.IDObciazenia = :o"));
    query.bind(QStringLiteral("o"), chargeId).execute();
    ChargeDetails details;
    // Without the charge the details stay as default-constructed.
    if (!query.next())
        return details;
    details.id = query.toInt(0);
    details.studentId = query.toInt(1);
    details.title = query.text(2);
    details.amount = query.money(3);
    details.lcid = query.value(4);
    details.due = query.date(5);
    details.trancheId = query.toInt(6);
    const QString name = query.text(7);
    // A tranche id of 0 or less, or a tranche with no name (no joined row), shows as "[Wpłata
    // własna]".
    details.trancheName = details.trancheId > 0 && !name.isEmpty() ? name : QLatin1Char('[') + ownMoney + u']';
    return details;
}

QList<ChargeDetails::Tranche> ChargeDetails::trancheChoices(Database &database, int ownTrancheId)
{
    // Inactive tranches are left out except the charge's own one, so its current choice stays
    // listed; a null `aktywna` counts as active.
    QList<Tranche> choices{{0, ownMoney}};
    SqlQuery query = database.prepare(QStringLiteral(
        "select idtranszy, nazwa from transze where isnull(aktywna, 1) <> 0 or idtranszy = :own order by nazwa"));
    query.bind(QStringLiteral("own"), ownTrancheId).execute();
    while (query.next())
        choices << Tranche{query.toInt(0), query.text(1)};
    return choices;
}

bool ChargeDetails::save(Database &database, int studentId, int chargeId, const QString &title, Money amount,
                         const QDate &due)
{
    // False when no row matched, for example a charge id that belongs to another student.
    return database.execute(QStringLiteral("update obciazenia set ZaCo = :t, Kwota = :k, DataWymagalnosci = :d "
                                           "where IDObciazenia = :o and IDStudenta = :s"),
                            {{QStringLiteral("t"), title},
                             {QStringLiteral("k"), QVariant::fromValue(amount)},
                             {QStringLiteral("d"), due},
                             {QStringLiteral("o"), chargeId},
                             {QStringLiteral("s"), studentId}})
        > 0;
}

bool ChargeDetails::setTranche(Database &database, int studentId, int chargeId, int trancheId)
{
    // A nonzero tranche takes the charge out of the balance replay, whose charges require
    // isnull(idtranszy, 0) = 0.
    return database.execute(QStringLiteral("update obciazenia set idtranszy = :t where IDObciazenia = :o and IDStudenta = :s"),
                            {{QStringLiteral("t"), trancheId}, {QStringLiteral("o"), chargeId}, {QStringLiteral("s"), studentId}})
        > 0;
}
