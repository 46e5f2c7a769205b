/*
 * Checks that StudentTuition adds, changes and removes one student's tuition rows. It also checks
 * that another student's rows and a SemesterTuition row never appear in that student's list.
 */
#include "StudentChargesFixture.h"

#include "charging/SemesterTuition.h"
#include "charging/StudentTuition.h"

namespace {

class StudentTuitionTest : public StudentChargesFixture
{
protected:
    // Fails if any returned row belongs to another student. Each line has the form "semester|three
    // amounts".
    QStringList lines(int student)
    {
        QStringList result;
        for (const StudentTuition::Row &row : tuition.rows(student)) {
            EXPECT_EQ(row.idspec, student);
            result.append(QStringList{row.semestr, row.czesneM.toPlainString(), row.czesneS.toPlainString(),
                                      row.czesneR.toPlainString()}
                              .join(u'|'));
        }
        return result;
    }

    StudentTuition tuition{*db};
};

TEST_F(StudentTuitionTest, AddsChangesAndRemovesRowsOfOneStudent)
{
    const int first = tuition.add({0, 7, "I", amount("1000"), amount("5999.99"), amount("0")});
    const int second = tuition.add({0, 7, "II", amount("1100"), amount("6600"), amount("13200")});
    tuition.add({0, 8, "I", amount("1"), amount("2"), amount("3")});
    // This row is written through SemesterTuition with the same id 7, and the expected list shows
    // it is not among student 7's rows.
    SemesterTuition(*db).add({0, 7, "VI", amount("9"), amount("9"), amount("9")});
    EXPECT_EQ(lines(7), (QStringList{"I|1000.00|5999.99|0.00", "II|1100.00|6600.00|13200.00"}));

    // change rewrites the first row in place, and remove drops the second, so one row is left.
    tuition.change({first, 7, "III", amount("1200.50"), amount("7203"), amount("14406")});
    tuition.remove(second);
    EXPECT_EQ(lines(7), QStringList{"III|1200.50|7203.00|14406.00"});
    EXPECT_EQ(lines(8), QStringList{"I|1.00|2.00|3.00"});
}

} // namespace
