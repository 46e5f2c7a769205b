#pragma once

#include "core/Money.h"

#include <QDate>
#include <QString>

class Database;

// "Nowe obciążenie": one charge added to a student's account by hand.
class ManualCharge
{
public:
    struct Charge
    {
        QString title;
        Money amount;
        int lcid = 1045;
        QDate dueDate;
    };

    static const QString notFoundMessage;

    // What the dialog offers first: "Czesne za ", 250, due on the 15th of this month.
    static Charge defaults(const QDate &today);
    // "( " becomes "(" and " )" becomes ")".
    static QString cleanTitle(const QString &title);

    ManualCharge(Database &database, QString userName);

    // Adds the charge with its title cleaned, falling due (`Dodano`) when
    // `today` is on or after its due date, and checks that it reads back as
    // written. Then records "Dodano obciążenie …" in the change history and
    // recomputes the student's balance and interest. False, with nothing
    // kept, when the charge does not read back (notFoundMessage). Throws
    // DatabaseError or BalanceError.
    bool add(int studentId, const Charge &charge, const QDate &today);

private:
    Database &m_database;
    QString m_userName;
};
