#pragma once

#include <QString>

#include <functional>

class Database;

// "Nalicz obciążenia incydentalne...": every instalment of an incidental
// scheme becomes a charge of one student. Settled charges are never
// deleted; the student's unpaid ones only when the user asks for it.
class IncidentalChargeGeneration
{
public:
    // Receives the progress of a generation: instalments written of all.
    using Progress = std::function<void(int done, int total)>;

    static const QString questionCaption;

    IncidentalChargeGeneration(Database &database, QString userName);

    // The event-history entry of the command's start, written before the
    // scheme is chosen so that it stands also when the user cancels.
    void recordStart(int studentId);
    // Whether the student has any charge, paid or not.
    bool hasCharges(int studentId);
    // "Na koncie studenta … są obciążenia. Czy chcesz je usunąć, zanim naliszczy nowe?"
    QString question(int studentId);

    // Writes the instalments of the scheme `idi` as charges of the student,
    // after deleting the student's unpaid charges when `deleteUnpaid`, in one
    // transaction; then recomputes the student's balance and interest.
    // Throws DatabaseError (nothing written) or BalanceError.
    void generate(int studentId, int idi, bool deleteUnpaid, const Progress &progress);

private:
    Database &m_database;
    QString m_userName;
};
