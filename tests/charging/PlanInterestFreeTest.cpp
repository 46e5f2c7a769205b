/*
 * Tests granting interest-free periods to a plan's students. Every student of the plan gets one
 * new row whatever the status, and earlier periods stay. Progress is reported per student, and a
 * failure part way leaves no new period at all.
 */
#include "ChargingFixture.h"

#include "charging/PlanInterestFree.h"
#include "core/DatabaseError.h"
#include "core/SqlQuery.h"

#include <utility>

namespace {

class PlanInterestFreeTest : public ChargingFixture
{
protected:
    PlanInterestFreeTest()
        : periods(*db)
    {
    }

    // Adds a student with only a plan and a status and returns the new id.
    int addStudent(int plan, int status)
    {
        return int(insert(QStringLiteral("studenci"), {{QStringLiteral("Plan"), plan}, {QStringLiteral("status"), status}}));
    }

    // "student|od|do" of every period, in the order they were added.
    QStringList periodLines()
    {
        SqlQuery query = db->prepare(QStringLiteral("select id, od, [do] from nieodsetki order by ido"));
        query.execute();
        QStringList lines;
        while (query.next())
            lines.append(QStringLiteral("%1|%2|%3").arg(query.text(0), query.date(1).toString(Qt::ISODate),
                                                        query.date(2).toString(Qt::ISODate)));
        return lines;
    }

    PlanInterestFree periods;
};

TEST_F(PlanInterestFreeTest, GivesEveryStudentOfThePlanAPeriodWhateverTheStatus)
{
    const int active = addStudent(3, 0);
    const int graduated = addStudent(3, 2);
    addStudent(4, 0);
    const int removed = addStudent(3, 5);
    // An older period of the active student, which granting must keep rather than replace.
    insert(QStringLiteral("nieodsetki"), {{QStringLiteral("id"), active},
                                          {QStringLiteral("od"), QDate(2024, 1, 1)},
                                          {QStringLiteral("do"), QDate(2024, 1, 31)}});
    QList<std::pair<int, int>> progress;

    // Progress numbering starts at 1 here, with one call after each student and none at 0.
    const int count = periods.grant(3, QDate(2025, 12, 20), QDate(2026, 1, 6),
                                    [&progress](int position, int all) { progress.append({position, all}); });

    EXPECT_EQ(count, 3);
    // Students of plan 4 are neither counted nor given a period.
    EXPECT_EQ(progress, (QList<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    const QString period = QStringLiteral("|2025-12-20|2026-01-06");
    EXPECT_EQ(periodLines(), (QStringList{QStringLiteral("%1|2024-01-01|2024-01-31").arg(active),
                                          QString::number(active) + period, QString::number(graduated) + period,
                                          QString::number(removed) + period}));
}

TEST_F(PlanInterestFreeTest, FailingHalfWayGivesNobodyAPeriod)
{
    for (int i = 0; i < 4; ++i)
        addStudent(3, 0);
    // Lets two periods in and aborts the third of four.
    db->executeNative(QStringLiteral("create trigger thirdPeriodFails before insert on nieodsetki "
                                     "when (select count(*) from nieodsetki) = 2 "
                                     "begin select raise(abort, 'disk full'); end"));
    int reported = 0;

    EXPECT_THROW(periods.grant(3, QDate(2025, 12, 20), QDate(2026, 1, 6), [&reported](int, int) { ++reported; }),
                 DatabaseError);

    // Two calls arrived before the third insert failed, yet both of those periods are rolled back.
    EXPECT_EQ(reported, 2);
    EXPECT_TRUE(periodLines().isEmpty());
}

} // namespace
