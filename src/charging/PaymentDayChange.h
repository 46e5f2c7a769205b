#pragma once

#include <QDate>
#include <QString>

#include <functional>

class Database;

// "Termin...": moves the due dates of a student's unpaid tuition charges
// (titles containing "Czesne", in that case) to another day of their month.
class PaymentDayChange
{
public:
    // Receives the progress: charges looked at of all the student's charges.
    using Progress = std::function<void(int done, int total)>;

    static constexpr int firstDay = 1;
    static constexpr int lastDay = 28;

    // The date in the same month on `day`, or on the month's last day when it is shorter.
    static QDate movedDate(const QDate &dueDate, int day);

    PaymentDayChange(Database &database, QString userName);

    // Records "Zmiania terminu płatności" and moves the charges, in one
    // transaction; then recomputes the student's balance and interest.
    // Throws DatabaseError (nothing changed) or BalanceError.
    void apply(int studentId, int day, const Progress &progress);

private:
    Database &m_database;
    QString m_userName;
};
