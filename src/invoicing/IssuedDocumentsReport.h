#pragma once

#include "core/CurrencyFormat.h"
#include "core/Money.h"
#include "invoicing/IssuedDocuments.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Database;

// The printed list of issued documents ("Raport wystawionych faktur"): the
// documents of a listing of "Wystawione faktury", in its order, each with
// its student, the parties it names and what it was issued for (the charges
// of an accounting document's payment, the lines of a pro-forma invoice).
//
// A listing can hold a year's hundred thousand documents: they are read a
// few hundred at a time, one statement for the documents with their
// payments, students and payers, then one for their charges.
class IssuedDocumentsReport
{
public:
    enum class Kind { Accounting, ProForma };

    // A charge of the document's payment, or a line of a pro-forma invoice.
    struct Line
    {
        QDate dataWymagalnosci; // the charge's due date; empty on a pro-forma line
        int ilosc = 0;          // the pro-forma line's quantity; 0 for a charge
        Money kwota;            // the charge's amount; the line's value (quantity × price)
        int currency = defaultCurrencyLcid;
        QString tytul; // ZaCo; the line's opis
    };

    struct Document
    {
        QString numer; // as the list shows it
        QString imie;
        QString nazwisko;
        QString numerAlbumu;
        Money kwota;
        int currency = defaultCurrencyLcid;
        QDate dataZaplaty;
        QDate dataWystawienia; // an accounting document's: empty until first printed
        // One text per party: "Nabywca: nazwa adres, kod miasto", or the
        // student's name and registered address when the payment names no payer.
        QStringList parties;
        QList<Line> lines;
    };

    struct Contents
    {
        Kind kind = Kind::Accounting;
        QDate from;
        QDate to;
        QList<Document> documents;
        Money sum; // the listing's sum
    };

    explicit IssuedDocumentsReport(Database &database);

    // The listed documents of the period; throws DatabaseError. A document
    // gone from the database since it was listed is left out.
    Contents accountingDocuments(const IssuedDocuments::Listing &listing, const QDate &from, const QDate &to);
    Contents proFormaInvoices(const IssuedDocuments::Listing &listing, const QDate &from, const QDate &to);

    // "caption: nazwa adres, kod miasto", leaving out what is empty.
    static QString partyText(const QString &caption, const QString &nazwa, const QString &adres, const QString &kod,
                             const QString &miasto);
    // "Imię Nazwisko, adres, kod miasto", leaving out what is empty.
    static QString studentText(const QString &imie, const QString &nazwisko, const QString &adres, const QString &kod,
                               const QString &miasto);

private:
    Database &m_database;
};
