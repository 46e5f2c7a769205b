#pragma once

#include "invoicing/InvoicePrintout.h"
#include "invoicing/SellerSettings.h"

#include <QDate>
#include <QString>

#include <optional>

class Database;

// Reads what a payment's document prints: the payment, the student, the
// buyer blocks, the charges with their invoice titles, and the correction.
class InvoicePrintData
{
public:
    struct Options
    {
        bool duplicate = false;
        // "Poprzednie nazwisko": a student buyer under the previous surname.
        bool previousSurname = false;
        QDate today = {}; // the date of a duplicate
    };

    InvoicePrintData(Database &database, SellerSettings seller, QString userName);

    // The payment's invoice, interest note or credit note on the invoice
    // layout; none when the payment has no such document.
    std::optional<InvoicePrintout> invoice(int idw, const Options &options);
    // The payment's correction (of an invoice, else of a note) on the
    // correction layout; none when the payment has none.
    std::optional<InvoicePrintout> correction(int idw, const Options &options);

private:
    struct Payment;
    struct Student;

    std::optional<Payment> payment(int idw);
    Student student(int studentId);
    QList<InvoicePrintout::Party> parties(const Payment &payment, const Student &student, bool previousSurname,
                                          bool correction);
    InvoicePrintout::Party payerBlock(int idplatnika, const QString &caption, const QString &taxPrefix);
    void readCharges(int idw, const Student &student, InvoicePrintout &printout);
    QString accountLine(int idFaktury, const Student &student);
    void fillCommon(const Payment &payment, const Student &student, InvoicePrintout &printout);

    Database &m_database;
    SellerSettings m_seller;
    QString m_userName;
};
