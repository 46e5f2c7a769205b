#pragma once

#include "core/Money.h"
#include "invoicing/ProFormaInvoices.h"

#include <QDate>
#include <QList>
#include <QString>

class Database;

// One sales row of the JPK_VAT file: a VAT document of a payment.
struct JpkVatRow
{
    QString album; // the student's `NumerAlbumu`, as stored
    ProFormaParty buyer;
    QString documentNumber; // "12/40123/P/2024", a correction's "3/K/40123/P/2024"
    QDate issueDate;        // the payment's `Data`
    Money amount;           // an invoice's payment amount, a correction's difference
};

// The VAT documents of the payments booked in a period (`wplaty.Data`),
// latest document first and then by number: the invoices with their
// payment's amount and the invoice corrections ('K') with their difference,
// as the correction prints it (negative for a refund). Interest notes, their
// corrections and credit notes are no VAT sales and are left out, as are the
// documents of students no longer registered.
class JpkVatRows
{
public:
    explicit JpkVatRows(Database &database);

    // Both days whole.
    QList<JpkVatRow> read(const QDate &from, const QDate &to);

private:
    Database &m_database;
};
