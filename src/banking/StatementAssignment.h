#pragma once

#include "banking/StatementRecord.h"
#include "core/Money.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class Database;

// What "Przypisanie wpływu" shows of the student a transfer is assigned to
// by hand, and the assignment it makes of the chosen charges.
class StatementAssignment
{
public:
    struct Student
    {
        int id = 0;
        QString firstName;
        QString surname;
        QString album;
        QString plan;
        QDate recruited; // `DataE`, the online application; null without one
        bool settled = false; // "Konto rozliczone"
    };

    struct Choice
    {
        QList<int> chargeIds;
        Money sum;
        int currency = 1045; // of the last charge
        // The titles joined by "; ", those of "Odsetki" left out.
        QString titles;
    };

    explicit StatementAssignment(Database &database);

    std::optional<Student> student(int studentId);
    // The month of the date is closed on the student's account.
    bool monthClosed(int studentId, const QDate &date);
    Choice choice(const QList<int> &chargeIds);

    // The record assigned to the student and the chosen charges, the
    // amount posted being their sum.
    static void assign(StatementRecord &record, const Student &student, const Choice &choice);

private:
    Database &m_database;
};
