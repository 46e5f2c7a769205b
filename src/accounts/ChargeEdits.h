#pragma once

#include "core/Money.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

class Database;

// The edits of a student's unpaid charges from the account page and the
// payment dialog. A charge of another student is never touched. Each edit
// is one transaction; the student's balance and interest are recomputed
// afterwards where the balance can change.
class ChargeEdits
{
public:
    // A charge remembered by "copy", for "paste" on another account.
    struct Remembered
    {
        QString title;
        int currency = 1045;
        Money amount;
        int trancheId = 0;
        QDate due;
    };

    ChargeEdits(Database &database, QString userName);

    // "Rozbij": the charge keeps `first`; a new charge gets the rest with the
    // same title, currency, due date, tranche, demand (`idwez`) and invoice
    // title, falling due (`Dodano`) by its due date against `today`. Refused
    // (std::nullopt) unless 0 < first < amount. The new charge's id.
    std::optional<int> split(int chargeId, int studentId, Money first, const QDate &today);
    // "Kwota" of the payment dialog: the new amount; `Dodano` by the due date.
    void setAmount(int chargeId, int studentId, Money amount, const QDate &today);
    // "Usuń": "Usunięto obciążenie <title> <amount>" in the change history;
    // whether a charge was deleted.
    bool remove(int chargeId, int studentId);
    // Shift + "Usuń" on "Obciążenia": every unpaid charge of the student, one
    // "Usunięto obciążenie" each; the number deleted.
    int removeAllUnpaid(int studentId);

    // "copy" (std::nullopt when there is no such charge of the student) and
    // "paste": a charge with the remembered values, unpaid, falling due by
    // its due date; "Dodano obciążenie" in the change history. The new id.
    std::optional<Remembered> remember(int chargeId, int studentId);
    int paste(int studentId, const Remembered &charge, const QDate &today);

    // "Za odsetki": the student's accrued interest becomes a charge
    // "Odsetki" (1045, due on the day of `now`, falling due, unpaid) and
    // `odsetki` 0. The new charge's id; 0, with nothing written, when there
    // is no interest to pay.
    int interestCharge(int studentId, const QDateTime &now);

    // The interest charges of every student that were not paid (those "Za
    // odsetki" made and no payment took), as the statement import leaves the
    // accounts after posting. How many went.
    int removeUnpaidInterestCharges();

private:
    void recomputeBalance(int studentId);

    Database &m_database;
    QString m_userName;
};
