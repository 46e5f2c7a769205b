#pragma once

#include <QVariant>

#include <optional>

class Database;

// What the account header needs beside the student row to show the balance:
// the currency of the student's first charge (or, without charges, of the
// first payment) and the sum of the payments.
struct AccountBalanceFigures
{
    std::optional<QVariant> firstChargeLcid;
    std::optional<QVariant> firstPaymentLcid; // read only when there is no charge
    QVariant paidSum;

    static AccountBalanceFigures read(Database &database, int studentId);
};
