#pragma once

#include <QDate>

#include <optional>

class Database;

// The dates of a payment's correction document as the "Korekta/Uznanie" tab
// edits them: the note correction ('NK') when the payment has one, else the
// correction ('K'). "Data wystawienia:" is the document's date, "Data
// zapłaty:" the date the corrected amount was paid out (`datawyplaty`).
class CorrectionDates
{
public:
    struct Dates
    {
        QDate issued;
        QDate paidOut; // null when not set
    };

    explicit CorrectionDates(Database &database);

    // None when the payment has no correction.
    std::optional<Dates> of(int paymentId);
    // Each stores the day only; false when the payment has no correction.
    bool setIssued(int paymentId, const QDate &day);
    bool setPaidOut(int paymentId, const QDate &day);

private:
    // The correction's row; 0 without one.
    int correctionOf(int paymentId);
    bool store(int paymentId, const QString &column, const QDate &day);

    Database &m_database;
};
