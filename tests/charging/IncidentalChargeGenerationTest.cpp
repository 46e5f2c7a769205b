/*
 * Tests that generating an incidental scheme for one student adds that scheme's instalments to the
 * student's charges, optionally deletes unpaid charges first, writes history events, recomputes
 * the balance and reports progress. It also checks that a failure part way rolls all of this back.
 * The fixture builds one scheme with a past and a future instalment, plus a second scheme whose
 * instalment must never appear. Expected charges are compared as the fixture's "|"-separated
 * lines, one per charge.
 */
#include "StudentChargesFixture.h"

#include "charging/IncidentalChargeGeneration.h"
#include "charging/IncidentalSchemes.h"
#include "core/DatabaseError.h"

#include <utility>

namespace {

class IncidentalChargeGenerationTest : public StudentChargesFixture
{
protected:
    IncidentalChargeGenerationTest()
        : student(addStudent())
        , generation(*db, QStringLiteral("Anna Nowak"))
    {
        IncidentalSchemes schemes(*db);
        idi = schemes.addScheme(QStringLiteral("Wyjazd"));
        // addInstalment takes no invoice title, so the past instalment gets one below by a direct
        // update of its row.
        schemes.addInstalment(idi, amount("200.50"), day("2099-06-01"), QStringLiteral("Wyjazd - rata 2"), 1031);
        const int first =
            schemes.addInstalment(idi, amount("100"), day("2020-01-10"), QStringLiteral("Wyjazd - rata 1"), 1045);
        db->execute(QStringLiteral("update RatyInne set TytulFaktury = 'Faktura' where idraty = :id"),
                    {{QStringLiteral("id"), first}});
        // An instalment of another scheme with an earlier date; generating for idi must leave it
        // out, as every expected list shows.
        schemes.addInstalment(schemes.addScheme(QStringLiteral("Inny")), amount("1"), day("2020-01-01"),
                              QStringLiteral("Inny"), 1045);
    }

    // Runs generation for the fixture's student and scheme and records every (done, total)
    // progress call in order.
    void generate(bool deleteUnpaid)
    {
        generation.generate(student, idi, deleteUnpaid,
                            [this](int done, int total) { progress.append({done, total}); });
    }

    int student;
    int idi = 0;
    IncidentalChargeGeneration generation;
    QList<std::pair<int, int>> progress;
};

const QString settled = QStringLiteral("Czesne - rata 1|500.00|2020-01-05|1|1|||");
const QString unpaid = QStringLiteral("Czesne - rata 2|300.00|2021-02-05|1|0|||");
// Instalment lines carry -7 and the instalment's lcid in the sixth and seventh fields, where the
// tuition lines have nothing.
const QString pastInstalment = QStringLiteral("Wyjazd - rata 1|100.00|2020-01-10|0|0|-7|1045|");
const QString futureInstalment = QStringLiteral("Wyjazd - rata 2|200.50|2099-06-01|0|0|-7|1031|");

struct AnswerCase
{
    bool deleteUnpaid;
    QStringList charges;
    QStringList events;
    const char *saldo;
};

TEST_F(IncidentalChargeGenerationTest, YesDeletesOnlyUnpaidChargesAndNoKeepsThemAll)
{
    // With Yes only the unpaid tuition goes and a deletion event is added; the balance -100.00 is
    // the past instalment alone, because the 500 charge is settled and the 2099 instalment is not
    // counted. With No the unpaid 300 stays too, giving -100 - 300 = -400.00.
    const QList<AnswerCase> cases = {
        {true, {settled, pastInstalment, futureInstalment}, {"Usuwanie obciążeń", "Koniec przeliczania obciążeń"},
         "-100.00"},
        {false, {settled, pastInstalment, unpaid, futureInstalment}, {"Koniec przeliczania obciążeń"}, "-400.00"},
    };
    for (const AnswerCase &answer : cases) {
        SCOPED_TRACE(answer.deleteUnpaid ? "Yes" : "No");
        // Each case starts from the same two charges; clearing payments and history keeps the
        // first case's rows out of the second case's checks.
        db->execute(QStringLiteral("delete from obciazenia"));
        db->execute(QStringLiteral("delete from wplaty"));
        db->execute(QStringLiteral("delete from historia"));
        progress.clear();
        addCharge(student, QStringLiteral("Czesne - rata 1"), "500", "2020-01-05", true);
        addCharge(student, QStringLiteral("Czesne - rata 2"), "300", "2021-02-05");

        generate(answer.deleteUnpaid);

        EXPECT_EQ(charges(student), answer.charges);
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from wplaty")).toInt(), 1) << "the payment stays";
        EXPECT_EQ(events(student), answer.events);
        EXPECT_EQ(saldo(student), QString::fromLatin1(answer.saldo)) << "the balance is recomputed";
        // Two instalments give three progress calls: 0 before the first, then one after each.
        EXPECT_EQ(progress, (QList<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
    }
}

TEST_F(IncidentalChargeGenerationTest, AFailedInstalmentLeavesTheAccountAsItWas)
{
    addCharge(student, QStringLiteral("Czesne - rata 2"), "300", "2021-02-05");
    // The trigger refuses only the 2099 instalment, so generation fails part way and the checks
    // below show the deletion and any inserted instalment undone together.
    db->executeNative(QStringLiteral("create trigger refuse before insert on obciazenia "
                                     "when new.ZaCo = 'Wyjazd - rata 2' begin select raise(abort, 'odmowa'); end"));

    EXPECT_THROW(generate(true), DatabaseError);

    EXPECT_EQ(charges(student), QStringList{unpaid});
    EXPECT_EQ(events(student), QStringList{}) << "no entry for a deletion that did not happen";
    // The balance keeps the fixture's starting value, so no recomputation took place either.
    EXPECT_EQ(saldo(student), QStringLiteral("12345.00"));
}

TEST_F(IncidentalChargeGenerationTest, TheStartIsRecordedAndTheQuestionNamesTheStudent)
{
    generation.recordStart(student);
    EXPECT_EQ(events(student), QStringList{QStringLiteral("Początek naliczania obciążeń incydentalnych")});
    EXPECT_EQ(generation.question(student),
              QStringLiteral("Na koncie studenta Jan Kowalski są obciążenia. "
                             "Czy chcesz je usunąć, zanim naliszczy nowe?"));
}

TEST_F(IncidentalChargeGenerationTest, AnyChargePaidOrNotCountsForTheQuestion)
{
    // Another student's unpaid charge must not count, while a settled charge of the student's own
    // does.
    const int other = addStudent();
    addCharge(other, QStringLiteral("Czesne"), "10", "2020-01-01");
    EXPECT_FALSE(generation.hasCharges(student));
    addCharge(student, QStringLiteral("Czesne"), "10", "2020-01-01", true);
    EXPECT_TRUE(generation.hasCharges(student));
}

} // namespace
