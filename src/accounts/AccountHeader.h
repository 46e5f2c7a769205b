#pragma once

#include "accounts/AccountStatusText.h"

#include <QString>
#include <QVariant>

#include <functional>

// What the header of the account page shows for the current student, worked
// out from the student's row and the names of the catalogue entries.
struct AccountHeader
{
    // Names of the student's plan, mode, field and specialisation.
    struct CatalogueNames
    {
        QString plan;
        QString tryb;
        QString kierunek;
        QString specjalnosc;
    };
    // A column of the student's row (null for NULL).
    using Column = std::function<QVariant(const QString &column)>;

    static AccountHeader of(const Column &value, const CatalogueNames &names);

    // First name, second name and surname with single blanks between them.
    static QString fullName(const QString &imie, const QString &drugieImie, const QString &nazwisko);
    // "dd mmmm yyyy" for a date from 1 January 2000 01:01:01 on; empty otherwise.
    static QString headerDate(const QVariant &value);
    static QString invoiceButtonText(bool chceFakture);
    static QString autoInvoiceText(bool studentNeedInv);
    static QString interestKindText(const QVariant &jakieOdsetki);
    // The account number, or "<Brak>" without one.
    static QString accountNumber(const QString &number);

    QString name;
    QString email;
    CatalogueNames catalogue;
    // Shown on hovering over the specialisation: the name printed on invoices, when set.
    QString specjalnoscHint;
    QString numerAlbumu;
    QString numerUmowy;
    QString dataE;
    QString dataUmowy;
    QString promotionCode;
    bool premiumNoticeVisible = false;
    QString kontoWplaty;
    QString kontoWyplaty;
    AccountStatusText status;
    QString interestKind;
    QString invoiceButton;
    bool invoiceButtonBold = false;
    QString autoInvoiceLink;
    bool settled = false;
    bool inFinancialArchive = false;
    int rodzajKonta = 1;
    int rodzajPlatnosci = 0;
    bool gradePanelVisible = false;
    QString consent;
    QString averageGrade;
    bool averageCommandAvailable = false;
    bool additionalServices = false;
    QString additionalServicesPerson;
};
