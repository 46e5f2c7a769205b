#pragma once

#include "banking/StatementRecord.h"
#include "core/Money.h"
#include "invoicing/DocumentKind.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

class Database;

// "Wprowdź do bazy": the payments of a statement's transfers with their
// documents, the charges they settle and the waiting-room rows of the parked
// transfers, all in one transaction or nothing; afterwards the balances of
// the students paid for are recomputed. Also "Inne", which files a transfer
// as another movement of the account.
//
// The window asks refusal() first (shown as an error, nothing posted), then
// postedBefore() (the question postedBeforeQuestion(), Yes/No), then the
// confirmation, and then calls post().
class StatementPosting
{
public:
    // Receives the progress: steps done of all steps (each record, then the
    // balances), as the progress window "Zapisywanie w bazie" shows it.
    using Progress = std::function<void(int done, int total)>;

    struct PostedPayment
    {
        int id = 0; // wplaty.IDW
        int studentId = 0;
        int number = 0;
        DocumentKind kind = DocumentKind::Invoice; // Invoice, or Note for interest
        Money amount;
        QString title;
        int line = 0; // of the transfer in the statement file
    };

    struct ParkedTransfer
    {
        int id = 0; // poczekalnia.id
        int number = 0; // the invoice number reserved for its payment
        Money amount;
        int line = 0;
    };

    struct Result
    {
        // In record order; a transfer paying interest has its note before its invoice.
        QList<PostedPayment> payments;
        QList<ParkedTransfer> parked;
        // Students whose balance could not be recomputed after the commit
        // (written to errorLog); their payments are posted.
        QList<int> balanceFailures;
    };

    StatementPosting(Database &database, QString userName);

    // What stops the posting, for the user; empty when nothing does. Checks
    // the records only: a charge chosen by two records ("Błąd wpłat dla
    // studenta " + the name of the second), then transfers that are neither
    // ready (a student and charges) nor parked, one line each.
    static QString refusal(const QList<StatementRecord> &records);

    // Whether a statement of this date has been posted already: its row in
    // the statement register `Wyciagi` carries a `numer`, which post() sets
    // (reading a statement writes "0" there).
    bool postedBefore(const QDate &statementDate);
    // "Wyciąg z dnia … został już wprowadzony do bazy. Czy na pewno chcesz
    // wprowadzić go ponownie?"
    static QString postedBeforeQuestion(const QDate &statementDate);

    // Posts the records in their order. Each ready record gives an interest
    // note "Odsetki" for the sum of its charges titled with "Odsetki" (the
    // next number of the note series for the transfer date) and an invoice
    // numbered from `firstInvoiceNumber` on for the rest of the amount,
    // titled with the other charges' titles; each charge is settled by its
    // payment. Each parked record becomes a waiting-room row reserving the
    // next invoice number. The statement's register row takes the first
    // invoice number as its `numer`, which marks it posted.
    // Throws StatementError (nothing written) for a refusal(), a closed month
    // of a payment date, an invoice number taken or reserved already, a
    // charge that is not the student's or is paid already, and any database
    // failure.
    Result post(const QDate &statementDate, const QList<StatementRecord> &records, int firstInvoiceNumber,
                const Progress &progress = {});

    // "Inne": the transfer becomes a row of `WyplatyZKonta` (not assigned,
    // credited) dated with the statement date. Throws DatabaseError.
    void fileAsOther(const QDate &statementDate, const StatementTransfer &transfer);

    // Whether the charge title is one of late-payment interest ("Odsetki" in
    // it, in any case, as the balance computation reads titles).
    static bool isInterest(const QString &chargeTitle);

private:
    Database &m_database;
    QString m_userName;
};
