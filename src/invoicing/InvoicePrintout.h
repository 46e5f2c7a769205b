#pragma once

#include "core/Money.h"
#include "invoicing/CorrectedCharge.h"
#include "invoicing/SellerSettings.h"

#include <QList>
#include <QString>
#include <QStringList>

// Everything the invoice and correction layouts print for one document, as
// texts and exact amounts: the layouts only arrange them on the page.
struct InvoicePrintout
{
    // A buyer block: its caption ("Nabywca (Purchaser)", "Płatnik (Payer)",
    // …) over its name, street, postal code with city and tax-number lines.
    struct Party
    {
        QString caption;
        QStringList lines;
    };

    // A charge of the payment as the invoice prints it, or a line of a
    // pro-forma: `quantity` units at `unitAmount` worth `amount` together.
    // A charge is one unit, its amount the unit price.
    struct Line
    {
        QString description;
        Money amount; // `kwota`; a pro-forma line's value
        int quantity = 1;
        Money unitAmount; // a pro-forma line's unit price
    };

    // A charge of the payment as the correction prints it: before, after and
    // the difference.
    struct CorrectionLine : CorrectedCharge
    {
        QString description;
    };

    bool correction = false;
    int idFaktury = 0; // the printed document
    SellerSettings seller;
    QString title;    // "Faktura numer: 5/1234/P/2025"
    QString subtitle; // a correction's "do faktury numer … z dnia … r."; else empty
    QString englishTitle; // "Invoice", "Corrective invoice", …
    QString placeAndDate; // "Warszawa, 5 marca 2025 r."
    QString deliveryDate; // "5 marca 2025 r."
    QString paymentMethod;
    QList<Party> parties; // one, or payer and recipient
    QString accountLine;
    int lcid = 1045; // the currency of the charges
    QList<Line> lines;
    QList<CorrectionLine> correctionLines;
    Money total; // of the lines, or of the correction's differences
    QString amountCaption; // "Do zapłaty:", a correction's "Do zapłaty: " or "Do zwrotu: "
    QString words;         // Polish words of the total; empty for a currency without words
    QString englishWords;
    bool showBank = false; // the seller's bank and BIC, on dollar documents
    QString correctionReason; // "Podstawa korekty:"
    QString issuer;
    QString paidLeft; // "1 500,00 zł/0,00 zł"
};
