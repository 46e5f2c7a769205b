/*
 * Tests InvoiceTitleOverride: the list of invoice titles already used on charges, reading one
 * charge's name and title, and storing a chosen title on a single charge. An empty choice stores
 * NULL.
 */
#include "charging/ChargingFixture.h"

#include "invoicing/InvoiceTitleOverride.h"

namespace {

class InvoiceTitleOverrideTest : public ChargingFixture
{
protected:
    // Inserts a charge with only its name and title; every other column takes the table's default.
    int addCharge(const QString &zaCo, const QVariant &tytulFaktura)
    {
        return int(insert(QStringLiteral("obciazenia"), {{"ZaCo", zaCo}, {"TytulFaktura", tytulFaktura}}));
    }

    QVariant storedTitle(int charge)
    {
        return scalar(QStringLiteral("select TytulFaktura from obciazenia where IDObciazenia = :id"), {{"id", charge}});
    }
};

TEST_F(InvoiceTitleOverrideTest, TitlesInUseAreDistinctOrderedAndNeverBlank)
{
    addCharge(QStringLiteral("Czesne - rata 1"), QStringLiteral("Usługa edukacyjna"));
    addCharge(QStringLiteral("Czesne - rata 2"), QStringLiteral("Usługa edukacyjna"));
    addCharge(QStringLiteral("Wpisowe"), QStringLiteral("Opłata wpisowa"));
    // An empty string and a NULL title are both left out of the list.
    addCharge(QStringLiteral("Legitymacja"), QString(""));
    addCharge(QStringLiteral("Dyplom"), QVariant(QMetaType(QMetaType::QString)));

    // Two charges sharing a title give one entry, and the list is sorted, so Opłata comes before
    // Usługa.
    EXPECT_EQ(InvoiceTitleOverride(*db).titlesInUse(),
              (QStringList{QStringLiteral("Opłata wpisowa"), QStringLiteral("Usługa edukacyjna")}));
}

TEST_F(InvoiceTitleOverrideTest, TheChosenTitleIsStoredOnTheChargeOnly)
{
    const int charge = addCharge(QStringLiteral("Czesne - rata 1"), QStringLiteral("Usługa edukacyjna"));
    const int other = addCharge(QStringLiteral("Czesne - rata 2"), QStringLiteral("Usługa edukacyjna"));
    InvoiceTitleOverride titles(*db);

    const auto read = titles.charge(charge);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->zaCo, QStringLiteral("Czesne - rata 1"));
    EXPECT_EQ(read->tytulFaktura, QStringLiteral("Usługa edukacyjna"));
    // The sum of two positive ids is above both rows inserted here, so it names no charge.
    EXPECT_FALSE(titles.charge(charge + other).has_value());

    const struct
    {
        QString chosen;
        QVariant stored;
    } cases[] = {
        {QStringLiteral("Usługa szkoleniowa"), QStringLiteral("Usługa szkoleniowa")},
        {QString(), QVariant()}, // the charge prints its own title again
    };
    for (const auto &c : cases) {
        titles.store(charge, c.chosen);
        EXPECT_EQ(storedTitle(charge).isNull(), c.stored.isNull()) << c.chosen.toStdString();
        EXPECT_EQ(storedTitle(charge).toString(), c.stored.toString());
        // The second charge keeps its title through every store on the first.
        EXPECT_EQ(storedTitle(other).toString(), QStringLiteral("Usługa edukacyjna"));
    }
}

} // namespace
