/*
 * Tests moving the due dates of a student's unpaid tuition charges to a chosen day of the same
 * month. It covers the date rule on its own, which charges move, the history entry, the balance
 * recomputation and the progress calls. It also checks that a failure moves nothing.
 */
#include "StudentChargesFixture.h"

#include "charging/PaymentDayChange.h"
#include "core/DatabaseError.h"

namespace {

TEST(PaymentDayChangeDate, TheDayOfTheSameMonthAtMostItsLast)
{
    // The chosen day is capped at the month's last day: 30 gives 28 February in 2023 and 29
    // February in the leap year 2024.
    const QList<std::tuple<QDate, int, QDate>> cases = {
        {QDate(2024, 2, 10), 28, QDate(2024, 2, 28)},
        {QDate(2024, 3, 31), 1, QDate(2024, 3, 1)},
        {QDate(2023, 2, 10), 30, QDate(2023, 2, 28)},
        {QDate(2024, 2, 10), 30, QDate(2024, 2, 29)},
    };
    for (const auto &[due, chosen, moved] : cases) {
        EXPECT_EQ(PaymentDayChange::movedDate(due, chosen), moved)
            << due.toString(Qt::ISODate).toStdString() << " day " << chosen;
    }
}

class PaymentDayChangeTest : public StudentChargesFixture
{
protected:
    int student = addStudent();
    PaymentDayChange change{*db, QStringLiteral("Anna Nowak")};
};

TEST_F(PaymentDayChangeTest, OnlyUnpaidTuitionMovesAndTheBalanceIsRecomputed)
{
    addCharge(student, QStringLiteral("Czesne - rata 1"), "100", "2024-01-05", true);
    addCharge(student, QStringLiteral("Czesne - rata 2"), "200", "2024-02-10");
    addCharge(student, QStringLiteral("czesne - rata 3"), "300", "2024-03-10");
    addCharge(student, QStringLiteral("Legitymacja"), "20", "2024-03-11");
    addCharge(addStudent(), QStringLiteral("Czesne"), "50", "2024-02-10");
    QList<std::pair<int, int>> progress;

    // Moves charges to day 28 of each one's due month.
    change.apply(student, 28, [&](int done, int total) { progress.append({done, total}); });

    // Only "Czesne - rata 2" moves: rata 1 is settled, the lowercase "czesne" title is not
    // matched, and "Legitymacja" is not tuition.
    EXPECT_EQ(charges(student), (QStringList{"Czesne - rata 1|100.00|2024-01-05|1|1|||",
                                             "Czesne - rata 2|200.00|2024-02-28|1|0|||",
                                             "czesne - rata 3|300.00|2024-03-10|1|0|||",
                                             "Legitymacja|20.00|2024-03-11|1|0|||"}));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from obciazenia where DataWymagalnosci = :d"),
                     {{QStringLiteral("d"), day("2024-02-10")}})
                  .toInt(),
              1)
        << "another student's charge stays";
    EXPECT_EQ(changes(student), QStringList{QStringLiteral("Zmiania terminu płatności")});
    // The recomputed balance is -(200 + 300 + 20) = -520.00; the settled 100 does not count.
    EXPECT_EQ(saldo(student), QStringLiteral("-520.00"));
    // All four of the student's charges count for progress, settled and non-tuition ones included,
    // with a call before the first and one after each.
    EXPECT_EQ(progress, (QList<std::pair<int, int>>{{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}}));
}

TEST_F(PaymentDayChangeTest, AFailureChangesNothing)
{
    addCharge(student, QStringLiteral("Czesne - rata 1"), "100", "2024-01-05");
    addCharge(student, QStringLiteral("Czesne - rata 2"), "200", "2024-02-10");
    // Refuses the update of the one charge that would move, so the whole change must roll back.
    db->executeNative(QStringLiteral("create trigger refuse before update on obciazenia "
                                     "when old.ZaCo = 'Czesne - rata 2' begin select raise(abort, 'odmowa'); end"));

    EXPECT_THROW(change.apply(student, 28, [](int, int) {}), DatabaseError);

    EXPECT_EQ(charges(student), (QStringList{"Czesne - rata 1|100.00|2024-01-05|1|0|||",
                                             "Czesne - rata 2|200.00|2024-02-10|1|0|||"}));
    EXPECT_EQ(changes(student), QStringList{});
}

} // namespace
