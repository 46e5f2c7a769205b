/*
 * Tests PaymentDocuments' lookups of a payment's documents in faktury, over rows made by
 * DocumentNumberingFixture. documentOf finds one kind for a payment, even when its status is
 * stored with trailing blanks. ownDocument picks the payment's own invoice or credit and never its
 * correction. documentLine gives the account-page caption, full number and term, preferring a note
 * correction over the invoice.
 */
#include "DocumentNumberingFixture.h"

#include "invoicing/PaymentDocuments.h"

namespace {

using Kind = DocumentKind;

class PaymentDocumentsTest : public DocumentNumberingFixture
{
protected:
    PaymentDocuments documents{*db};
    int student = addStudent(QStringLiteral("4711"));
};

TEST_F(PaymentDocumentsTest, FindsEachKindOfAPaymentByItsTrimmedStatus)
{
    const int payment = addPayment(student, QDate(2025, 3, 3));
    const int note = addDocument(payment, Kind::Note, 4, QDate(2025, 3, 3));
    // A correction inserted directly with status 'K ', trailing blank included; it is expected to
    // be found as Correction number 9.
    db->execute(QStringLiteral("insert into faktury (IDWplaty, Numer, status, data) values (:w, 9, 'K ', '2025-04-01')"),
                {{QStringLiteral("w"), payment}});
    const int invoice = addDocument(payment, Kind::Invoice, 8, QDate(2025, 3, 3));
    // A credit on another payment, which must not be found for this one.
    addDocument(addPayment(student, QDate(2025, 3, 3)), Kind::Credit, 1, QDate(2025, 3, 3));

    const struct
    {
        Kind kind;
        int number; // 0: none
    } cases[] = {
        {Kind::Invoice, 8}, {Kind::Note, 4}, {Kind::Correction, 9}, {Kind::NoteCorrection, 0}, {Kind::Credit, 0},
    };
    for (const auto &c : cases) {
        const auto found = documents.documentOf(payment, c.kind);
        // A missing document counts as number 0, matching the cases that expect none.
        EXPECT_EQ(found ? found->number : 0, c.number) << qPrintable(DocumentKinds::label(c.kind));
    }
    EXPECT_EQ(documents.documentOf(payment, Kind::Invoice)->idFaktury, invoice);
    EXPECT_EQ(documents.documentOf(payment, Kind::Note)->idFaktury, note);
}

TEST_F(PaymentDocumentsTest, APaymentsOwnDocumentIsNeverItsCorrection)
{
    const int corrected = addPayment(student, QDate(2025, 3, 3));
    // The correction is added before the invoice, so ownDocument cannot win just by taking the
    // first row.
    addDocument(corrected, Kind::Correction, 3, QDate(2025, 4, 1));
    const int invoice = addDocument(corrected, Kind::Invoice, 8, QDate(2025, 3, 3));
    const int credited = addPayment(student, QDate(2025, 3, 3));
    const int credit = addDocument(credited, Kind::Credit, 1, QDate(2025, 3, 3));

    EXPECT_EQ(documents.ownDocument(corrected)->idFaktury, invoice);
    EXPECT_EQ(documents.ownDocument(credited)->idFaktury, credit);
    EXPECT_EQ(documents.ownDocument(credited)->kind, Kind::Credit);
    EXPECT_FALSE(documents.ownDocument(addPayment(student, QDate(2025, 3, 5))));
}

TEST_F(PaymentDocumentsTest, TheAccountPageDescribesTheNoteCorrectionBeforeTheInvoice)
{
    const int payment = addPayment(student, QDate(2025, 3, 3), true, 14);
    addDocument(payment, Kind::Invoice, 8, QDate(2025, 3, 3));
    const int termOnly = addPayment(student, QDate(2025, 3, 4), true, 14);
    addDocument(termOnly, Kind::Invoice, 9, QDate(2025, 3, 4));

    auto line = documents.documentLine(payment);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->document.kind, Kind::Invoice);
    EXPECT_EQ(line->caption, QStringLiteral("Faktura numer: "));
    // The full number is the document number, the student's album, P, and the year of the document
    // date.
    EXPECT_EQ(line->number, QStringLiteral("8/4711/P/2025"));
    EXPECT_EQ(line->term, QStringLiteral("Termin płatności: 14 dni."));

    // A note correction dated in 2026 now takes over the line. Its caption and number carry NK and
    // its own year, and it has no payment term.
    addDocument(payment, Kind::NoteCorrection, 2, QDate(2026, 1, 7));
    line = documents.documentLine(payment);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->document.kind, Kind::NoteCorrection);
    EXPECT_EQ(line->document.number, 2);
    EXPECT_EQ(line->document.date, QDate(2026, 1, 7));
    EXPECT_EQ(line->caption, QStringLiteral("Nota-korekta numer 2/NK/4711/P/2026"));
    EXPECT_EQ(line->number, QStringLiteral("2/NK/4711/P/2026"));
    EXPECT_TRUE(line->term.isEmpty());

    // A payment without documents gives no line.
    EXPECT_FALSE(documents.documentLine(addPayment(student, QDate(2025, 3, 5))));
}

} // namespace
