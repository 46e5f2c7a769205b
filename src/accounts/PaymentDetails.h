#pragma once

#include <QDate>
#include <QString>

class Database;

// What the "Wpłaty" tab shows for the selected payment: its document, payer,
// recipient and the scholarship tranche that paid it.
struct PaymentDetails
{
    int idw = 0;
    // The first of the payment's note-correction, correction, note, credit
    // note and invoice: its caption ("Faktura numer: ", "NOTA ODSETKOWA", …)
    // and number ("5/1234/P/2025"); both empty without a document.
    QString documentCaption;
    QString documentNumber;
    QDate documentDate;
    bool hasCorrection = false; // of an invoice or of a note
    // An invoice or an interest note without a correction: "Korekta" may correct it.
    bool correctable = false;
    QDate paymentDate;
    QDate issueDate; // `DataWystawieniaFaktury`, when it differs from the payment date
    QString payer;
    // The recipient's name with its role in parentheses; empty without one.
    QString recipient;
    // The tranche's name or "[Wpłata własna]".
    QString tranche;
    // "Termin płatności: 14 dni." for an invoice with a payment term; else empty.
    QString term;
    QString form;

    // Nothing (idw 0) when the payment does not exist.
    static PaymentDetails read(Database &database, int idw);
};
