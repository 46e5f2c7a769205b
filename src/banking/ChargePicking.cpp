/*
 * Chooses, for one transfer, the student's charges that it pays, and may split a charge so that
 * they sum to the transfer. One prepared query is reused for every call. Title writes and splits
 * go to the database during the choice itself.
 */
#include "banking/ChargePicking.h"

#include "core/Database.h"
#include "core/SqlQuery.h"
#include "core/SqlValue.h"

#include <QDate>
#include <QVariant>

namespace {

// Bounds the exact-then-fill rounds run for one transfer.
constexpr int maximumRounds = 11;

struct Charge
{
    int id = 0;
    Money amount;
    QString title;
    QVariant due;
    QVariant lcid;
    bool open = false; // unpaid, not starred, outside every tranche
    bool chosen = false;
};

} // namespace

// NULL in `Zaplacone` and `idtranszy` read as 0, so such a charge counts as unpaid and outside any
// tranche.
ChargePicking::ChargePicking(Database &database)
    : m_database(database)
    , m_charges(database.prepare(QStringLiteral(
          "select IDObciazenia, Kwota, ZaCo, DataWymagalnosci, lcid, isnull(Zaplacone,0), isnull(idtranszy,0) "
          "from obciazenia where IDStudenta=:s order by DataWymagalnosci, IDObciazenia")))
{
}

ChargePicking::Choice ChargePicking::pick(int studentId, Money amount, const QSet<int> &taken)
{
    QList<Charge> charges;
    m_charges.bind(QStringLiteral("s"), studentId).execute();
    while (m_charges.next()) {
        // The due date and the currency as read: only a split copies them.
        Charge charge{m_charges.toInt(0), m_charges.money(1), m_charges.text(2), m_charges.value(3),
                      m_charges.value(4)};
        // Openness is fixed once per call, and `taken` keeps a charge chosen for an earlier
        // transfer from being chosen again.
        charge.open = !m_charges.toBool(5) && m_charges.toInt(6) == 0 && !charge.title.startsWith(QLatin1Char('*'))
                      && !taken.contains(charge.id);
        charges.append(charge);
    }

    // Whether the charge may be chosen; an untitled one gets its title here.
    const auto eligible = [this](Charge &charge) {
        // The `chosen` test keeps a charge from being counted twice across passes and rounds.
        if (!charge.open || charge.chosen)
            return false;
        if (charge.title.isEmpty()) {
            charge.title = untitledChargeTitle();
            m_database.execute(QStringLiteral("update obciazenia set ZaCo=:t where IDObciazenia=:id"),
                               {{QStringLiteral("t"), charge.title}, {QStringLiteral("id"), charge.id}});
        }
        return true;
    };

    QList<int> order; // positions in `charges`, as chosen
    Money sum;
    const auto choose = [&](qsizetype at) {
        charges[at].chosen = true;
        order.append(int(at));
        sum += charges.at(at).amount;
    };
    // Example, amount 500 and open charges 300 then 400. The exact pass finds no 500, so the
    // filling pass chooses 300 (sum 300) and 400 (sum 700). The split below cuts the 400.
    for (int round = 0; round < maximumRounds && sum < amount; ++round) {
        for (qsizetype at = 0; at < charges.size(); ++at) {
            // The exact pass takes only the first charge equal to what is still missing and then
            // stops.
            if (eligible(charges[at]) && charges.at(at).amount == amount - sum) {
                choose(at);
                break;
            }
        }
        for (qsizetype at = 0; at < charges.size() && sum < amount; ++at) {
            if (eligible(charges[at]))
                choose(at);
        }
    }

    if (sum > amount) {
        const Money overshoot = sum - amount;
        // The search runs from the last chosen charge. A charge no larger than the overshoot is
        // passed over, so a split never leaves it at zero or below. When none exceeds it, nothing
        // is split and the sum stays above the amount.
        for (qsizetype i = order.size() - 1; i >= 0; --i) {
            Charge &charge = charges[order.at(i)];
            if (charge.amount <= overshoot)
                continue;
            // The reduction and the new charge are committed together, so the student's total due
            // is unchanged.
            Transaction transaction(m_database);
            m_database.execute(QStringLiteral("update obciazenia set Kwota=:k where IDObciazenia=:id"),
                               {{QStringLiteral("k"), QVariant::fromValue(charge.amount - overshoot)},
                                {QStringLiteral("id"), charge.id}});
            m_database.execute(
                QStringLiteral("insert into obciazenia (IDStudenta, Kwota, ZaCo, DataWymagalnosci, lcid, Dodano, "
                               "Zaplacone) values (:s, :k, :t, :d, :l, 1, 0)"),
                {{QStringLiteral("s"), studentId},
                 {QStringLiteral("k"), QVariant::fromValue(overshoot)},
                 {QStringLiteral("t"), charge.title},
                 {QStringLiteral("d"), charge.due.isNull() ? QVariant() : QVariant(SqlValue::toDateTime(charge.due))},
                 {QStringLiteral("l"), charge.lcid.isNull() ? QVariant() : QVariant(charge.lcid.toInt())}});
            transaction.commit();
            // The local copy follows the row so that the choice matches the database. Continuing
            // the example: 400 becomes 200, a new charge of 200 is added, and the sum is 500.
            charge.amount -= overshoot;
            sum = amount;
            break;
        }
    }

    // Ids and titles share the chosen order, position by position.
    Choice choice;
    for (int at : std::as_const(order)) {
        choice.chargeIds.append(charges.at(at).id);
        choice.titles.append(charges.at(at).title);
    }
    choice.sum = sum;
    return choice;
}
