/*
 * Tests manual charges added to one student's account, the cleaning of their titles, their
 * defaults, and stored charge templates. An added charge is written, read back, recorded in the
 * change history and followed by a balance recomputation. A charge that does not read back as
 * written is removed again, and nothing is recorded.
 */
#include "StudentChargesFixture.h"

#include "charging/ChargeTemplates.h"
#include "charging/ManualCharge.h"

namespace {

class ManualChargeTest : public StudentChargesFixture
{
protected:
    ManualChargeTest()
        : student(addStudent())
        , manual(*db, QStringLiteral("Anna Nowak"))
    {
    }

    int student;
    ManualCharge manual;
};

TEST(ManualChargeTitle, BlanksJustInsideBracketsGo)
{
    // One blank just inside each bracket goes, so "(  duplikat  )" keeps one blank on each side;
    // blanks outside brackets stay as typed.
    const QList<std::pair<const char *, const char *>> cases = {
        {"( a )", "(a)"},
        {"Legitymacja (  duplikat  )", "Legitymacja ( duplikat )"},
        {"Czesne za  (X)", "Czesne za  (X)"},
        {"", ""},
    };
    for (const auto &[typed, stored] : cases)
        EXPECT_EQ(ManualCharge::cleanTitle(QString::fromUtf8(typed)), QString::fromUtf8(stored)) << typed;
}

TEST(ManualChargeDefaults, TuitionOf250DueOnThe15th)
{
    // The due day is the 15th of the given date's month, here earlier than the date itself.
    const ManualCharge::Charge charge = ManualCharge::defaults(QDate(2024, 2, 29));
    EXPECT_EQ(charge.title, QStringLiteral("Czesne za "));
    EXPECT_EQ(charge.amount, Money::fromWhole(250));
    EXPECT_EQ(charge.dueDate, QDate(2024, 2, 15));
}

struct DueCase
{
    const char *due;
    const char *line;
};

TEST_F(ManualChargeTest, AddedChargeFallsDueFromItsDateAndIsRecorded)
{
    const QDate today(2024, 3, 14);
    // The fourth field is 1 while the due date is on or before today and 0 once it is later; the
    // title is stored cleaned.
    const QList<DueCase> cases = {
        {"2024-03-13", "(a)|250.50|2024-03-13|1|0||1031|"},
        {"2024-03-14", "(a)|250.50|2024-03-14|1|0||1031|"},
        {"2024-03-15", "(a)|250.50|2024-03-15|0|0||1031|"},
    };
    for (const DueCase &dueCase : cases) {
        SCOPED_TRACE(dueCase.due);
        // Each case starts with no charges, so the final balance reflects only the last case's
        // 250.50.
        db->execute(QStringLiteral("delete from obciazenia"));
        db->execute(QStringLiteral("delete from historiaorvenda"));
        EXPECT_TRUE(manual.add(student, {QStringLiteral("( a )"), amount("250.50"), 1031, day(dueCase.due)}, today));
        EXPECT_EQ(charges(student), QStringList{QString::fromLatin1(dueCase.line)});
        // The amount is written with a decimal comma and without its trailing zero.
        EXPECT_EQ(changes(student), QStringList{QStringLiteral("Dodano obciążenie (a) 250,5")});
    }
    EXPECT_EQ(saldo(student), QStringLiteral("-250.50")) << "the balance is recomputed";
}

TEST_F(ManualChargeTest, WholeAmountIsRecordedWithoutDecimals)
{
    EXPECT_TRUE(manual.add(student, {QStringLiteral("Legitymacja"), amount("250"), 1045, day("2024-03-15")},
                           day("2024-03-14")));
    EXPECT_EQ(changes(student), QStringList{QStringLiteral("Dodano obciążenie Legitymacja 250")});
}

TEST_F(ManualChargeTest, AChargeThatDoesNotReadBackIsNotKept)
{
    // Changes the title of every inserted charge, so the read-back comparison fails.
    db->executeNative(QStringLiteral("create trigger retitle after insert on obciazenia begin "
                                     "update obciazenia set ZaCo = 'Inne' where IDObciazenia = new.IDObciazenia; end"));
    EXPECT_FALSE(manual.add(student, {QStringLiteral("Legitymacja"), amount("20"), 1045, day("2024-03-15")},
                            day("2024-03-14")));
    // The inserted charge is gone again, and neither the history nor the balance was touched.
    EXPECT_EQ(charges(student), QStringList{});
    EXPECT_EQ(changes(student), QStringList{});
    EXPECT_EQ(saldo(student), QStringLiteral("12345.00")) << "no recomputation";
    EXPECT_EQ(ManualCharge::notFoundMessage,
              QStringLiteral("Nie udało się dodać obciążenia. Proszę spróbwać ponownie"));
}

class ChargeTemplatesTest : public StudentChargesFixture
{
protected:
    // One line per template, "title|amount|lcid", in the order list() gives.
    QStringList lines()
    {
        QStringList result;
        for (const ChargeTemplates::Template &stored : templates.list())
            result.append(stored.tytul + u'|' + stored.kwota.toPlainString() + u'|' + QString::number(stored.lcid));
        return result;
    }

    ChargeTemplates templates{*db};
};

TEST_F(ChargeTemplatesTest, StoredByTitleUpdatedWhenShownAndRemoved)
{
    // store takes the title currently shown and the new template. It appends while no template has
    // the shown title and otherwise replaces that template.
    templates.store(QStringLiteral("Brak"), {QStringLiteral("Legitymacja ( duplikat )"), amount("22"), 1045});
    templates.store(QStringLiteral("Brak"), {QStringLiteral("Dyplom"), amount("60"), 1031});
    EXPECT_EQ(lines(), (QStringList{"Dyplom|60.00|1031", "Legitymacja ( duplikat )|22.00|1045"}))
        << "appended while no template has the shown title, listed by title";

    // The template shown as "Dyplom" is replaced, title included, so find no longer knows the old
    // title.
    templates.store(QStringLiteral("Dyplom"), {QStringLiteral("Dyplom (odpis)"), amount("80"), 1045});
    EXPECT_EQ(lines(), (QStringList{"Dyplom (odpis)|80.00|1045", "Legitymacja ( duplikat )|22.00|1045"}));

    const std::optional<ChargeTemplates::Template> found = templates.find(QStringLiteral("Dyplom (odpis)"));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->kwota, amount("80"));
    EXPECT_FALSE(templates.find(QStringLiteral("Dyplom")).has_value());

    templates.remove(QStringLiteral("Legitymacja ( duplikat )"));
    EXPECT_EQ(lines(), QStringList{"Dyplom (odpis)|80.00|1045"});
}

} // namespace
