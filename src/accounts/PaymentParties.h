#pragma once

#include "banking/PartyRoles.h"

class Database;

// Who a payment's document names: its payer and its recipient (a row of
// `platnicy`, 0 for the student) and the role each is named by.
class PaymentParties
{
public:
    struct Parties
    {
        int payerId = 0;
        int recipientId = 0;
        int payerRole = PartyRoles::Platnik;
        int recipientRole = PartyRoles::Odbiorca;
    };

    explicit PaymentParties(Database &database);

    // As stored; a role not set reads as the side's own.
    Parties of(int paymentId);
    // "Zmień płatnika...": the document's stored party texts are cleared, so
    // that it names the new parties when it is next listed or printed.
    void change(int paymentId, const Parties &parties);

private:
    Database &m_database;
};
