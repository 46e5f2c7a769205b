/*
 * Test fixture for listings of issued documents, seeded with two students with registered
 * addresses and one company payer. Builders add invoices with their payments, pro-forma invoices
 * with their lines, and charges on an existing invoice. addDocument must come first for addCharge,
 * which finds the payment and the student through the invoice row it is given. The three text
 * constants hold the one-line name-and-address form expected in a listing for each party.
 */
#pragma once

#include "charging/ChargingFixture.h"
#include "core/Money.h"

#include <QDate>
#include <QDateTime>

// Students with addresses, a payer, and the documents the tests list.
class IssuedDocumentsFixture : public ChargingFixture
{
protected:
    // The members are initialised in declaration order: the two students, then the payer.
    IssuedDocumentsFixture()
        : kowalska(addStudent("Kowalska", "Anna", "ul. Długa 1", "80-001", "Gdańsk"))
        , nowak(addStudent("Nowak", "Jan", "ul. Krótka 2", "00-950", "Warszawa"))
        , firma(int(insert(QStringLiteral("platnicy"), {{"nazwa", QStringLiteral("Firma Sp. z o.o.")},
                                                        {"adres", QStringLiteral("ul. Polna 3")},
                                                        {"kod", QStringLiteral("30-001")},
                                                        {"miasto", QStringLiteral("Kraków")}})))
    {
    }

    // The registration address stored here is what the party texts below are built from.
    int addStudent(const char *nazwisko, const char *imie, const char *adres, const char *kod, const char *miasto)
    {
        return int(insert(QStringLiteral("studenci"), {{"Nazwisko", QString::fromUtf8(nazwisko)},
                                                       {"Imie", QString::fromUtf8(imie)},
                                                       {"AdresZameldowania", QString::fromUtf8(adres)},
                                                       {"KodZameldowania", QString::fromUtf8(kod)},
                                                       {"MiastoZameldowania", QString::fromUtf8(miasto)},
                                                       {"status", 0}}));
    }

    struct Document
    {
        int student = 0;
        int numer = 0;
        QDate paid;
        QDateTime dated; // the document's own date
        qint64 cents = 10000;
        int payer = 0;
        int recipient = 0;
        bool withTerm = false;
    };

    // A payment with its invoice; the invoice's id.
    int addDocument(const Document &d)
    {
        // A payment with a fixed lcid and method whose Data and DataZaplaty both take the paid
        // date, while the invoice carries its own date.
        const qint64 payment = insert(QStringLiteral("wplaty"), {{"IDStudenta", d.student},
                                                                 {"Data", d.paid},
                                                                 {"DataZaplaty", d.paid},
                                                                 {"Kwota", QVariant::fromValue(Money::fromCents(d.cents))},
                                                                 {"lcid", 1045},
                                                                 {"Sposob", QStringLiteral("Przelew")},
                                                                 {"idplatnika", d.payer},
                                                                 {"idodbiorcy", d.recipient},
                                                                 {"zterminem", d.withTerm}});
        // Tytulem is built from the number, e.g. number 7 gives "Czesne - rata 7", so each
        // document in a test reads differently.
        return int(insert(QStringLiteral("faktury"), {{"IDWplaty", payment},
                                                      {"Numer", d.numer},
                                                      {"Tytulem", QStringLiteral("Czesne - rata %1").arg(d.numer)},
                                                      {"data", d.dated}}));
    }

    // A pro-forma invoice keeps its own buyer and recipient names with fixed addresses, apart from
    // the student's registered address.
    struct ProForma
    {
        int student = 0;
        int numer = 0;
        QDate dated;
        qint64 cents = 10000;
        bool paid = false;
        const char *nazwa = "";
        const char *oNazwa = "";
    };

    int addProForma(const ProForma &p)
    {
        // numerFull joins the number, a fixed middle part and the year of the date, e.g. number 5
        // gives "5/1001/P/" followed by that year.
        return int(insert(QStringLiteral("FakturaPro"),
                          {{"idstudenta", p.student},
                           {"numer", p.numer},
                           {"numerFull", QStringLiteral("%1/1001/P/%2").arg(p.numer).arg(p.dated.year())},
                           {"Data", p.dated},
                           {"Wartosc", QVariant::fromValue(Money::fromCents(p.cents))},
                           {"lcid", 1045},
                           {"Sposob", QStringLiteral("Przelew")},
                           {"Zaplacona", p.paid},
                           {"Nazwa", QString::fromUtf8(p.nazwa)},
                           {"Adres", QStringLiteral("ul. Leśna 5")},
                           {"Kod", QStringLiteral("60-001")},
                           {"Miasto", QStringLiteral("Poznań")},
                           {"oNazwa", QString::fromUtf8(p.oNazwa)},
                           {"oAdres", QStringLiteral("ul. Wodna 6")},
                           {"oKod", QStringLiteral("70-001")},
                           {"oMiasto", QStringLiteral("Szczecin")}}));
    }

    // A charge of the document's payment; its id.
    int addCharge(int documentId, const QDate &due, qint64 cents, const char *zaCo)
    {
        // The charge is tied to the invoice's payment and to that payment's student, so it belongs
        // to the same document.
        const QVariant payment = scalar(QStringLiteral("select IDWplaty from faktury where IDFaktury = :id"),
                                        {{"id", documentId}});
        const QVariant student = scalar(QStringLiteral("select IDStudenta from wplaty where IDW = :w"),
                                        {{"w", payment}});
        // The charge is stored as paid, in the fixed lcid.
        return int(insert(QStringLiteral("obciazenia"), {{"IDStudenta", student},
                                                         {"IDW", payment},
                                                         {"DataWymagalnosci", due},
                                                         {"Kwota", QVariant::fromValue(Money::fromCents(cents))},
                                                         {"lcid", 1045},
                                                         {"ZaCo", QString::fromUtf8(zaCo)},
                                                         {"Zaplacone", true}}));
    }

    // A line of a pro-forma invoice: quantity × price.
    void addProFormaLine(int proFormaId, const char *opis, int ilosc, qint64 priceCents)
    {
        // wartosc is price times quantity in cents: 3 × 2500 = 7500.
        insert(QStringLiteral("FakturaProPoz"), {{"idfp", proFormaId},
                                                 {"opis", QString::fromUtf8(opis)},
                                                 {"ilosc", ilosc},
                                                 {"kwota", QVariant::fromValue(Money::fromCents(priceCents))},
                                                 {"wartosc",
                                                  QVariant::fromValue(Money::fromCents(priceCents * ilosc))}});
    }

    // Surname and first name, street, then postal code with city, joined by commas; each of the
    // three texts follows this form.
    const QString kowalskaText = QStringLiteral("Kowalska Anna, ul. Długa 1, 80-001 Gdańsk");
    const QString nowakText = QStringLiteral("Nowak Jan, ul. Krótka 2, 00-950 Warszawa");
    const QString firmaText = QStringLiteral("Firma Sp. z o.o., ul. Polna 3, 30-001 Kraków");

    // Row ids of the two students and the payer, filled by the constructor.
    int kowalska;
    int nowak;
    int firma;
};
