/*
 * Checks StudentChargeGeneration, which works in two steps. plan(student, now) picks the student's
 * scheme and builds charges with due dates. write(plan, replace) inserts them, updates the
 * student's balance and currency, and records history, removing unpaid charges first when asked.
 * Planning throws ChargeGenerationError when the contract date or a matching scheme is missing.
 * The fixed now keeps due dates the same on every run, and one generator built from the fixture's
 * database, catalogue, history and balance serves a whole test.
 */
#include "GenerationFixture.h"

#include "charging/ChargeGenerationError.h"
#include "charging/StudentChargeGeneration.h"

namespace {

const QDateTime now(QDate(2026, 2, 3), QTime(8, 0));

class StudentChargeGenerationTest : public GenerationFixture
{
protected:
    StudentChargeGeneration &generation()
    {
        // Built on first use, once the fixture is ready, and kept for the rest of the test.
        if (!m_generation)
            m_generation = std::make_unique<StudentChargeGeneration>(*db, catalogue(), history, balance());
        return *m_generation;
    }

    // Each planned charge as its zaCo followed by the date part of dataWymagalnosci, for example
    // "1 rata 2025-09-29".
    QStringList plannedDues(int student)
    {
        QStringList dues;
        for (const GeneratedCharge &charge : generation().plan(student, now).charges)
            dues.append(charge.zaCo + QLatin1Char(' ') + charge.dataWymagalnosci.date().toString(Qt::ISODate));
        return dues;
    }

    // Returns the refusal text, or an empty string when planning succeeds.
    QString refusal(int student)
    {
        try {
            generation().plan(student, now);
        } catch (const ChargeGenerationError &error) {
            return error.text();
        }
        return {};
    }

private:
    std::unique_ptr<StudentChargeGeneration> m_generation;
};

TEST_F(StudentChargeGenerationTest, InstalmentsFallDueByTheCityOfThePlan)
{
    addStandardSeries(SchemeKind::Monthly, 4);
    // The same four-row monthly series falls due on different dates depending on the city of the
    // student's plan. plans maps each city to the value stored in Plan.
    const struct
    {
        const char16_t *city;
        QStringList dues;
    } cases[] = {
        {u"Kraków", {"1 rata 2025-09-29", "2 rata 2025-11-28", "3 rata 2026-01-13", "4 rata 2026-03-14"}},
        {u"KQPromo2021", {"1 rata 2025-09-29", "2 rata 2025-10-29", "3 rata 2025-11-28", "4 rata 2025-12-28"}},
        {u"Letnia edycja EMBA",
         {"1 rata 2025-09-29", "2 rata 2025-10-15", "3 rata 2025-11-14", "4 rata 2025-12-14"}},
        {u"Warszawa", {"1 rata 2026-02-17", "2 rata 2026-04-18", "3 rata 2026-06-03", "4 rata 2026-08-02"}},
    };
    for (const auto &c : cases) {
        const int student = addStudent({{"Plan", plans.value(QString::fromUtf16(c.city))}});
        EXPECT_EQ(plannedDues(student), c.dues) << qPrintable(QString::fromUtf16(c.city));
    }
}

TEST_F(StudentChargeGenerationTest, WritesGeneratedChargesAndTheSchemesCurrency)
{
    // Both rows use lcid 1031 rather than the 1045 the student otherwise keeps.
    addStandard(SchemeKind::Monthly, QStringLiteral("1 rata"), 500, {}, 1031, QDate(2030, 1, 1));
    addStandard(SchemeKind::Monthly, QStringLiteral("Czesne"), 700, {}, 1031, QDate(2030, 2, 1));
    const int student = addStudent();

    // write returns the ids of the inserted charges, one for each planned charge.
    const QList<qint64> ids = generation().write(generation().plan(student, now), false);

    EXPECT_EQ(ids.size(), 2);
    // "1 rata" falls due on 2025-09-29 although it is stored for 2030-01-01, while "Czesne" keeps
    // 2030-02-01.
    EXPECT_EQ(charges(student),
              (QStringList{"1 rata 500.00 2025-09-29 -7 1031", "Czesne 700.00 2030-02-01 -7 1031"}));
    EXPECT_EQ(scalar(QStringLiteral("select lcid from studenci where ID= :i"), {{"i", student}}).toInt(), 1031);
    // The balance falls by 500, not by the 1200 charged in total.
    EXPECT_EQ(scalar(QStringLiteral("select Saldo from studenci where ID= :i"), {{"i", student}}).toString(),
              QStringLiteral("-500"));
    // At least one history entry of openedEvent is written for the student.
    EXPECT_GT(scalar(QStringLiteral("select count(*) from historia where idstudenta= :i and zdarzenie= :z"),
                     {{"i", student}, {"z", StudentChargeGeneration::openedEvent}})
                  .toInt(),
              0);
}

TEST_F(StudentChargeGenerationTest, ChoosesTheSchemeByKindAndCode)
{
    addNonStandard(SchemeKind::Monthly, QStringLiteral("Własna rata"), 900, QDate(2025, 10, 5));
    addStandard(SchemeKind::Semester, QStringLiteral("1 rata"), 3000);
    addStandard(SchemeKind::Monthly, QStringLiteral("1 rata"), 800, QStringLiteral("ABC"));
    addStandard(SchemeKind::SixInstalments, QStringLiteral("Rata"), 600);
    addStandard(SchemeKind::SixInstalments, QStringLiteral("Rata ABC"), 500, QStringLiteral("ABC"));
    // Promotion code ABC is active and numbered 1 to 100. The student inserted next already holds
    // ABC0050.
    insert(QStringLiteral("PromKody"), {{"kod", QStringLiteral("ABC")}, {"active", true}, {"numerowany", true},
                                        {"nod", 1}, {"ndo", 100}});
    insert(QStringLiteral("studenci"), {{"kodprom", QStringLiteral("ABC0050")}});
    // Kind 0 takes the non-standard monthly row over the ABC standard one. For kind 3, abc0007 and
    // abc0107 match ABC regardless of case. abc0050, held by another student, and the bare "ABC"
    // fall back to the scheme without a code.
    const struct
    {
        int rodzaj;
        const char *kodprom;
        QStringList dues;
    } cases[] = {
        {0, "", {"Własna rata 2025-10-05"}},
        {1, "", {"1 rata 2025-09-29"}},
        {3, "abc0007", {"Rata ABC 2030-01-01"}},
        {3, "abc0107", {"Rata ABC 2030-01-01"}},
        {3, "abc0050", {"Rata 2030-01-01"}},
        {3, "ABC", {"Rata 2030-01-01"}},
    };
    for (const auto &c : cases) {
        const int student = addStudent({{"RodzajPlatnosci", c.rodzaj}, {"kodprom", QString::fromUtf8(c.kodprom)}});
        EXPECT_EQ(plannedDues(student), c.dues) << c.rodzaj << " " << c.kodprom;
    }
}

TEST_F(StudentChargeGenerationTest, RefusesWithoutContractDateOrScheme)
{
    addStandardSeries(SchemeKind::Monthly, 2);
    // A null or empty contract date gives the contract message. No kind, the kind 4 and kind 2,
    // which has no scheme here, give the scheme message.
    const struct
    {
        QVariantHash columns;
        QString message;
    } cases[] = {
        {{{"DataUmowy", QVariant()}}, StudentChargeGeneration::noContractMessage},
        {{{"DataUmowy", QString()}}, StudentChargeGeneration::noContractMessage},
        {{{"RodzajPlatnosci", QVariant()}}, StudentChargeGeneration::noSchemeMessage},
        {{{"RodzajPlatnosci", 4}}, StudentChargeGeneration::noSchemeMessage},
        {{{"RodzajPlatnosci", 2}}, StudentChargeGeneration::noSchemeMessage},
    };
    for (const auto &c : cases)
        EXPECT_EQ(refusal(addStudent(c.columns)), c.message);
    EXPECT_EQ(StudentChargeGeneration::noSchemeMessage, QStringLiteral("Brak schematu czesnego do naliczenia"));
    EXPECT_EQ(StudentChargeGeneration::noContractMessage,
              QStringLiteral("Student nie ma ustawionej daty umowy. Nie mogę naliczyć obciążeń"));
}

TEST_F(StudentChargeGenerationTest, PackagesAreChargedOncePerGeneration)
{
    addStandardSeries(SchemeKind::Monthly, 3);
    // Each of the premium and swiaeng flags adds one charge, listed before the instalments and due
    // with the first of them.
    const int student = addStudent({{"premium", true}, {"swiaeng", true}});

    generation().write(generation().plan(student, now), false);

    EXPECT_EQ(charges(student),
              (QStringList{"Pakiet Premium Executive Education 950.00 2025-09-29 -7 1045",
                           "Świadectwo studiów podyplomowych w języku angielskim  100.00 2025-09-29 -7 1045",
                           "1 rata 1000.00 2025-09-29 -7 1045", "2 rata 1000.00 2025-11-28 -7 1045",
                           "3 rata 1000.00 2026-01-13 -7 1045"}));
}

TEST_F(StudentChargeGenerationTest, ReplacingRemovesOnlyUnpaidCharges)
{
    addStandardSeries(SchemeKind::Monthly, 1);
    // Without replace both earlier charges stay. With replace the unpaid one is deleted and the
    // paid one kept.
    for (const bool replace : {false, true}) {
        const int student = addStudent();
        addCharge(student, QStringLiteral("Zapłacona"), true);
        addCharge(student, QStringLiteral("Niezapłacona"), false);
        EXPECT_TRUE(generation().hasUnpaidCharges(student));

        generation().write(generation().plan(student, now), replace);

        const QStringList kept{"Zapłacona 10.00 2025-01-01  ", "Niezapłacona 10.00 2025-01-01  "};
        EXPECT_EQ(charges(student), (replace ? kept.first(1) : kept) + QStringList{"1 rata 1000.00 2025-09-29 -7 1045"})
            << replace;
    }
    // A new student has no charges, so there is nothing unpaid.
    EXPECT_FALSE(generation().hasUnpaidCharges(addStudent()));
}

TEST_F(StudentChargeGenerationTest, AFailureHalfWayLeavesTheAccountAsItWas)
{
    addStandard(SchemeKind::Monthly, QStringLiteral("1 rata"), 500, {}, 1031);
    addStandard(SchemeKind::Monthly, QStringLiteral("2 rata"), 500, {}, 1031, QDate(2030, 2, 1));
    const int student = addStudent();
    addCharge(student, QStringLiteral("Niezapłacona"), false);
    // The trigger refuses the plan's second instalment, so write fails partway through a replacing
    // write.
    db->executeNative(QStringLiteral("create trigger refuse_second before insert on obciazenia "
                                     "when new.ZaCo = '2 rata' begin select raise(abort, 'refused'); end"));
    const StudentChargePlan plan = generation().plan(student, now);

    EXPECT_ANY_THROW(generation().write(plan, true));

    // The unpaid charge is still there, no instalment survives, and lcid stays 1045 instead of
    // 1031, so the whole write is undone.
    EXPECT_EQ(charges(student), QStringList{"Niezapłacona 10.00 2025-01-01  "});
    EXPECT_EQ(scalar(QStringLiteral("select lcid from studenci where ID= :i"), {{"i", student}}).toInt(), 1045);
}

TEST_F(StudentChargeGenerationTest, TheQuestionNamesTheStudent)
{
    // The question embeds the name the fixture gives a default student.
    EXPECT_EQ(generation().unpaidChargesQuestion(addStudent()),
              QStringLiteral("Na koncie studenta Ewa Nowak są obciążenia. Czy chcesz je usunąć, zanim naliczysz nowe?"));
}

} // namespace
