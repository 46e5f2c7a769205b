#pragma once

#include "core/Money.h"
#include "invoicing/DocumentKind.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

class Database;

// A payment the account refuses, with the message the user is shown
// ("Nie możesz dodać wpłaty do zamkniętego miesiąca!", …).
class PaymentRefused : public std::runtime_error
{
public:
    explicit PaymentRefused(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// Entering, changing and deleting the payments of a student's account. Each
// operation writes the payment, its document and the links of its charges
// in one transaction, or nothing; afterwards the student's balance and
// interest are recomputed. `supervisor` is the monthly balance page's mode
// ("Otwórz miesiąc" shown), in which closed months may be changed.
class PaymentEntry
{
public:
    struct NewPayment
    {
        int studentId = 0;
        QList<int> chargeIds; // in the order of the list they were chosen from
        QDate date;           // booking, payment and document date
        int number = 0;       // of the document
        DocumentKind kind = DocumentKind::Invoice; // Invoice, Note or Credit
        QString method = QStringLiteral("Przelew"); // "Przelew", "Gotówka" or "Kompensata"
        bool withTerm = false;
        int termDays = 0;
    };

    // The sum of the charges and the currency of the last of them (1045 without any).
    struct Selection
    {
        Money sum;
        int currency = 1045;
    };

    // What "Modyfikacja płatnosci" edits: the payment and its own document.
    struct Change
    {
        Money amount;
        QString title;
        QDate paymentDate;
        QDate issueDate; // `DataWystawieniaFaktury`; null for none
        bool withTerm = false;
        int termDays = 0;
        QString method;
        int trancheId = 0; // 0: "Wpłata własna"
        // The document.
        int number = 0;
        QDate documentDate;
        QString bankAccount; // `KontoDruk`
        QString basis;       // `podstawa`
        QDate payoutDate;    // `datawyplaty`
        QString form;        // `spos`
        QString remarks;     // `uwagik`
    };

    struct SettledCharge
    {
        int id = 0;
        QString title;
        Money amount;
        int currency = 1045;
        QDate due;
    };

    PaymentEntry(Database &database, QString userName);

    // The titles joined by "; ", "( " made "(" and " )" made ")".
    static QString titleOf(const QStringList &chargeTitles);
    Selection selection(const QList<int> &chargeIds);
    // Whether the student has any charge at all, paid or not.
    bool hasCharges(int studentId);

    // "Dodaj...": a payment settling the charges, with its document. Refused
    // for a closed month, a settled account, no charges, or a charge that is
    // another student's or paid already. The tranche of the last charge that
    // has one becomes the payment's. An invoice is recorded in the event
    // history as "Dodanie wpłaty". The payment's id. DocumentNumberTaken
    // when another workstation took the number meanwhile.
    int add(const NewPayment &payment);

    // "Usuń": the charges become unpaid, the payment and its documents go;
    // "Usunięcie wpłaty" in the event history. Refused in a closed month.
    void remove(int paymentId, int studentId, bool supervisor);

    // The payment as "Modyfikacja płatnosci" shows it, and its kind of document.
    Change current(int paymentId, DocumentKind *kind = nullptr);
    // Saves the dialog: "Modyfikacja faktury/noty" in the event history; the
    // payment's charges take its tranche. Refused in a closed month (the old
    // or the new payment date).
    void change(int paymentId, int studentId, const Change &change, bool supervisor);

    // "Obciążenia we wpłacie...".
    QList<SettledCharge> chargesOf(int paymentId);
    // "Usuń z wpłaty": the charge becomes unpaid.
    void unlinkCharge(int paymentId, int chargeId);
    // "Przypisz inne": `replaced` (0: none) becomes unpaid, the charges are
    // settled by the payment, and the payment and its document take their
    // titles, each followed by a blank.
    void relink(int paymentId, int studentId, int replaced, const QList<int> &chargeIds);

    // "Nie możesz dodać wpłaty do zamkniętego miesiąca!" when the office
    // ledger (`miesiace`) has the date's month closed; else empty.
    QString closedMonthRefusal(const QDate &date);

private:
    Database &m_database;
    QString m_userName;
};
