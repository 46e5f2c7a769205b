#pragma once

#include "invoicing/ProFormaInvoices.h"

class Database;

// The parties of a pro-forma named on the payment of the invoice issued
// from it: each party is looked up among the payers (`platnicy`) by name,
// address, postal code, city and NIP, ignoring letter case, and added when
// none has them all. Runs inside the caller's transaction.
class ProFormaPayers
{
public:
    explicit ProFormaPayers(Database &database);

    // The `idplatnika` of the payer with the party's data.
    int findOrAdd(const ProFormaParty &party);
    // `tytulPlatnik` and `tytulOdbiorca` the positions of the two captions
    // among the party roles, the first party the payment's payer and the
    // second, when it has a name, its recipient.
    void nameOnPayment(int paymentId, const ProFormaParty &first, const ProFormaParty &second);

private:
    Database &m_database;
};
