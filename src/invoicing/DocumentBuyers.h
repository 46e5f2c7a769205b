#pragma once

#include "invoicing/ProFormaInvoices.h"

#include <QList>

class Database;

// Who a student's document is sold to: the payer (`platnicy`) when the
// document names one, else the student with the address of residence. A
// payer whose row is gone leaves the student as the buyer. The party comes
// without a caption; its NIP is the payer's (a student has none).
class DocumentBuyers
{
public:
    // A document's student (`studenci.ID`) and payer (`idplatnika`; 0 or
    // less, as NULL reads: none).
    struct Document
    {
        int studentId = 0;
        int payerId = 0;
    };

    explicit DocumentBuyers(Database &database);

    ProFormaParty of(const Document &document);
    // The buyers of many documents, in their order, read a few hundred
    // students or payers at a time.
    QList<ProFormaParty> of(const QList<Document> &documents);

private:
    Database &m_database;
};
