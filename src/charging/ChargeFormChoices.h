#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class Database;

// What the charge and instalment dialogs offer to choose from.
namespace ChargeFormChoices {

struct Currency
{
    QString name;
    int lcid = 1045;
};

// Every currency of the `lcid` table, in table order.
QList<Currency> currencies(Database &database);
// Every charge title ever used, in alphabetical order.
QStringList chargeTitles(Database &database);

} // namespace ChargeFormChoices
