/*
 * Tests StudentsOfLevel against students inserted with explicit plan, mode, field and
 * specialisation ids. It covers three things: which students a chosen level lists, how
 * refreshChargeTotals recomputes SumaObciazen for one plan's students, and how charges previews
 * one student's charges. The list is built on the fixture database in the constructor.
 */
#include "ChargingFixture.h"

#include "charging/StudentsOfLevel.h"
#include "core/SqlValue.h"

namespace {

class StudentsOfLevelTest : public ChargingFixture
{
protected:
    StudentsOfLevelTest()
        : list(*db)
    {
    }

    // Plan, mode, field and specialisation identifiers are taken as given.
    int addStudent(const QString &nazwisko, int plan, int tryb, int kierunek, int specjalnosc, int status = 0)
    {
        // Every student starts with Saldo -10.50 and SumaObciazen 1. A read or refresh can then be
        // told apart from the stored values.
        return int(insert(QStringLiteral("studenci"), {{QStringLiteral("Nazwisko"), nazwisko},
                                                       {QStringLiteral("Imie"), QStringLiteral("Jan")},
                                                       {QStringLiteral("Plan"), plan},
                                                       {QStringLiteral("Tryb"), tryb},
                                                       {QStringLiteral("Kierunek"), kierunek},
                                                       {QStringLiteral("Specjalnosc"), specjalnosc},
                                                       {QStringLiteral("status"), status},
                                                       {QStringLiteral("Saldo"), QVariant::fromValue(Money::fromCents(-1050))},
                                                       {QStringLiteral("SumaObciazen"), QVariant::fromValue(Money::fromWhole(1))}}));
    }

    void addCharge(int studentId, const char *kwota, const QDate &due, const QString &zaco = QStringLiteral("Czesne"))
    {
        // Charges are inserted unpaid.
        insert(QStringLiteral("obciazenia"), {{QStringLiteral("IDStudenta"), studentId},
                                              {QStringLiteral("Kwota"), QVariant::fromValue(*Money::parse(QString::fromLatin1(kwota)))},
                                              {QStringLiteral("DataWymagalnosci"), due},
                                              {QStringLiteral("ZaCo"), zaco},
                                              {QStringLiteral("Zaplacone"), 0}});
    }

    QStringList surnames(const StudentsOfLevel::Level &level)
    {
        QStringList result;
        for (const StudentsOfLevel::Student &student : list.students(level))
            result.append(student.nazwisko);
        return result;
    }

    StudentsOfLevel list;
};

TEST_F(StudentsOfLevelTest, FollowsTheMostSpecificLevelChosen)
{
    addStudent(QStringLiteral("Zając"), 1, 10, 100, 1000);
    addStudent(QStringLiteral("Adamczyk"), 1, 10, 100, 1001);
    addStudent(QStringLiteral("Nowak"), 1, 10, 101, 1010);
    addStudent(QStringLiteral("Kowalski"), 1, 11, 110, 1100);
    // Bąk has status 2, and the expected lists show Bąk in no case.
    addStudent(QStringLiteral("Bąk"), 1, 10, 100, 1000, 2);
    addStudent(QStringLiteral("Wiśniewski"), 2, 10, 100, 1000);

    const struct
    {
        const char *what;
        StudentsOfLevel::Level level;
        QStringList surnames;
    } cases[] = {
        {"nothing chosen", {}, {}},
        {"plan", {1, 0, 0, 0}, {"Adamczyk", "Kowalski", "Nowak", "Zając"}},
        {"plan and mode", {1, 10, 0, 0}, {"Adamczyk", "Nowak", "Zając"}},
        {"field, whatever the plan", {1, 10, 100, 0}, {"Adamczyk", "Wiśniewski", "Zając"}},
        {"specialisation, whatever the plan", {1, 10, 100, 1000}, {"Wiśniewski", "Zając"}},
        {"another plan", {2, 0, 0, 0}, {"Wiśniewski"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(surnames(c.level), c.surnames) << c.what;

    // Reads the other columns of the single plan 2 student.
    const QList<StudentsOfLevel::Student> students = list.students({2, 0, 0, 0});
    ASSERT_EQ(students.size(), 1);
    EXPECT_EQ(students[0].imie, QStringLiteral("Jan"));
    EXPECT_EQ(students[0].saldo, Money::fromCents(-1050));
    EXPECT_EQ(students[0].sumaObciazen, Money::fromWhole(1));
}

TEST_F(StudentsOfLevelTest, RefreshesTheChargeTotalsOfThePlansStudents)
{
    const int charged = addStudent(QStringLiteral("Nowak"), 1, 10, 100, 1000);
    const int graduated = addStudent(QStringLiteral("Bąk"), 1, 10, 100, 1000, 2);
    const int otherPlan = addStudent(QStringLiteral("Wiśniewski"), 2, 10, 100, 1000);
    addCharge(charged, "1000.10", QDate(2025, 10, 5));
    addCharge(charged, "250.0001", QDate(2025, 11, 5));
    // The status 2 student's charge still counts in the refresh, and the expected total is 99.99.
    addCharge(graduated, "99.99", QDate(2025, 10, 5));
    addCharge(otherPlan, "500", QDate(2025, 10, 5));

    // Expected charged total: 1000.10 + 250.0001 = 1250.1001, which keeps all four decimals.
    list.refreshChargeTotals(1);

    const auto total = [this](int id) {
        return SqlValue::toMoney(scalar(QStringLiteral("select SumaObciazen from studenci where ID = :id"),
                                        {{QStringLiteral("id"), id}}));
    };
    EXPECT_EQ(total(charged), *Money::parse(u"1250.1001"));
    EXPECT_EQ(total(graduated), *Money::parse(u"99.99"));
    EXPECT_EQ(total(otherPlan), Money::fromWhole(1)) << "students of other plans keep their total";
}

TEST_F(StudentsOfLevelTest, PreviewsEveryChargeOfTheStudentByDueDate)
{
    const int student = addStudent(QStringLiteral("Nowak"), 1, 10, 100, 1000);
    const int other = addStudent(QStringLiteral("Zając"), 1, 10, 100, 1000);
    // Inserted out of date order; the preview must return Rata 1, due in October, first. The other
    // student's charge is left out.
    addCharge(student, "300", QDate(2025, 11, 5), QStringLiteral("Rata 2"));
    addCharge(student, "300", QDate(2025, 10, 5), QStringLiteral("Rata 1"));
    addCharge(other, "1", QDate(2025, 10, 1));

    const QList<StudentsOfLevel::Charge> charges = list.charges(student);
    ASSERT_EQ(charges.size(), 2);
    EXPECT_EQ(charges[0].zaCo, QStringLiteral("Rata 1"));
    EXPECT_EQ(charges[0].dataWymagalnosci, QDate(2025, 10, 5));
    EXPECT_EQ(charges[0].kwota, Money::fromWhole(300));
    EXPECT_EQ(charges[1].zaCo, QStringLiteral("Rata 2"));
}

} // namespace
