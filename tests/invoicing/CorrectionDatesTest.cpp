/*
 * Tests CorrectionDates, which finds a payment's correction document in faktury and reads or
 * changes its issue and payout dates. The helpers insert payments and documents directly, and
 * stored() reads a date column back so the test can see which row each setter changed. The first
 * test covers a payment with both K and NK, one with only K and one with none. The second checks
 * the fields shown and that a credit note's dates cannot be edited here.
 */
#include "charging/ChargingFixture.h"

#include "invoicing/CorrectionDates.h"

namespace {

class CorrectionDatesTest : public ChargingFixture
{
protected:
    // Inserts a payment of 100 for student 1 and returns its id. Method and lcid default to
    // Gotówka and 1045 for the tests that do not care about them.
    int payment(const QString &method = QStringLiteral("Gotówka"), int lcid = 1045)
    {
        return int(insert(QStringLiteral("wplaty"), {{"IDStudenta", 1}, {"Kwota", 100}, {"Sposob", method}, {"lcid", lcid}}));
    }

    int document(int paymentId, const QVariant &status, const QDate &day)
    {
        // status is null for the original document, or K, NK or U otherwise. Numer is 1 for every
        // document these tests insert.
        return int(insert(QStringLiteral("faktury"),
                          {{"IDWplaty", paymentId}, {"status", status}, {"Numer", 1}, {"data", day}}));
    }

    QDate stored(const char *column, int documentId)
    {
        // The column name is spliced into the SQL text and only the id is bound, so callers pass
        // literal column names.
        return scalar(QStringLiteral("select %1 from faktury where IDFaktury = :id").arg(QString::fromLatin1(column)),
                      {{"id", documentId}})
            .toDate();
    }
};

TEST_F(CorrectionDatesTest, TheNoteCorrectionGoesBeforeTheCorrectionAndBothDatesAreStored)
{
    const int both = payment();
    document(both, QVariant(), QDate(2025, 3, 1));
    const int correction = document(both, QStringLiteral("K"), QDate(2025, 3, 2));
    const int noteCorrection = document(both, QStringLiteral("NK"), QDate(2025, 3, 3));
    const int onlyK = payment();
    const int lone = document(onlyK, QStringLiteral("K"), QDate(2025, 4, 1));
    const int none = payment();
    document(none, QVariant(), QDate(2025, 5, 1));

    CorrectionDates dates(*db);
    ASSERT_TRUE(dates.of(both).has_value());
    // With both K and NK on the payment, the NK date (3 March) is read. The setters below then
    // write only the NK row, and the K row keeps 2 March.
    EXPECT_EQ(dates.of(both)->issued, QDate(2025, 3, 3));
    EXPECT_FALSE(dates.of(both)->paidOut.isValid());
    EXPECT_FALSE(dates.of(none).has_value());
    // A payment with no correction document has nothing to change, so setIssued returns false.
    EXPECT_FALSE(dates.setIssued(none, QDate(2025, 6, 1)));

    EXPECT_TRUE(dates.setIssued(both, QDate(2025, 6, 10)));
    EXPECT_TRUE(dates.setPaidOut(both, QDate(2025, 6, 12)));
    // With only a K document, setPaidOut writes to that document.
    EXPECT_TRUE(dates.setPaidOut(onlyK, QDate(2025, 7, 1)));
    EXPECT_EQ(stored("data", noteCorrection), QDate(2025, 6, 10));
    EXPECT_EQ(stored("datawyplaty", noteCorrection), QDate(2025, 6, 12));
    EXPECT_EQ(stored("data", correction), QDate(2025, 3, 2));
    EXPECT_EQ(stored("datawyplaty", lone), QDate(2025, 7, 1));
}

TEST_F(CorrectionDatesTest, TheTabShowsTheCorrectionOrCreditNoteAsStored)
{
    const int corrected = payment();
    document(corrected, QVariant(), QDate(2025, 3, 1));
    const int correction = document(corrected, QStringLiteral("K"), QDate(2025, 3, 2));
    // KwotaKor is bound as a Money of -1500.00. The remarks carry surrounding spaces that
    // shown->remarks is expected to trim.
    db->execute(QStringLiteral("update faktury set podstawa='Rezygnacja', uwagik='  zwrot na konto  ', "
                               "KwotaKor= :k where IDFaktury= :f"),
                {{"k", QVariant::fromValue(Money::fromCents(-150000))}, {"f", correction}});
    const int credit = payment(QStringLiteral("Przelew"), 1031);
    const int creditNote = document(credit, QStringLiteral("U"), QDate(2025, 5, 6));
    // The U document's own spos overrides the payment's method, Przelew.
    db->execute(QStringLiteral("update faktury set spos='Kompensata' where IDFaktury= :f"), {{"f", creditNote}});

    CorrectionDates dates(*db);
    const std::optional<CorrectionDates::Shown> shown = dates.of(corrected);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->reason, QStringLiteral("Rezygnacja"));
    EXPECT_EQ(shown->method, QStringLiteral("Gotówka")) << "without its own method, the payment's";
    EXPECT_EQ(shown->remarks, QStringLiteral("zwrot na konto"));
    EXPECT_EQ(shown->total, Money::fromCents(-150000));
    EXPECT_EQ(shown->lcid, 1045);
    EXPECT_TRUE(shown->datesEditable());

    const std::optional<CorrectionDates::Shown> creditShown = dates.of(credit);
    ASSERT_TRUE(creditShown.has_value());
    EXPECT_EQ(creditShown->issued, QDate(2025, 5, 6));
    EXPECT_EQ(creditShown->method, QStringLiteral("Kompensata"));
    // The credit note has no KwotaKor, so total is empty. Its lcid 1031 comes from the payment.
    EXPECT_FALSE(creditShown->total.has_value());
    EXPECT_EQ(creditShown->lcid, 1031);
    EXPECT_FALSE(creditShown->datesEditable());
    EXPECT_FALSE(dates.setIssued(credit, QDate(2025, 6, 1))) << "a credit note's date is changed with its payment";
    EXPECT_EQ(stored("data", creditNote), QDate(2025, 5, 6));
}

} // namespace
