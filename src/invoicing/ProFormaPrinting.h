#pragma once

#include "invoicing/InvoicePrintout.h"
#include "invoicing/SellerSettings.h"
#include "reports/ReportLayout.h"

#include <QString>

#include <optional>

class Database;

// "Drukuj" of the "Faktury Pro-forma" tab: a pro-forma read into the texts
// the invoice prints and laid out as the invoice is, its lines with their
// quantities and unit prices, nothing paid yet.
class ProFormaPrinting
{
public:
    struct Prepared
    {
        InvoicePrintout printout;
        ReportLayout layout;
    };

    // `userName` is the user printing, who signs as the issuer.
    ProFormaPrinting(Database &database, SellerSettings seller, QString userName);

    // The pro-forma as printed; none when there is no such pro-forma. A
    // pro-forma without a term gets 7 days, stored before it is read.
    std::optional<InvoicePrintout> read(int id);
    // Read and laid out; throws ReportError when there is no such pro-forma.
    Prepared prepare(int id);

    // The pro-forma layout: the invoice's, its line table with the quantity,
    // unit price and value of each line.
    static ReportLayout layout(const InvoicePrintout &printout);

private:
    Database &m_database;
    SellerSettings m_seller;
    QString m_userName;
};
