#pragma once

#include "core/Money.h"
#include "invoicing/DocumentKind.h"

#include <QDate>
#include <QString>

#include <optional>

class Database;

// The "Korekta/Uznanie" tab of a payment: its correction document — the note
// correction ('NK') when the payment has one, else the correction ('K') — or
// else its credit note ('U'). "Data wystawienia:" is the document's date,
// "Data zapłaty:" the date the corrected amount was paid out (`datawyplaty`);
// the tab changes them for a correction only (a credit note's are changed with
// its payment). The other fields are shown as they are.
class CorrectionDates
{
public:
    struct Shown
    {
        DocumentKind kind = DocumentKind::Correction;
        QDate issued;
        QDate paidOut; // null when not set
        QString reason; // `podstawa`
        // `spos`, or the payment's `Sposob` when the document has none.
        QString method;
        QString remarks; // `uwagik`, trimmed
        // `KwotaKor`, the correction's total stored when it was printed.
        std::optional<Money> total;
        int lcid = 0; // the payment's currency
        // Whether the tab's date pickers store their dates (a correction).
        bool datesEditable() const { return DocumentKinds::isCorrection(kind); }
    };

    explicit CorrectionDates(Database &database);

    // None when the payment has neither a correction nor a credit note.
    std::optional<Shown> of(int paymentId);
    // Each stores the day only on the correction; false when the payment has none.
    bool setIssued(int paymentId, const QDate &day);
    bool setPaidOut(int paymentId, const QDate &day);

private:
    // The correction's row; 0 without one.
    int correctionOf(int paymentId);
    bool store(int paymentId, const QString &column, const QDate &day);

    Database &m_database;
};
