#pragma once

#include "core/Money.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

class Database;

// A pro-forma command the account refuses; the text is for the user.
class ProFormaRefused : public std::runtime_error
{
public:
    explicit ProFormaRefused(const QString &text)
        : std::runtime_error(text.toStdString())
        , m_text(text)
    {
    }
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// A party named on a pro-forma invoice: its caption ("Nabywca", "Płatnik",
// "Odbiorca") and who it is.
struct ProFormaParty
{
    QString title;
    QString name;
    QString address;
    QString postalCode;
    QString city;
    QString nip;
};

// A line of a pro-forma invoice (`FakturaProPoz`): `value` = quantity × unit amount.
struct ProFormaLine
{
    int id = 0;
    QString description;
    int quantity = 1;
    Money unitAmount;
    Money value;
};

// A pro-forma invoice (`FakturaPro`): an offer of payment with its own
// yearly numbering; a real invoice is issued from it once it is paid.
struct ProForma
{
    int id = 0;
    int studentId = 0;
    int number = 0;
    QString numberFull; // "3/40123/P/2025"
    QDate date;
    int termDays = 7;
    QString method = QStringLiteral("Przelew"); // "Przelew", "Gotówka" or "Karta"
    int lcid = 1045;                            // 1045 złoty, 1031 euro, 1033 dollar
    Money value;                                // the sum of the lines
    bool paid = false;
    QDate paidOn;
    QString issuer; // `Kto`
    QString account; // `rachunek`, the account printed
    ProFormaParty first;  // tytul1, Nazwa, Adres, Kod, Miasto, NIP
    ProFormaParty second; // tytul2, oNazwa, …; no second party while its name is empty
};

// The pro-forma invoices of a student's account: the "Faktury Pro-forma"
// tab and its dialogs, and the invoice issued from a paid pro-forma. Each
// command that writes several rows writes them in one transaction.
class ProFormaInvoices
{
public:
    // What "Wystaw fakturę" → "&Nową..." came to.
    struct Issue
    {
        enum class Outcome {
            Issued,             // "Faktura utworzona": the payment with its invoice
            NeedsPaymentDialog, // charges summing to the value: the payment dialog decides
            NotIssued           // "Faktura NIE utworzona"
        };
        Outcome outcome = Outcome::NotIssued;
        int paymentId = 0;      // Issued
        QList<int> chargeIds;   // NeedsPaymentDialog: the charges to preselect
    };

    // An invoice of the student to bind a pro-forma to.
    struct InvoiceChoice
    {
        int paymentId = 0;
        QString text; // "12 /40123/P/2025 1 500,00 zł"
        Money amount;
    };

    ProFormaInvoices(Database &database, QString userName);

    // Newest first.
    QList<ProForma> ofStudent(int studentId);
    std::optional<ProForma> find(int id);
    QList<ProFormaLine> lines(int id);
    // Every description used on a line, to choose from.
    QStringList descriptionsInUse();

    // "Dodaj...": numbered one above the year's largest (checked unique in the
    // year, inside the transaction that writes it), dated today, 7 days to
    // pay by transfer in złoty, the buyer the student's payer or else the
    // student, the account the student's individual one. The new id.
    // Refused (ProFormaRefused) when another workstation took the number
    // at the same moment.
    int create(int studentId, const QDate &today);
    // "OK" of the dialog: the fields saved, the list's cached texts cleared.
    void save(const ProForma &proForma);
    // "Usuń", and "Anuluj" of a new one: the pro-forma with its lines.
    void remove(int id);

    // The lines; each change sets the pro-forma's value to the lines' sum.
    int addLine(int proFormaId, const ProFormaLine &line);
    void changeLine(int proFormaId, const ProFormaLine &line);
    void removeLine(int proFormaId, int lineId);

    // "&Nową...": the matching of the student's unpaid charges to the lines
    // (all of them, or the single equal one for a one-line pro-forma, lines
    // made charges dated today when there are none), then the payment with
    // its invoice numbered by the numbering's proposal for today, the charges
    // settled and titled with the lines, the pro-forma paid, its parties
    // found among the payers (name, address, postal code, city and NIP
    // ignoring case) or added, and named on the payment; the balance is
    // recomputed afterwards. Refused (ProFormaRefused) for a pro-forma paid
    // already, a closed month or a number the numbering refuses, with
    // nothing written; DocumentNumberTaken when another workstation took
    // the number meanwhile.
    Issue issueInvoice(int id, const QDateTime &now);
    // After the payment dialog recorded `paymentId` for the preselected
    // charges: the pro-forma paid and its parties named on the payment.
    void markIssued(int id, int paymentId, const QDateTime &now);

    // "&Do istniejącej...".
    QList<InvoiceChoice> invoicesOf(int studentId);
    // "Ilość pozycji na fakturze jest inna, niż na pro-formie", "Ilość wartość
    // faktury jest inna, niż wartość pro-formy", or empty when they agree.
    QString bindingProblem(int proFormaId, int paymentId);
    // The payment's charges in their order, for "Wiązanie:".
    QList<std::pair<int, QString>> chargesOf(int paymentId);
    // "OK": each charge titled with the description at its position, the
    // payment's parties from the pro-forma, the pro-forma paid. Refused
    // (ProFormaRefused with bindingProblem's text) when they do not agree.
    void bind(int proFormaId, int paymentId, const QStringList &descriptionsByCharge, const QDateTime &now);

private:
    // Throws ProFormaRefused when there is no such pro-forma.
    ProForma existing(int id);
    // `Wartosc` set to the sum of the lines.
    void updateValue(int proFormaId);
    void recomputeBalance(int studentId, const QDateTime &now);

    Database &m_database;
    QString m_userName;
};
