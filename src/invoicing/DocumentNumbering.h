#pragma once

#include "invoicing/DocumentKind.h"

#include <QDate>
#include <QString>

class Database;

// The numbers of students' documents: one sequence per kind and calendar year
// across the whole database (the year of the kind's dating column). Numbers
// reserved in `poczekalnia` for bank payments still waiting for a student
// count as taken.
//
// A number dialog proposes with proposal(), shows check() in its warning
// label (OK only while it is empty), then olderPaymentWarning() when it is
// empty (a warning that does not disable OK); a new payment is refused with
// closedMonthRefusal(). The document row is written with insertDocument().
class DocumentNumbering
{
public:
    enum class MonthCheck { Student, Skipped };
    enum class Mode { Normal, Supervisor };

    struct NewDocument
    {
        int paymentId = 0;
        DocumentKind kind = DocumentKind::Invoice;
        int number = 0;
        // The document date; for an invoice, note or credit also the payment's `datazaplaty`.
        QDate date;
        QString title;
    };

    // `userName` signs error rows and the documents written.
    DocumentNumbering(Database &database, QString userName);

    // The first free number of the kind in the year of `date`: one above the
    // largest, and for invoices past the reserved numbers that follow it.
    int proposal(DocumentKind kind, const QDate &date);

    // Whether a document of the kind dated in the year of `date` has the
    // number (any student). A database error is logged ("NumerExists error …")
    // and answered as taken, with `*failed` set.
    bool exists(DocumentKind kind, int number, const QDate &date, bool *failed = nullptr);
    // Whether the number leaves no gap: at most the first number above the
    // year's largest that is not reserved.
    bool ok(DocumentKind kind, int year, int number);
    // Whether a bank payment waiting for a student holds the number.
    bool reserved(int number);

    // The warning for a number typed into a number dialog; empty when the
    // number may be used. `studentId` is the student of the document (0: none).
    // The supervisor mode of the monthly balance page accepts every number.
    // Queries other than the existence test throw DatabaseError.
    QString check(DocumentKind kind, int number, const QDate &date, int studentId, MonthCheck monthCheck,
                  Mode mode);
    static QString checkFailedText();

    // When a payment of the date's year is dated later than `date`: the
    // warning that invoice numbers will be out of date order; else empty.
    QString olderPaymentWarning(const QDate &date);
    // "Nie możesz dodać wpłaty do zamkniętego miesiąca!" when the date's
    // month is closed (`miesiace`); else empty.
    QString closedMonthRefusal(const QDate &date);

    // Writes the document row of a payment, inside the caller's transaction
    // (the one that writes the payment). The number is checked again in the
    // same statement; when it is taken meanwhile, nothing is written and
    // DocumentNumberTaken is thrown. Database errors throw DatabaseError.
    void insertDocument(const NewDocument &document);

private:
    // The year's largest number of the kind, 0 without documents.
    int largest(DocumentKind kind, int year);
    // The first number above `number` that is not reserved.
    int firstUnreservedAbove(int number);

    Database &m_database;
    QString m_userName;
};
