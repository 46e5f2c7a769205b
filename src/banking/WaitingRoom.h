#pragma once

#include "core/Money.h"

#include <QDate>
#include <QList>
#include <QString>

class Database;

// The waiting room (`poczekalnia`): transfers of posted statements that no
// student was found for, each holding the invoice number reserved for its
// payment until it is assigned ("Przypisz") or removed ("Usuń").
class WaitingRoom
{
public:
    struct Row
    {
        int id = 0;
        Money amount;         // kwota
        QDate date;           // data: the statement date
        QString counterparty; // txt1
        QString title;        // txt2
        int number = 0;       // numer: the reserved invoice number
    };

    WaitingRoom(Database &database, QString userName);

    // Every row, by date and reserved number.
    QList<Row> rows();
    // The rows of one day, by reserved number: the report "Raport poczekania".
    QList<Row> rowsOf(const QDate &date);
    // "Raport poczekania " and the date as "dd MMMM yyyy" in Polish.
    static QString reportTitle(const QDate &date);

    // "Przypisz": the row's money becomes the student's payment under the
    // reserved number, dated with the row's date, titled with the charges'
    // titles (PaymentEntry::titleOf), in the student's currency; it settles
    // the charges and the row goes, in one transaction. The balance is
    // recomputed afterwards (a failure there is written to errorLog: the
    // payment stands). The payment's id. Throws PaymentRefused (nothing
    // written) when the row is gone, the month is closed, the account is
    // settled, no charges are chosen, a charge is another student's or paid
    // already, the charges do not sum to the row's amount, or the reserved
    // number has been given to another invoice; DatabaseError.
    int assign(int rowId, int studentId, const QList<int> &chargeIds);

    // "Usuń": the row goes and its number is free again. Throws DatabaseError.
    void remove(int rowId);

private:
    Database &m_database;
    QString m_userName;
};
