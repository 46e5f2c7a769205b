#pragma once

#include "core/Money.h"
#include "reports/ReportLayout.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

class Database;

// The debt letter ("Długi..."): a student's overdue unpaid charges with a
// request to pay them, the balance and the account to pay to.
struct DebtLetter
{
    struct Charge
    {
        QString zaCo;
        QDate dataWymagalnosci;
        Money kwota;
        QVariant lcid; // the charge's currency; empty or -1 for złoty
    };

    QString seller;      // printed at the top of every page
    QString studentName; // as the account page shows it
    QString kierunek;
    QString specjalnosc;
    QList<Charge> charges; // by due date, then title
    Money saldo;
    QVariant saldoLcid; // the account's currency
    QString konto;      // the student's individual account for payments
    QString email;      // where the letter is mailed

    // The student's charges due on or before `today` and not paid, with the
    // student's data. The catalogue names and the seller are the caller's.
    static DebtLetter read(Database &database, int studentId, const QDate &today);

    ReportLayout layout() const;
};
