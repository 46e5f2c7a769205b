#pragma once

#include "core/Money.h"
#include "core/SqlQuery.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class Database;

// The automatic choice of the charges a transfer pays, among the student's
// charges in due-date order. A charge can be chosen when it is unpaid, its
// title does not start with "*" and it belongs to no scholarship tranche
// (`idtranszy` NULL or 0), and no other transfer of the statement chose it.
//
// With A the transfer's amount and S the sum chosen, at most 11 rounds run
// while S < A: an exact pass chooses the first charge of amount A − S, then
// (still S < A) a filling pass chooses charges in order while S < A. When S
// ends above A, the overshoot D = S − A is split off the last chosen charge
// (from the end) whose amount exceeds D: that charge is reduced by D and a
// new unpaid charge of D with its title, due date and currency is added
// (`Dodano` 1), both in one transaction, so that the choice sums exactly to
// A. Too few charges leave the choice below A.
//
// An untitled charge that may be chosen is titled "Czesne" in the database
// when a pass meets it. These writes happen at once, before the statement
// is posted.
class ChargePicking
{
public:
    struct Choice
    {
        QList<int> chargeIds;  // in the order chosen
        QStringList titles;    // of the same charges
        Money sum;

        bool isEmpty() const { return chargeIds.isEmpty(); }
    };

    explicit ChargePicking(Database &database);

    // `taken`: the charges other transfers of the statement chose.
    Choice pick(int studentId, Money amount, const QSet<int> &taken);

    static QString untitledChargeTitle() { return QStringLiteral("Czesne"); }

private:
    Database &m_database;
    SqlQuery m_charges; // of a student, in due-date order
};
