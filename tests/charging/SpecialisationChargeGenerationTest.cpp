/*
 * Checks SpecialisationChargeGeneration, which charges the students of one specialisation from the
 * schemes on the page being viewed. page() loads those schemes through TuitionSchemes and records
 * the family and kind viewed. run() hands the page over with the fixture's balance and collects
 * each progress callback as a (done, total) pair. Each result gives the students charged, the
 * charges added and messages about students left out.
 */
#include "GenerationFixture.h"

#include "charging/SpecialisationChargeGeneration.h"

namespace {

class SpecialisationChargeGenerationTest : public GenerationFixture
{
protected:
    // The owner's code is empty, so the standard schemes read are those stored without a code.
    SpecialisationChargeGeneration::Page page(SchemeFamily family, SchemeKind kind)
    {
        SpecialisationChargeGeneration::Page shown;
        shown.schemes = TuitionSchemes(*db).load(
            specialisation, {QStringLiteral("HR"), QStringLiteral("Zarządzanie"), QStringLiteral("Niestacjonarne"), {}});
        shown.familyViewed = family;
        shown.kindViewed = kind;
        return shown;
    }

    SpecialisationChargeGeneration::Result run(const SpecialisationChargeGeneration::Page &shown)
    {
        // Cleared so each run's pairs are compared alone.
        progress.clear();
        return SpecialisationChargeGeneration(*db, balance())
            .run(specialisation, shown, [this](int done, int total) { progress.append({done, total}); });
    }

    QList<std::pair<int, int>> progress;
};

TEST_F(SpecialisationChargeGenerationTest, StandardRowsViewedFallDueByTitle)
{
    // The numbered titles "Rata 2" and "Rata 12" can take a due date other than the stored one,
    // while "Czesne" keeps 2030-01-20 in every case.
    addStandard(SchemeKind::Monthly, QStringLiteral("Rata 2"), 1000, {}, 1045, QDate(2030, 1, 2));
    addStandard(SchemeKind::Monthly, QStringLiteral("Rata 12"), 1000, {}, 1045, QDate(2030, 1, 12));
    addStandard(SchemeKind::Monthly, QStringLiteral("Czesne"), 1000, {}, 1045, QDate(2030, 1, 20));
    const struct
    {
        const char *name;
        SchemeFamily family;
        QVariant contract;
        QStringList charges;
    } cases[] = {
        {"standard viewed", SchemeFamily::Standard, QDateTime(QDate(2025, 9, 1), QTime(9, 0)),
         {"Rata 2 1000.00 2025-10-31  1045", "Rata 12 1000.00 2025-09-15  1045", "Czesne 1000.00 2030-01-20  1045"}},
        {"non-standard viewed", SchemeFamily::NonStandard, QDateTime(QDate(2025, 9, 1), QTime(9, 0)),
         {"Rata 2 1000.00 2030-01-02  1045", "Rata 12 1000.00 2030-01-12  1045", "Czesne 1000.00 2030-01-20  1045"}},
        {"no contract", SchemeFamily::Standard, QVariant(),
         {"Rata 2 1000.00 2030-01-02  1045", "Rata 12 1000.00 2030-01-12  1045", "Czesne 1000.00 2030-01-20  1045"}},
    };
    // Each case adds a new student. With the standard family viewed and a contract date set, the
    // numbered rows fall due on 2025-10-31 and 2025-09-15. Otherwise the stored dates stay.
    for (const auto &c : cases) {
        db->execute(QStringLiteral("update studenci set status=1"));
        const int student = addStudent({{"DataUmowy", c.contract}});
        const auto result = run(page(c.family, SchemeKind::Monthly));
        EXPECT_EQ(result.studentsCharged, 1) << c.name;
        EXPECT_EQ(result.chargesAdded, 3) << c.name;
        EXPECT_EQ(charges(student), c.charges) << c.name;
    }
}

TEST_F(SpecialisationChargeGenerationTest, ChargesOnlyActiveStudentsWithoutChargesAndReportsThoseWithoutScheme)
{
    addNonStandard(SchemeKind::Monthly, QStringLiteral("Własna"), 900, QDate(2025, 10, 5));
    addStandard(SchemeKind::Semester, QStringLiteral("Semestr"), 3000, {}, 1045, QDate(2025, 10, 1));
    const int monthly = addStudent();
    const int semester = addStudent({{"RodzajPlatnosci", 1}});
    // A student with no payment kind and one whose kind 2 has no scheme are reported by name
    // instead of charged.
    const int noKind = addStudent({{"RodzajPlatnosci", QVariant()}, {"Imie", "Jan"}, {"Nazwisko", "Kos"}});
    const int yearly = addStudent({{"RodzajPlatnosci", 2}, {"Imie", "Ola"}, {"Nazwisko", "Lis"}});
    const int paid = addStudent();
    addCharge(paid, QStringLiteral("Zapłacona"), true);
    // Status 3 keeps the student out of the run entirely, so the progress total is 5, not 6.
    const int inactive = addStudent({{"status", 3}});

    const auto result = run(page(SchemeFamily::NonStandard, SchemeKind::Monthly));

    // Only monthly and semester are charged; paid already has a charge and keeps just that one.
    EXPECT_EQ(result.studentsCharged, 2);
    EXPECT_EQ(result.messages, (QStringList{"Brak schematu czesnego do naliczenia dla studenta Jan Kos",
                                            "Brak schematu czesnego do naliczenia dla studenta Ola Lis"}));
    EXPECT_EQ(progress, (QList<std::pair<int, int>>{{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}));
    // Monthly takes the non-standard monthly row. Semester has only a standard semester scheme and
    // is charged from it although Monthly is the kind viewed.
    EXPECT_EQ(charges(monthly), QStringList{"Własna 900.00 2025-10-05  1045"});
    EXPECT_EQ(charges(semester), QStringList{"Semestr 3000.00 2025-10-01  1045"});
    // The balance ends at -3000 after the single 3000 charge.
    EXPECT_EQ(scalar(QStringLiteral("select Saldo from studenci where ID= :i"), {{"i", semester}}).toString(),
              QStringLiteral("-3000"));
    for (const int untouched : {noKind, yearly, inactive})
        EXPECT_TRUE(charges(untouched).isEmpty()) << untouched;
    EXPECT_EQ(charges(paid).size(), 1);

    // A second run finds every active student already charged or without a scheme, so nothing is
    // added.
    const auto again = run(page(SchemeFamily::NonStandard, SchemeKind::Monthly));
    EXPECT_EQ(again.studentsCharged, 0);
    EXPECT_EQ(again.chargesAdded, 0);
    EXPECT_EQ(charges(monthly).size(), 1);
}

TEST_F(SpecialisationChargeGenerationTest, OnlyTheSelectedRowWithoutCurrency)
{
    addStandardSeries(SchemeKind::Monthly, 3);
    const int student = addStudent();
    auto shown = page(SchemeFamily::Standard, SchemeKind::Monthly);
    // at(0) is the standard Monthly scheme and at(1) its second row, so only that row is charged.
    shown.onlyRow = shown.schemes.standard.at(0).at(1);

    const auto result = run(shown);

    EXPECT_EQ(result.chargesAdded, 1);
    // The charge carries no currency: its last field is empty where scheme-wide runs show 1045.
    EXPECT_EQ(charges(student), QStringList{"2 rata 1000.00 2030-01-02  "});
}

} // namespace
