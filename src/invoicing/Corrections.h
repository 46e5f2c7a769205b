#pragma once

#include "core/Money.h"
#include "invoicing/DocumentKind.h"
#include "invoicing/DocumentNumbering.h"

#include <QDate>
#include <QList>
#include <QString>

#include <stdexcept>

// A correction the payment does not allow, or a number it cannot take; the
// text is for the user.
class CorrectionRefused : public std::runtime_error
{
public:
    enum class Reason { Payment, Line, Number };

    CorrectionRefused(Reason reason, const QString &text)
        : std::runtime_error(text.toStdString())
        , m_reason(reason)
        , m_text(text)
    {
    }
    Reason reason() const { return m_reason; }
    const QString &text() const { return m_text; }

private:
    Reason m_reason;
    QString m_text;
};

// The corrections of a payment's document: 'K' for an invoice, 'NK' for an
// interest note. A correction is a second `faktury` row of the payment; the
// charges the payment settles carry the quantity (`IloscKor`: 1 kept, 0
// taken back) and the amount (`KwotaKor`) after correction.
//
// Issuing writes the charges' values, the document row and the change-history
// entry in one transaction, so a correction that is not confirmed or not
// written leaves every charge as it was.
class Corrections
{
public:
    // One charge of the payment as the reason dialog lists and edits it.
    struct Line
    {
        int chargeId = 0;
        QString title; // the charge's invoice title, else what it is for
        Money amount;  // `Kwota`, the amount before correction
        int lcid = 0;
        int quantityAfter = 1; // `IloscKor`
        Money amountAfter;     // `KwotaKor`

        // A line is corrected either in quantity or in amount, never both:
        // the quantity may change while the amount is still the amount
        // before, the amount while the quantity is still 1.
        bool quantityEditable() const { return amountAfter == amount; }
        bool amountEditable() const { return quantityAfter == 1; }
        // Empty when the line may be written; else why not.
        QString refusal() const;
    };

    // `userName` signs the document and the history entries.
    Corrections(Database &database, QString userName);

    // The kind of correction the payment's document takes. Refused (Reason::Payment)
    // for a payment without an invoice or interest note, for a credit note and
    // for a payment that has a correction already.
    DocumentKind kindFor(int paymentId);

    // The payment's charges as a new correction starts them: each kept
    // (quantity 1) at its own amount.
    QList<Line> lines(int paymentId);

    // The number a correction number dialog proposes: the next of the kind's sequence in the year.
    int proposal(DocumentKind kind, const QDate &today);
    // The warning a correction number dialog shows for the number; empty
    // when it may be used.
    QString numberWarning(DocumentKind kind, int number, const QDate &today, int studentId,
                          DocumentNumbering::Mode mode);
    static QString numberTakenText();

    // Issues the correction of the payment's document, dated `today`, with
    // the reason, the number and the charges' values after correction
    // (charges not among `lines` are kept as they are before). Then the
    // student's balance is recomputed. Refused (CorrectionRefused) as
    // kindFor() refuses, for a line that breaks the line rule or belongs to
    // another payment, and for a number numberWarning() does not accept;
    // nothing is written then. Database errors throw DatabaseError.
    void issue(int paymentId, const QString &reason, const QList<Line> &lines, int number, const QDate &today,
               DocumentNumbering::Mode mode = DocumentNumbering::Mode::Normal);

    // Removes the payment's correction ('K', else 'NK') with the history
    // entry "Usunięcie korekty" and recomputes the balance. When no
    // correction is left, the charges return to quantity 1 and their own
    // amount. False when the payment has none.
    bool remove(int paymentId);

    static QString titleOf(DocumentKind kind);
    static QString historyEntryOf(DocumentKind kind);

private:
    int studentOf(int paymentId);
    void recomputeBalance(int studentId);

    Database &m_database;
    QString m_userName;
};
