#pragma once

#include "invoicing/DocumentKind.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class Database;

// The documents belonging to one payment (`faktury.idwplaty`).
class PaymentDocuments
{
public:
    struct Document
    {
        int idFaktury = 0;
        DocumentKind kind = DocumentKind::Invoice;
        int number = 0;
        QDate date; // faktury.data
    };

    // What the account page shows for a selected payment.
    struct Line
    {
        Document document;
        QString caption;
        QString number;
        // "Termin płatności: 14 dni." for an invoice with a payment term; else empty.
        QString term;
    };

    explicit PaymentDocuments(Database &database);

    // The payment's first document of the kind (by trimmed status). For
    // DocumentKind::Invoice: the payment's own document, the first one whose
    // status is not 'NK' and does not begin with 'K', 'N' or 'U'.
    std::optional<Document> documentOf(int paymentId, DocumentKind kind);

    // The document the payment was created with: its note, credit note or
    // invoice, never a correction. None without one.
    std::optional<Document> ownDocument(int paymentId);

    // The document the account page describes: the first found of 'NK', 'K',
    // 'N', 'U' and the invoice, with its texts. None without documents.
    std::optional<Line> documentLine(int paymentId);

private:
    struct Row
    {
        int idFaktury;
        QString status;
        int number;
        QDate date;
    };

    QList<Row> rows(int paymentId);
    static std::optional<Document> pick(const QList<Row> &rows, DocumentKind kind);

    Database &m_database;
};
