#pragma once

#include "core/CurrencyFormat.h"
#include "core/Money.h"

#include <QDate>
#include <QList>
#include <QString>

class Database;

// The documents issued in a period as the list "Wystawione faktury" shows
// them: the accounting documents with their payments, and the pro-forma
// invoices. Who the document names (student, payer, recipient) is kept as
// text on the document row itself: filled from the student and payer records
// the first time the document is listed, shown as stored afterwards, so that
// a later change of an address does not change what was issued.
//
// A year holds a hundred thousand documents and more, of which a window shows
// a few dozen at a time: the listing reads what orders, sums and finds the
// documents, and the rest of each document is read for the rows shown.
class IssuedDocuments
{
public:
    struct Parties
    {
        QString student;
        QString platnik;  // "-" without a payer
        QString odbiorca; // "-" without a recipient
    };

    struct AccountingDocument
    {
        int studentId = 0;
        int numer = 0;
        Parties parties;
        QString tytulem;
        Money kwota;
        int currency = defaultCurrencyLcid; // the lcid of the amount's currency
        QString sposob;
        QDate dataZaplaty;
        QDate data;            // the document date
        QDate dataWystawienia; // empty until first printed or sent
    };

    struct ProForma
    {
        int studentId = 0;
        QString numer; // the printed number
        Parties parties;
        Money wartosc;
        int currency = defaultCurrencyLcid;
        QString sposob;
        QDate data;
        bool zaplacona = false;
        QDate dataZaplaty;
    };

    // A listed document: its row id, its student and its number as printed.
    struct ListedDocument
    {
        int id = 0;
        int studentId = 0;
        QString numer;
    };

    struct Listing
    {
        QList<ListedDocument> documents;
        Money sum;
    };

    explicit IssuedDocuments(Database &database);

    // Documents dated from `from` to `to`, both whole days; the latest
    // payment first, then the highest number.
    Listing accountingDocuments(const QDate &from, const QDate &to, bool onlyWithPaymentTerm);
    // Pro-forma invoices dated from `from` to `to`; the latest first.
    Listing proFormaInvoices(const QDate &from, const QDate &to, bool hidePaid);

    // The listed documents in full, in the order of the ids given.
    QList<AccountingDocument> accountingDetails(const QList<int> &ids);
    QList<ProForma> proFormaDetails(const QList<int> &ids);

    // "Nazwisko Imię, adres, kod miasto".
    static QString studentText(const QString &nazwisko, const QString &imie, const QString &adres, const QString &kod,
                               const QString &miasto);
    // "nazwa, adres, kod miasto"; "-" when there is no name.
    static QString partyText(const QString &nazwa, const QString &adres, const QString &kod, const QString &miasto);

private:
    Database &m_database;
};
