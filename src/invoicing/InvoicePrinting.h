#pragma once

#include "invoicing/InvoicePrintData.h"
#include "reports/ReportLayout.h"

#include <QDateTime>
#include <QString>

class Database;

// The print command of a payment's document, up to the printer: the first
// print (or sending) fixes the invoice's issue date, the document is read and
// laid out; once a correction has been printed its total is stored.
class InvoicePrinting
{
public:
    enum class Document { Invoice, Duplicate, Correction };

    struct Prepared
    {
        InvoicePrintout printout;
        ReportLayout layout;
    };

    InvoicePrinting(Database &database, SellerSettings seller, QString userName);

    // Throws ReportError when the payment has no such document.
    Prepared prepare(int idw, Document document, bool previousSurname, const QDateTime &now);
    // After printing: a correction's total becomes its `KwotaKor`.
    void printed(const Prepared &prepared);

private:
    Database &m_database;
    InvoicePrintData m_data;
};
