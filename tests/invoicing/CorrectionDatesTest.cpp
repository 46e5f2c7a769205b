#include "charging/ChargingFixture.h"

#include "invoicing/CorrectionDates.h"

namespace {

class CorrectionDatesTest : public ChargingFixture
{
protected:
    int payment() { return int(insert(QStringLiteral("wplaty"), {{"IDStudenta", 1}, {"Kwota", 100}})); }

    int document(int paymentId, const QVariant &status, const QDate &day)
    {
        return int(insert(QStringLiteral("faktury"),
                          {{"IDWplaty", paymentId}, {"status", status}, {"Numer", 1}, {"data", day}}));
    }

    QDate stored(const char *column, int documentId)
    {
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
    EXPECT_EQ(dates.of(both)->issued, QDate(2025, 3, 3));
    EXPECT_FALSE(dates.of(both)->paidOut.isValid());
    EXPECT_FALSE(dates.of(none).has_value());
    EXPECT_FALSE(dates.setIssued(none, QDate(2025, 6, 1)));

    EXPECT_TRUE(dates.setIssued(both, QDate(2025, 6, 10)));
    EXPECT_TRUE(dates.setPaidOut(both, QDate(2025, 6, 12)));
    EXPECT_TRUE(dates.setPaidOut(onlyK, QDate(2025, 7, 1)));
    EXPECT_EQ(stored("data", noteCorrection), QDate(2025, 6, 10));
    EXPECT_EQ(stored("datawyplaty", noteCorrection), QDate(2025, 6, 12));
    EXPECT_EQ(stored("data", correction), QDate(2025, 3, 2));
    EXPECT_EQ(stored("datawyplaty", lone), QDate(2025, 7, 1));
}

} // namespace
