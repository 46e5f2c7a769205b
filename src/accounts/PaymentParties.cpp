/*
 * Reads and rewrites the parties named on a payment's `wplaty` row. `of` turns a negative id into
 * 0, the student, and any role outside `PartyRoles::titles()` into that side's own role. `change`
 * writes all four values and clears the party texts of the payment's `faktury` rows under one
 * transaction.
 */
#include "accounts/PaymentParties.h"

#include "core/Database.h"
#include "core/SqlQuery.h"

#include <algorithm>

namespace {

// A null or negative stored value becomes -1, which then fails the range check like a value past
// the last title, so both give `own`; with three titles a stored 2 stays 2 and a stored 5 gives
// `own`.
int roleOr(const QVariant &stored, int own)
{
    const int role = stored.isNull() ? -1 : stored.toInt();
    return role >= 0 && role < PartyRoles::titles().size() ? role : own;
}

} // namespace

PaymentParties::PaymentParties(Database &database)
    : m_database(database)
{
}

PaymentParties::Parties PaymentParties::of(int paymentId)
{
    SqlQuery query = m_database.prepare(QStringLiteral(
        "select idplatnika, idodbiorcy, tytulPlatnik, tytulOdbiorca from wplaty where IDW = :id"));
    query.bind(QStringLiteral("id"), paymentId).execute();
    // A payment with no row gives the defaults of Parties: both ids 0 and each side's own role.
    if (!query.next())
        return {};
    // std::max maps a negative stored id to 0, the student.
    return {std::max(query.toInt(0), 0), std::max(query.toInt(1), 0),
            roleOr(query.value(2), PartyRoles::Platnik), roleOr(query.value(3), PartyRoles::Odbiorca)};
}

void PaymentParties::change(int paymentId, const Parties &parties)
{
    Transaction transaction(m_database);
    m_database.execute(QStringLiteral("update wplaty set idplatnika = :payer, idodbiorcy = :recipient, "
                                      "tytulPlatnik = :payerRole, tytulOdbiorca = :recipientRole where IDW = :id"),
                       {{QStringLiteral("payer"), parties.payerId},
                        {QStringLiteral("recipient"), parties.recipientId},
                        {QStringLiteral("payerRole"), parties.payerRole},
                        {QStringLiteral("recipientRole"), parties.recipientRole},
                        {QStringLiteral("id"), paymentId}});
    // This clears every document row carrying this payment's IDWplaty, not just one, inside the
    // same transaction as the update above.
    m_database.execute(QStringLiteral("update faktury set Student = null, Platnik = null, Odbiorca = null "
                                      "where IDWplaty = :id"),
                       {{QStringLiteral("id"), paymentId}});
    transaction.commit();
}
