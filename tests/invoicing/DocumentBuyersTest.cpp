/*
 * Checks DocumentBuyers, which picks the buyer shown on a document: the named payer from platnicy,
 * or else the student. addStudent pads each first name with spaces, and the tests expect it
 * trimmed in the buyer name. The batch test compares one many-document lookup with one-by-one
 * lookups of the same documents.
 */
#include "charging/ChargingFixture.h"

#include "core/SqlIdChunks.h"
#include "invoicing/DocumentBuyers.h"

namespace {

class DocumentBuyersTest : public ChargingFixture
{
protected:
    // Numbers the name and street with n so rows can be told apart by index.
    int addStudent(int n)
    {
        return int(insert(QStringLiteral("studenci"), {{"Imie", QStringLiteral(" Anna%1 ").arg(n)},
                                                       {"Nazwisko", QStringLiteral("Nowak%1").arg(n)},
                                                       {"AdresZameldowania", QStringLiteral("ul. Długa %1").arg(n)},
                                                       {"KodZameldowania", QStringLiteral("80-001")},
                                                       {"MiastoZameldowania", QStringLiteral("Gdańsk")}}));
    }
};

TEST_F(DocumentBuyersTest, ThePayerNamedElseTheStudent)
{
    const int student = addStudent(1);
    const int payer = int(insert(QStringLiteral("platnicy"), {{"nazwa", QStringLiteral("Firma Sp. z o.o.")},
                                                              {"adres", QStringLiteral("ul. Polna 3")},
                                                              {"kod", QStringLiteral("30-001")},
                                                              {"miasto", QStringLiteral("Kraków")},
                                                              {"nip", QStringLiteral("6760000000")}}));
    DocumentBuyers buyers(*db);
    // A payer id of 0, a negative id, or one with no platnicy row must fall back to the student
    // with an empty NIP. The title stays empty in every case.
    const struct
    {
        int payerId;
        const char *name;
        const char *nip;
    } cases[] = {{0, "Anna1 Nowak1", ""}, {-1, "Anna1 Nowak1", ""}, {payer, "Firma Sp. z o.o.", "6760000000"},
                 {999, "Anna1 Nowak1", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.payerId);
        const ProFormaParty buyer = buyers.of({student, c.payerId});
        EXPECT_EQ(buyer.name, QString::fromUtf8(c.name));
        EXPECT_EQ(buyer.nip, QString::fromUtf8(c.nip));
        EXPECT_TRUE(buyer.title.isEmpty());
    }
}

// More students than one statement takes are read in one pass, with the same result.
TEST_F(DocumentBuyersTest, ManyDocumentsAtOnceAsOneByOne)
{
    // The inserts run in one committed transaction before any lookup.
    QList<DocumentBuyers::Document> documents;
    {
        Transaction transaction(*db);
        const int payer = int(insert(QStringLiteral("platnicy"), {{"nazwa", QStringLiteral("Firma")}}));
        // More documents than SqlIdChunks::idsPerStatement, so the batch lookup must span several
        // statements. Every index divisible by 7, starting at 0, gets the payer.
        for (int n = 0; n < SqlIdChunks::idsPerStatement + 20; ++n)
            documents.append({addStudent(n), n % 7 == 0 ? payer : 0});
        transaction.commit();
    }
    // An id with no student row; its buyer must come back with an empty name, and the result must
    // keep its position.
    documents.append({999'999, 0});

    DocumentBuyers buyers(*db);
    const QList<ProFormaParty> together = buyers.of(documents);

    ASSERT_EQ(together.size(), documents.size());
    for (qsizetype i = 0; i < documents.size(); ++i) {
        const ProFormaParty alone = buyers.of(documents[i]);
        EXPECT_EQ(together[i].name, alone.name) << i;
        EXPECT_EQ(together[i].address, alone.address) << i;
        EXPECT_EQ(together[i].city, alone.city) << i;
    }
    // Index 7 is divisible by 7 and takes the payer; index 8 is not and falls back to the student.
    EXPECT_EQ(together[7].name, QStringLiteral("Firma"));
    EXPECT_EQ(together[8].name, QStringLiteral("Anna8 Nowak8"));
    EXPECT_TRUE(together.last().name.isEmpty());
}

} // namespace
