/*
 * Checks how SchemeRows writes are seen through TuitionSchemes reads. addStandard stores a series
 * under a StandardOwner, addNonStandard stores one under a specialisation id, and change and
 * remove act on one row by its idraty. Schemes read back are indexed by kind number, for example
 * [3] for SixInstalments and [1] for Semester. A series is written as a whole, so a row refused
 * midway leaves none of it.
 */
#include "ChargingFixture.h"

#include "charging/SchemeRowTitles.h"
#include "charging/SchemeRows.h"
#include "core/DatabaseError.h"

namespace {

// Its code LATO is stored in every row of its series, as checked below.
const StandardOwner hrPromoted{QStringLiteral("HR"), QStringLiteral("Zarządzanie"), QStringLiteral("Niestacjonarny"),
                               QStringLiteral("LATO")};

class SchemeRowsTest : public ChargingFixture
{
protected:
    // Three rows dated 2025-10-31, 2025-11-30 and 2025-12-31, with titles tidied for the given
    // family.
    QList<SeriesTitles::SeriesRow> threeMonths(SchemeFamily family)
    {
        return SchemeRowTitles::series(family, QStringLiteral("Czesne - rata z $m $r"), QDate(2025, 10, 31), 3);
    }

    SchemeRows rows{*db};
    TuitionSchemes schemes{*db};
};

TEST_F(SchemeRowsTest, ASeriesGoesToItsOwnersScheme)
{
    const Money amount = *Money::parse(u"850.25");
    rows.addStandard(hrPromoted, SchemeKind::SixInstalments, amount, 1033, threeMonths(SchemeFamily::Standard));
    rows.addNonStandard(7, SchemeKind::Semester, amount, 1045, threeMonths(SchemeFamily::NonStandard));

    // [3] selects the owner's SixInstalments scheme.
    const Scheme standard = schemes.standard(hrPromoted)[3];
    ASSERT_EQ(standard.size(), 3);
    EXPECT_EQ(standard.at(1).tytul, QStringLiteral("Czesne rata z 11 2025"));
    EXPECT_EQ(standard.at(1).data, QDate(2025, 11, 30));
    for (const SchemeRow &row : standard) {
        EXPECT_EQ(row.idspecjalnosci, 0);
        EXPECT_EQ(row.czesne, amount);
        EXPECT_EQ(row.lcid, 1033);
        EXPECT_EQ(row.kod, QStringLiteral("LATO"));
        EXPECT_EQ(row.nazwaTryb, QStringLiteral("Niestacjonarny"));
    }
    // Semester rows of specialisation 7 with no code are at [1], and their title keeps the hyphen.
    const Scheme nonStandard = schemes.nonStandard(7, QString())[1];
    ASSERT_EQ(nonStandard.size(), 3);
    EXPECT_EQ(nonStandard.at(0).tytul, QStringLiteral("Czesne - rata z 10 2025"));
    // Dates are stored without a time, so that they compare equal to a day.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from raty where data= :d"),
                     {{QStringLiteral("d"), QDate(2025, 12, 31)}}).toInt(), 2);
    // Non-standard rows keep the id, an empty specialisation name and an empty code, and store
    // Semester as rodzaj 1.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from raty where idspecjalnosci=7 and NazwaSpec='' "
                                    "and kod='' and rodzaj=1")).toInt(), 3);
}

TEST_F(SchemeRowsTest, ASeriesThatFailsHalfWayLeavesNothing)
{
    // The trigger aborts the third insert, whose title ends in "12 2025", after two rows were
    // already accepted.
    db->executeNative(QStringLiteral("create trigger refuse_december before insert on raty "
                                     "when new.tytul like '%12 2025' begin select raise(abort, 'refused'); end"));
    EXPECT_THROW(rows.addStandard(hrPromoted, SchemeKind::Monthly, Money::fromWhole(100), 1045,
                                  threeMonths(SchemeFamily::Standard)),
                 DatabaseError);
    // Zero rows shows that the two earlier rows were undone with the failed one.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from raty")).toInt(), 0);
}

TEST_F(SchemeRowsTest, ARowIsChangedOrRemoved)
{
    rows.addNonStandard(7, SchemeKind::Yearly, Money::fromWhole(100), 1045,
                        {SchemeRowTitles::single(SchemeFamily::NonStandard, QDate(2025, 10, 1), QStringLiteral("Rok"))});
    rows.addNonStandard(7, SchemeKind::Yearly, Money::fromWhole(200), 1045,
                        {SchemeRowTitles::single(SchemeFamily::NonStandard, QDate(2026, 10, 1), QStringLiteral("Rok 2"))});
    // Yearly rows are at [2], here in date order, so at(0) is the 2025 row.
    const Scheme added = schemes.nonStandard(7, QString())[2];
    ASSERT_EQ(added.size(), 2);

    // change replaces amount, date, title and lcid of one row found by idraty, and remove deletes
    // the other, leaving one row.
    rows.change(added.at(0).idraty, *Money::parse(u"99.99"), QDate(2027, 1, 15), QStringLiteral("Rok 3"), 1031);
    rows.remove(added.at(1).idraty);

    const Scheme changed = schemes.nonStandard(7, QString())[2];
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).czesne, *Money::parse(u"99.99"));
    EXPECT_EQ(changed.at(0).data, QDate(2027, 1, 15));
    EXPECT_EQ(changed.at(0).tytul, QStringLiteral("Rok 3"));
    EXPECT_EQ(changed.at(0).lcid, 1031);
}

} // namespace
