/*
 * Tests Payers, which adds, lists, updates and removes rows of the payers table, and PayerInUse,
 * the exception remove throws while wplaty rows still name the payer. The payer helper adds a
 * payer with fixed address and tax fields and returns its id, and payment inserts a wplaty row
 * naming a payer and a recipient by id. Assertions read back through Payers::all or, for refused
 * deletions, by counting platnicy rows directly.
 */
#include "charging/ChargingFixture.h"

#include "banking/PayerInUse.h"
#include "banking/Payers.h"

namespace {

class PayersTest : public ChargingFixture
{
protected:
    // The 0 passed as id does not become the payer's id: add returns the id it assigned, and the
    // first test expects distinct ids.
    int payer(const QString &nazwa)
    {
        return Payers(*db).add({0, nazwa, QStringLiteral("ul. Długa 5"), QStringLiteral("525-000-11-22"),
                                QStringLiteral("00-950"), QStringLiteral("Warszawa")});
    }

    // An id of 0 names nobody; only rows naming the payer in either column are expected to block
    // its deletion.
    void payment(int idplatnika, int idodbiorcy)
    {
        insert(QStringLiteral("wplaty"), {{"idplatnika", idplatnika}, {"idodbiorcy", idodbiorcy}});
    }

    // Names come back in the order all returns them.
    QStringList names()
    {
        QStringList result;
        for (const Payer &payer : Payers(*db).all())
            result.append(payer.nazwa);
        return result;
    }

    Payers payers{*db};
};

TEST_F(PayersTest, AddedPayersAreReadBackWithTheirIdsInTheOrderAdded)
{
    const int first = payer(QStringLiteral("Żabka Polska Sp. z o.o."));
    const int second = payer(QStringLiteral("Alfa S.A."));
    EXPECT_NE(first, second);

    const QList<Payer> all = payers.all();
    ASSERT_EQ(all.size(), 2);
    // The first payer read back carries the id add returned together with every field passed in.
    EXPECT_EQ(all[0], (Payer{first, QStringLiteral("Żabka Polska Sp. z o.o."), QStringLiteral("ul. Długa 5"),
                             QStringLiteral("525-000-11-22"), QStringLiteral("00-950"), QStringLiteral("Warszawa")}));
    EXPECT_EQ(all[1].idplatnika, second);
}

TEST_F(PayersTest, ChangeWritesEveryFieldOfThatPayerOnly)
{
    const int changed = payer(QStringLiteral("Alfa S.A."));
    payer(QStringLiteral("Beta sp. j."));
    // The tax field is empty here and is still expected to be written, so update replaces every
    // column of the payer rather than only non-empty ones.
    const Payer edited{changed, QStringLiteral("Alfa Łódź S.A."), QStringLiteral("ul. Piotrkowska 1"), QString(),
                       QStringLiteral("90-001"), QStringLiteral("Łódź")};
    payers.update(edited);

    EXPECT_EQ(payers.all().value(0), edited);
    // The second payer is untouched and the order of all is unchanged.
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Alfa Łódź S.A."), QStringLiteral("Beta sp. j.")}));
}

TEST_F(PayersTest, DeletionIsRefusedWhilePaymentsNameThePayerAndTellsHowMany)
{
    const struct
    {
        // The third case names the payer in both columns of one payment, yet the count is 3, so
        // one payment counts as one document however many times it names the payer.
        QList<std::pair<bool, bool>> payments; // (as payer, as recipient)
        int documents;
        const char *text;
    } cases[] = {
        {{{true, false}}, 1, "Nie można usunąć płatnika: używa go 1 dokument."},
        {{{true, false}, {false, true}, {true, true}}, 3, "Nie można usunąć płatnika: używają go 3 dokumenty."},
        {{{false, true}, {false, true}, {false, true}, {false, true}, {false, true}}, 5,
         "Nie można usunąć płatnika: używa go 5 dokumentów."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.documents);
        // Each case adds fresh payers with the same names, so counts from earlier cases do not
        // carry over.
        const int used = payer(QStringLiteral("Używany"));
        const int other = payer(QStringLiteral("Inny"));
        // A payment that does not name the used payer as payer names the other one, and a missing
        // recipient is 0.
        for (const auto &[asPayer, asRecipient] : c.payments)
            payment(asPayer ? used : other, asRecipient ? used : 0);

        // remove must throw; reaching the next line means the payer was deleted.
        try {
            payers.remove(used);
            ADD_FAILURE() << "deleted";
        } catch (const PayerInUse &refusal) {
            EXPECT_EQ(refusal.documents(), c.documents);
            EXPECT_EQ(QString::fromUtf8(refusal.what()), QString::fromUtf8(c.text));
        }
        // The refused payer's row is still there.
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from platnicy where idplatnika = :i"), {{"i", used}}).toInt(), 1);
    }
}

TEST_F(PayersTest, TheCountAgreesWithItsNounAndVerb)
{
    const struct
    {
        int count;
        const char *usage;
    } cases[] = {
        {2, "używają go 2 dokumenty"},  {4, "używają go 4 dokumenty"},  {12, "używa go 12 dokumentów"},
        {14, "używa go 14 dokumentów"}, {21, "używa go 21 dokumentów"}, {22, "używają go 22 dokumenty"},
        {112, "używa go 112 dokumentów"}, {104, "używają go 104 dokumenty"},
    };
    // Counts ending in 2 to 4 take "używają" and "dokumenty", except 12 to 14, which like 21 and
    // other larger counts take "używa" and "dokumentów"; for example 104 ends in 4 and takes
    // "dokumenty", while 112 ends in 12 and takes "dokumentów".
    for (const auto &c : cases)
        EXPECT_EQ(PayerInUse::textFor(c.count),
                  QStringLiteral("Nie można usunąć płatnika: %1.").arg(QString::fromUtf8(c.usage)));
}

TEST_F(PayersTest, AnUnusedPayerIsDeletedAndOneAlreadyGoneIsNoError)
{
    const int unused = payer(QStringLiteral("Alfa S.A."));
    const int used = payer(QStringLiteral("Beta sp. j."));
    payment(used, 0);
    // A payment naming nobody blocks no deletion.
    payment(0, 0);

    payers.remove(unused);
    EXPECT_EQ(names(), QStringList{QStringLiteral("Beta sp. j.")});
    // Removing a payer that is already gone does not throw.
    EXPECT_NO_THROW(payers.remove(unused));
}

TEST_F(PayersTest, TheStudentBecomesAPayerFromTheRegisteredAddressEachTimeAsked)
{
    // Two addresses are stored, but the expected payer takes only AdresZameldowania,
    // KodZameldowania and MiastoZameldowania.
    const int student = int(insert(QStringLiteral("studenci"),
                                   {{"Imie", QStringLiteral("Łucja")}, {"Nazwisko", QStringLiteral("Świątek")},
                                    {"AdresZameldowania", QStringLiteral("ul. Polna 3")},
                                    {"KodZameldowania", QStringLiteral("30-001")},
                                    {"MiastoZameldowania", QStringLiteral("Kraków")},
                                    {"AdresKor", QStringLiteral("ul. Inna 9")}}));
    // Each call adds a new payer, even for the same student, so the ids differ.
    const std::optional<int> first = payers.addStudent(student);
    const std::optional<int> second = payers.addStudent(student);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);

    // The name is the first name, a space and the surname; the tax field stays empty.
    const Payer expected{*first, QStringLiteral("Łucja Świątek"), QStringLiteral("ul. Polna 3"), QString(),
                         QStringLiteral("30-001"), QStringLiteral("Kraków")};
    EXPECT_EQ(payers.all().value(0), expected);
    EXPECT_EQ(payers.all().size(), 2);
    // An id with no student behind it gives nullopt rather than a payer.
    EXPECT_EQ(payers.addStudent(student + 100), std::nullopt);
}

} // namespace
