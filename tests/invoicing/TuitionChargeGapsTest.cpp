/*
 * Checks that TuitionChargeGaps lists, for each student, the monthly tuition charges missing from
 * the 36 months that start at that student's earliest charge, and checks how each gap prints. The
 * fixture helper charge inserts one charge of 500 with a title and a due date; the test builds
 * four students and compares the resulting gap lines.
 */
#include "DocumentNumberingFixture.h"

#include "invoicing/TuitionChargeGaps.h"

namespace {

class TuitionChargeGapsTest : public DocumentNumberingFixture
{
protected:
    void charge(int student, const QString &title, const QDate &due)
    {
        db->execute(QStringLiteral("insert into obciazenia (IDStudenta, Kwota, ZaCo, DataWymagalnosci) values (:s, 500, :t, :d)"),
                    {{QStringLiteral("s"), student}, {QStringLiteral("t"), title}, {QStringLiteral("d"), due}});
    }
};

TEST_F(TuitionChargeGapsTest, ListsEachMissingMonthOfThreeYearsFromTheEarliestCharge)
{
    const int complete = addStudent(QStringLiteral("A1"));
    const int gapped = addStudent(QStringLiteral("A2"));
    const int inactive = addStudent(QStringLiteral("A3"), 1);
    addStudent(QStringLiteral("A4")); // no charges at all
    charge(gapped, QStringLiteral("Wpisowe"), QDate(2024, 10, 20));
    // Offsets 0 to 35 give October 2024 to September 2027. Offset 5 is March 2025 and offset 35 is
    // September 2027, the two months left out for the gapped student.
    for (int offset = 0; offset < 36; ++offset) {
        const QDate month = QDate(2024, 10, 10).addMonths(offset);
        const QString title = QStringLiteral("Czesne - rata z %1 %2").arg(month.month()).arg(month.year());
        // The complete student's titles are upper-cased and carry a suffix, yet no gap is
        // expected, so the match must tolerate both.
        charge(complete, title.toUpper() + QStringLiteral(" (korekta)"), month);
        if (month != QDate(2025, 3, 10) && month != QDate(2027, 9, 10))
            charge(gapped, title, month);
    }
    // This student has a single charge, yet no gap is expected for it, just as for the student
    // with no charges.
    charge(inactive, QStringLiteral("Wpisowe"), QDate(2024, 10, 20));

    const QList<TuitionChargeGaps::Gap> gaps = TuitionChargeGaps(*db).find();
    QStringList lines;
    for (const TuitionChargeGaps::Gap &gap : gaps)
        lines.append(gap.listLine());
    EXPECT_EQ(lines, (QStringList{"A2 Czesne - rata z 3 2025", "A2 Czesne - rata z 9 2027"}));
    ASSERT_FALSE(gaps.isEmpty());
    // reportLine puts the student's full name from the fixture before the list line.
    EXPECT_EQ(gaps.first().reportLine(), QStringLiteral("Anna Nowak A2 Czesne - rata z 3 2025"));
}

} // namespace
