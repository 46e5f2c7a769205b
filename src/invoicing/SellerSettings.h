#pragma once

#include <QString>

class QSettings;

// The seller printed on every invoice and note, from the group "Sprzedawca"
// of the settings store:
//
//   Nazwa, Adres     the seller's name and address line
//   NipRegon         the line with the tax and statistical numbers
//   Telefon, Www     the telephone and web-address lines
//   Bank, Bic        the bank's name and BIC code (printed on dollar documents)
//   Rejestracja      the registration statement at the foot of every page
//   MiejsceWystawienia
//                    the place of issue
//   Logo             a PNG picture; a relative path is taken from the program folder
//   Wystawca1Uzytkownik, Wystawca1
//   Wystawca2Uzytkownik, Wystawca2
//                    two users (by their name) for whom documents are signed
//                    with the fixed signatory name that follows instead
struct SellerSettings
{
    QString name;
    QString address;
    QString taxNumbers;
    QString phone;
    QString web;
    QString bank;
    QString bic;
    QString registration;
    QString placeOfIssue;
    QString logoPath; // absolute, or empty without a logo
    struct Signatory
    {
        QString userName;
        QString signature;
    };
    Signatory signatories[2];

    // The name a document issued by this user is signed with.
    QString signatureOf(const QString &userName) const;

    static SellerSettings read(const QSettings &store);
    // From the installation's settings store.
    static SellerSettings read();
};
