/*
 * Tests how TuitionSchemes loads instalment schemes from raty. Non-standard schemes are keyed by
 * specialisation id 7 and a code; standard ones by specialisation, field and mode names and a
 * code. Results are indexed by kind, with rows ordered by date. addRow inserts each row with owner
 * columns built by nonStandard or standard.
 */
#include "ChargingFixture.h"

#include "charging/TuitionSchemes.h"

namespace {

const QString maturzysci = QStringLiteral("MATURZYŚCI2025");
// Specialisation, field and mode names with an empty code.
const StandardOwner hr{QStringLiteral("HR"), QStringLiteral("Zarządzanie"), QStringLiteral("Niestacjonarny"), {}};

class TuitionSchemesTest : public ChargingFixture
{
protected:
    // Copies the owner columns and adds the title, date and a fixed amount of 500.
    void addRow(const QString &tytul, const QDate &data, const QVariantHash &owner)
    {
        QVariantHash columns = owner;
        columns.insert(QStringLiteral("tytul"), tytul);
        columns.insert(QStringLiteral("data"), data);
        columns.insert(QStringLiteral("czesne"), QVariant::fromValue(Money::fromWhole(500)));
        insert(QStringLiteral("raty"), columns);
    }

    static QVariantHash nonStandard(const QVariant &rodzaj, const QVariant &kod)
    {
        // Rows of id 7 with no specialisation name.
        return {{QStringLiteral("idspecjalnosci"), 7}, {QStringLiteral("rodzaj"), rodzaj},
                {QStringLiteral("kod"), kod}, {QStringLiteral("NazwaSpec"), QString()}};
    }

    static QVariantHash standard(const QString &specialisation, int rodzaj, const QString &kod)
    {
        // Id 0 with the names carried in NazwaSpec, NazwaKier and NazwaTryb.
        return {{QStringLiteral("idspecjalnosci"), 0}, {QStringLiteral("rodzaj"), rodzaj},
                {QStringLiteral("kod"), kod}, {QStringLiteral("NazwaSpec"), specialisation},
                {QStringLiteral("NazwaKier"), hr.field}, {QStringLiteral("NazwaTryb"), hr.mode}};
    }

    static QStringList titles(const Scheme &scheme)
    {
        QStringList result;
        for (const SchemeRow &row : scheme)
            result.append(row.tytul);
        return result;
    }

    TuitionSchemes schemes{*db};
};

TEST_F(TuitionSchemesTest, TheSeparateCodeFormsANonStandardSchemeOfItsOwn)
{
    addRow(QStringLiteral("marzec"), QDate(2026, 3, 1), nonStandard(0, QString()));
    // A NULL kind and a NULL code still land in the monthly scheme without a code.
    addRow(QStringLiteral("luty bez kodu"), QDate(2026, 2, 1), nonStandard(QVariant(), QVariant()));
    addRow(QStringLiteral("maturzyści"), QDate(2026, 1, 1), nonStandard(0, maturzysci));
    // A lower-case copy of the code belongs to the same scheme, so code matching ignores case.
    addRow(QStringLiteral("maturzyści małymi"), QDate(2026, 1, 2), nonStandard(0, maturzysci.toLower()));
    addRow(QStringLiteral("kwiecień z kodem"), QDate(2026, 4, 1), nonStandard(0, QStringLiteral("LATO")));
    addRow(QStringLiteral("semestr"), QDate(2026, 1, 1), nonStandard(1, QString()));
    struct Case
    {
        QString chosenCode;
        QStringList monthly;
    } const cases[] = {
        {QString(), {QStringLiteral("luty bez kodu"), QStringLiteral("marzec"), QStringLiteral("kwiecień z kodem")}},
        {QStringLiteral("LATO"),
         {QStringLiteral("luty bez kodu"), QStringLiteral("marzec"), QStringLiteral("kwiecień z kodem")}},
        {maturzysci, {QStringLiteral("maturzyści"), QStringLiteral("maturzyści małymi")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chosenCode.toStdString());
        const SpecialisationSchemes all = schemes.load(7, {hr.specialisation, hr.field, hr.mode, c.chosenCode});
        EXPECT_EQ(titles(all.nonStandard[0]), c.monthly);
        // Under MATURZYŚCI2025 no semester rows remain, because the only semester row has no code.
        EXPECT_EQ(titles(all.nonStandard[1]), c.chosenCode == maturzysci ? QStringList()
                                                                         : QStringList{QStringLiteral("semestr")});
    }
}

TEST_F(TuitionSchemesTest, StandardSchemesBelongToTheNamesAndTheCode)
{
    addRow(QStringLiteral("roczna"), QDate(2025, 10, 1), standard(hr.specialisation, 2, QString()));
    addRow(QStringLiteral("rata 6 druga"), QDate(2026, 2, 1), standard(hr.specialisation, 3, QString()));
    addRow(QStringLiteral("rata 6 pierwsza"), QDate(2025, 10, 1), standard(hr.specialisation, 3, QString()));
    addRow(QStringLiteral("promocja"), QDate(2025, 10, 1), standard(hr.specialisation, 2, QStringLiteral("LATO")));
    addRow(QStringLiteral("inna specjalność"), QDate(2025, 10, 1), standard(QStringLiteral("Audyt"), 2, QString()));
    addRow(QStringLiteral("niestandardowa"), QDate(2025, 10, 1), nonStandard(2, QString()));

    const SpecialisationSchemes plain = schemes.load(7, hr);
    // The promotional row with code LATO, the Audyt row and the id 7 row are all left out of the
    // plain standard kind 2 scheme.
    EXPECT_EQ(titles(plain.standard[2]), QStringList{QStringLiteral("roczna")});
    EXPECT_EQ(titles(plain.standard[3]), (QStringList{QStringLiteral("rata 6 pierwsza"), QStringLiteral("rata 6 druga")}));
    EXPECT_EQ(titles(plain.nonStandard[2]), QStringList{QStringLiteral("niestandardowa")});
    EXPECT_TRUE(plain.standard[0].isEmpty());

    StandardOwner promoted = hr;
    // Lower-case "lato" still finds the row stored with "LATO".
    promoted.code = QStringLiteral("lato");
    const StandardSchemes promotedSchemes = schemes.standard(promoted);
    EXPECT_EQ(titles(promotedSchemes[2]), QStringList{QStringLiteral("promocja")});
    // No kind 3 row carries the code, so that scheme is empty.
    EXPECT_TRUE(promotedSchemes[3].isEmpty());
}

TEST_F(TuitionSchemesTest, RowsReadWithTheirColumns)
{
    insert(QStringLiteral("raty"), {{QStringLiteral("idspecjalnosci"), 7},
                                    {QStringLiteral("czesne"), QVariant::fromValue(*Money::parse(u"1234.5678"))},
                                    {QStringLiteral("data"), QDate(2025, 10, 5)},
                                    {QStringLiteral("tytul"), QStringLiteral("Czesne")},
                                    {QStringLiteral("TytulFaktury"), QStringLiteral("Usługa edukacyjna")}});
    // Index 0 is the monthly kind, matching the default kind checked below.
    const Scheme monthly = schemes.nonStandard(7, QString())[0];
    ASSERT_EQ(monthly.size(), 1);
    const SchemeRow &row = monthly.first();
    EXPECT_GT(row.idraty, 0);
    EXPECT_EQ(row.czesne, *Money::parse(u"1234.5678"));
    EXPECT_EQ(row.data, QDate(2025, 10, 5));
    EXPECT_EQ(row.lcid, 1045); // NULL
    EXPECT_EQ(row.rodzaj, SchemeKind::Monthly); // NULL
    EXPECT_EQ(row.tytulFaktury, QStringLiteral("Usługa edukacyjna"));
}

} // namespace
