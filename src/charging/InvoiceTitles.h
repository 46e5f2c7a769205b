#pragma once

#include <QList>
#include <QString>

class Database;

// "Tytuły faktur": what an invoice prints for a charge title of the schemes
// of one specialisation and field name (`RatyZmiany`).
class InvoiceTitles
{
public:
    struct Row
    {
        int idrz = 0;
        QString zaCo;         // the charge title
        QString tytulFaktury; // what the invoice prints for it; empty when not set
    };

    explicit InvoiceTitles(Database &database);

    // In the order they were added.
    QList<Row> list(const QString &nazwaSpec, const QString &nazwaKier);
    // Gives every title of the standard scheme rows of these names that has
    // no row yet one without an invoice wording, in one transaction. Titles
    // compare ignoring case, as the server compares them. The number added.
    int fill(const QString &nazwaSpec, const QString &nazwaKier);
    // "Drukuj na fakturze jako".
    void setInvoiceTitle(int idrz, const QString &tytulFaktury);

private:
    Database &m_database;
};
