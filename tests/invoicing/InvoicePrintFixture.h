/*
 * Test fixture that seeds one student and one company payer, then builds payments with their
 * charges, document row and corrections through addPayment and addCorrection. Payment and Charge
 * give defaults for every column the print code reads, so a test names only what it varies.
 * addPayment inserts the payment first, then each charge linked by its IDW, then the document row,
 * since both need the new id. The constructor fills the seller settings that tests pass to the
 * printing classes.
 */
#pragma once

#include "charging/ChargingFixture.h"
#include "core/Money.h"
#include "invoicing/SellerSettings.h"

#include <QDate>
#include <QDateTime>

// A student with an individual account, a payer, and payments with their
// charges and documents, as the print command finds them.
class InvoicePrintFixture : public ChargingFixture
{
protected:
    // student is initialised before payer, matching their declaration order; both hold the ids of
    // the inserted rows.
    InvoicePrintFixture()
        : student(int(insert(QStringLiteral("studenci"), {{"Nazwisko", QStringLiteral("Wiśniewska")},
                                                          {"Imie", QStringLiteral("Żaneta")},
                                                          {"poprzednien", QStringLiteral("Kowalczyk")},
                                                          {"AdresZameldowania", QStringLiteral("ul. Długa 1")},
                                                          {"KodZameldowania", QStringLiteral("80-001")},
                                                          {"MiastoZameldowania", QStringLiteral("Gdańsk")},
                                                          {"NumerAlbumu", QStringLiteral("40123")},
                                                          {"konto", QStringLiteral("PL61109010140000071219812874")},
                                                          {"status", 0}})))
        , payer(int(insert(QStringLiteral("platnicy"), {{"nazwa", QStringLiteral("Firma Sp. z o.o.")},
                                                        {"adres", QStringLiteral("ul. Polna 3")},
                                                        {"kod", QStringLiteral("30-001")},
                                                        {"miasto", QStringLiteral("Kraków")},
                                                        {"nip", QStringLiteral("676-000-00-00")}})))
    {
        // seller is default-constructed and only filled here; its registration line is expected on
        // every printed document.
        seller.name = QStringLiteral("Akademia Testowa");
        seller.address = QStringLiteral("ul. Uczelniana 5, 00-001 Veltrana");
        seller.placeOfIssue = QStringLiteral("Veltrana");
        seller.registration = QStringLiteral("Uczelnia wpisana do ewidencji pod numerem 7.");
    }

    struct Charge
    {
        const char *zaCo;
        qint64 cents;
        // An empty TytulFaktura leaves the charge printing under its ZaCo.
        const char *tytulFaktura = "";
        // IloscKor is the quantity after correction; 0 removes the line on a correcting document.
        int iloscKor = 1;
        qint64 kwotaKorCents = -1; // -1: the amount itself
    };

    struct Payment
    {
        QDate paid = QDate(2025, 3, 5);
        QList<Charge> charges = {{"Czesne - rata 1", 150000}};
        const char *method = "Przelew";
        const char *status = ""; // of the document: "", "N" or "U"
        int number = 12;
        int lcid = 1045;
        // 0 leaves the payment without a payer or recipient, so the student is the buyer.
        int payer = 0;
        int recipient = 0;
        QVariant payerRole = {};
        QVariant recipientRole = {};
        // With withTerm set the payment prints as not yet paid, due term days after the issue
        // date.
        bool withTerm = false;
        int term = 0;
        QDateTime issued = {}; // DataWystawieniaFaktury; null until first printed
        const char *kontoDruk = "";
    };

    // The payment's id.
    int addPayment(const Payment &p)
    {
        // The payment's Kwota is the sum of its charges, e.g. 150000 + 20050 = 170050 cents.
        Money total;
        for (const Charge &charge : p.charges)
            total += Money::fromCents(charge.cents);
        const int idw = int(insert(QStringLiteral("wplaty"),
                                   {{"IDStudenta", student},
                                    {"Data", p.paid},
                                    {"DataZaplaty", p.paid},
                                    {"Kwota", QVariant::fromValue(total)},
                                    {"lcid", p.lcid},
                                    {"Sposob", QString::fromUtf8(p.method)},
                                    {"idplatnika", p.payer},
                                    {"idodbiorcy", p.recipient},
                                    {"tytulPlatnik", p.payerRole},
                                    {"tytulOdbiorca", p.recipientRole},
                                    {"zterminem", p.withTerm},
                                    {"termin", p.term},
                                    {"DataWystawieniaFaktury", p.issued}}));
        for (const Charge &charge : p.charges) {
            const Money amount = Money::fromCents(charge.cents);
            // Each charge is marked paid and due on the payment date; a KwotaKor equal to the
            // amount makes its correction difference zero.
            insert(QStringLiteral("obciazenia"),
                   {{"IDStudenta", student},
                    {"ZaCo", QString::fromUtf8(charge.zaCo)},
                    {"TytulFaktura", QString::fromUtf8(charge.tytulFaktura)},
                    {"Kwota", QVariant::fromValue(amount)},
                    {"DataWymagalnosci", p.paid},
                    {"Zaplacone", true},
                    {"IDW", idw},
                    {"lcid", p.lcid},
                    {"IloscKor", charge.iloscKor},
                    {"KwotaKor",
                     QVariant::fromValue(charge.kwotaKorCents < 0 ? amount : Money::fromCents(charge.kwotaKorCents))}});
        }
        // An empty status is stored as NULL and prints as a plain invoice, while N and U make
        // notes. The document is dated on the payment date.
        insert(QStringLiteral("faktury"), {{"IDWplaty", idw},
                                           {"Numer", p.number},
                                           {"status", *p.status ? QVariant(QString::fromUtf8(p.status)) : QVariant()},
                                           {"Tytulem", QStringLiteral("Czesne")},
                                           {"data", p.paid},
                                           {"KontoDruk", QString::fromUtf8(p.kontoDruk)}});
        return idw;
    }

    // A correction of the payment's document, dated `dated`; its id.
    int addCorrection(int idw, const char *status = "K", int number = 3, QDate dated = QDate(2025, 4, 10),
                      const char *reason = "Rezygnacja ze studiów")
    {
        // A correction is a second faktury row on the same payment, told apart by its status and
        // carrying the reason and method it prints.
        return int(insert(QStringLiteral("faktury"), {{"IDWplaty", idw},
                                                      {"Numer", number},
                                                      {"status", QString::fromUtf8(status)},
                                                      {"Tytulem", QStringLiteral("Zwrot nadpłaty czesnego")},
                                                      {"data", dated},
                                                      {"podstawa", QString::fromUtf8(reason)},
                                                      {"spos", QStringLiteral("Przelew")}}));
    }

    SellerSettings seller;
    int student;
    int payer;
};
