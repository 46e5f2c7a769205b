#pragma once

#include "banking/StatementRecord.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Database;
class StatementFile;

// "Wczytaj" of the statement window without the window: records the statement
// in the register `Wyciagi` and recognises, transfer by transfer in file
// order, the student who paid (StudentKey, StatementStudents) and the charges
// the money settles (ChargePicking). What the user should be told comes back
// as data; the window shows it.
//
// Writes: the register row of the statement's date (appended when missing)
// with the statement total, and what charge picking writes (the title
// "Czesne" of untitled charges, split charges). Nothing is posted.
class StatementAnalysis
{
public:
    // After each transfer: how many are done of how many.
    using Progress = std::function<void(int done, int total)>;

    struct Result
    {
        // One per transfer, in file order.
        QList<StatementRecord> records;
        // The booking date of the first transfer.
        QDate statementDate;
        // `Wyciagi.idwyciagu` of the statement's register row.
        int registerId = 0;
        // The sum of the transfers, stored as the register row's `wartosc`.
        Money total;
        // The invoice number the posting starts from ("Kolejna faktura:").
        int nextInvoiceNumber = 0;
        // "Na wyciagu jest wpłata studenta …, który miał wcześniej wystawioną
        // fakturę z terminem płatności." once for each such student, in order.
        QStringList termInvoiceNotices;
        // "W pliku jest przynajmniej jedna wpłata, której data jest wcześniejsza
        // od najstarszej wpłaty w systemie (…)\nSpowoduje to problemy z
        // numeracją faktur." when a payment of the year is dated after the
        // earliest transfer; empty otherwise.
        QString olderPaymentWarning;

        // The notices, then the warning: everything the user should read.
        QStringList messages() const;
    };

    // `userName` signs what the numbering logs.
    StatementAnalysis(Database &database, QString userName);

    // `newFormat`: "Nowa wersja wyciągów" ticked. A file without transfers
    // throws StatementError(noTransfersText()) before anything is written;
    // database errors throw DatabaseError.
    Result analyse(const StatementFile &file, bool newFormat, const Progress &progress = {});

    static QString noTransfersText() { return QStringLiteral("Na wyciągu nie ma wpłat"); }

private:
    int writeRegisterRow(const StatementFile &file);
    QString olderPaymentWarning(const QDate &earliest);

    Database &m_database;
    QString m_userName;
};
