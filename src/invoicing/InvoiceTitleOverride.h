#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Database;

// The title a charge carries on invoices when it differs from its own
// (`obciazenia.TytulFaktura`).
class InvoiceTitleOverride
{
public:
    struct Charge
    {
        QString zaCo;         // the charge's own title
        QString tytulFaktura; // empty when the invoice prints the own title
    };

    explicit InvoiceTitleOverride(Database &database);

    // Nothing when there is no such charge.
    std::optional<Charge> charge(int chargeId);
    // Every invoice title given to any charge, in order, to choose from.
    QStringList titlesInUse();
    // An empty title gives the charge back its own.
    void store(int chargeId, const QString &tytulFaktura);

private:
    Database &m_database;
};
