/*
 * Matches a pro-forma's parties to rows of the payers register and writes them onto a payment.
 * findOrAdd goes through the whole register via Payers, comparing one joined key per payer, and
 * adds a payer when none matches. nameOnPayment calls findOrAdd for each party and stores the
 * results, with the captions' role positions, in `wplaty`.
 */
#include "invoicing/ProFormaPayers.h"

#include "banking/PartyRoles.h"
#include "banking/Payers.h"
#include "core/Database.h"

namespace {

// "nazwa;adres;kod;miasto;nip", the text two payers are told apart by.
QString keyOf(const QString &name, const QString &address, const QString &postalCode, const QString &city,
              const QString &nip)
{
    // Each field is trimmed before joining, so surrounding blanks never tell two payers apart; for
    // example, a city of " Warszawa " and one of "Warszawa" give the same key.
    return QStringList{name.trimmed(), address.trimmed(), postalCode.trimmed(), city.trimmed(), nip.trimmed()}.join(
        u';');
}

} // namespace

ProFormaPayers::ProFormaPayers(Database &database)
    : m_database(database)
{
}

int ProFormaPayers::findOrAdd(const ProFormaParty &party)
{
    const QString wanted = keyOf(party.name, party.address, party.postalCode, party.city, party.nip);
    Payers payers(m_database);
    // The register is short; comparing the whole texts here treats a NULL
    // column as an empty one and Polish letters of either case alike.
    for (const Payer &payer : payers.all()) {
        const QString key = keyOf(payer.nazwa, payer.adres, payer.kod, payer.miasto, payer.nip);
        // The first payer whose key matches is returned, so any later duplicates are never
        // reached.
        if (key.compare(wanted, Qt::CaseInsensitive) == 0)
            return payer.idplatnika;
    }
    // The new payer is stored with the same trimmed values the key was built from, so the next
    // lookup for this party finds it.
    Payer added;
    added.nazwa = party.name.trimmed();
    added.adres = party.address.trimmed();
    added.kod = party.postalCode.trimmed();
    added.miasto = party.city.trimmed();
    added.nip = party.nip.trimmed();
    return payers.add(added);
}

void ProFormaPayers::nameOnPayment(int paymentId, const ProFormaParty &first, const ProFormaParty &second)
{
    const QStringList &roles = PartyRoles::titles();
    // findOrAdd(first) runs while the parameters are built, so a new payer is added before this
    // update executes. A caption that is not among the role titles gives -1 from indexOf.
    m_database.execute(QStringLiteral("update wplaty set tytulPlatnik= :tp, tytulOdbiorca= :to, idplatnika= :p "
                                      "where IDW= :w"),
                       {{QStringLiteral("tp"), int(roles.indexOf(first.title.trimmed()))},
                        {QStringLiteral("to"), int(roles.indexOf(second.title.trimmed()))},
                        {QStringLiteral("p"), findOrAdd(first)},
                        {QStringLiteral("w"), paymentId}});
    // Without a recipient name, `idodbiorcy` keeps whatever value it already held.
    if (!second.name.trimmed().isEmpty())
        m_database.execute(QStringLiteral("update wplaty set idodbiorcy= :o where IDW= :w"),
                           {{QStringLiteral("o"), findOrAdd(second)}, {QStringLiteral("w"), paymentId}});
}
