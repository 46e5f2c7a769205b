/*
 * Checks SemesterTuition, which stores three amounts (czesneM, czesneS, czesneR) per semester of a
 * specialisation. add returns the new row's id, change and remove take that id, and rows(idspec)
 * returns only that specialisation's rows.
 */
#include "ChargingFixture.h"

#include "charging/SemesterTuition.h"

namespace {

class SemesterTuitionTest : public ChargingFixture
{
protected:
    SemesterTuitionTest()
        : tuition(*db)
    {
    }

    // Renders each row as "semestr|M|S|R" with four decimal places, and fails if a row of another
    // specialisation comes back.
    QStringList lines(int idspec)
    {
        QStringList result;
        for (const SemesterTuition::Row &row : tuition.rows(idspec)) {
            EXPECT_EQ(row.idspec, idspec);
            result.append(QStringList{row.semestr, row.czesneM.toPlainString(4), row.czesneS.toPlainString(4),
                                      row.czesneR.toPlainString(4)}
                              .join(u'|'));
        }
        return result;
    }

    static Money amount(const char *text) { return *Money::parse(QString::fromLatin1(text)); }

    SemesterTuition tuition;
};

TEST_F(SemesterTuitionTest, AddsChangesAndRemovesRowsOfOneSpecialisation)
{
    // The id passed to add is 0, and the returned id is the one change and remove use.
    const int first = tuition.add({0, 7, "I", amount("1000"), amount("5999.99"), amount("11999.9999")});
    const int second = tuition.add({0, 7, "II", amount("1100"), amount("6600"), amount("13200")});
    tuition.add({0, 8, "I", amount("1"), amount("2"), amount("3")});
    EXPECT_EQ(lines(7), (QStringList{"I|1000.0000|5999.9900|11999.9999", "II|1100.0000|6600.0000|13200.0000"}));

    // Rewrites row "I" of specialisation 7 in place through its id, including its semester label.
    tuition.change({first, 7, "III", amount("1200.50"), amount("7203"), amount("14406")});
    tuition.remove(second);
    EXPECT_EQ(lines(7), QStringList{"III|1200.5000|7203.0000|14406.0000"});
    EXPECT_EQ(lines(8), QStringList{"I|1.0000|2.0000|3.0000"});
}

} // namespace
