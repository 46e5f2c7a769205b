/*
 * Tests the two account logs and the month locks that write to one of them. Event entries go to
 * the historia table, never throw and are cut to 250 characters. Change entries go to
 * historiaorvenda with the date only, raise DatabaseError on failure and are reported to a
 * listener once written. StudentMonths opens and closes MiesiaceStudenci rows per student and
 * writes a change entry for each month it switches; dropping the change table midway shows that a
 * switch and its entry succeed or fail together.
 */
#include "AccountFixture.h"

#include "accounts/AccountHistory.h"
#include "accounts/StudentMonths.h"
#include "core/DatabaseError.h"
#include "core/SqlQuery.h"

namespace {

class AccountHistoryTest : public AccountFixture
{
protected:
    // Built after the fixture's constructor has opened m_db. The name given here is stored as the
    // author of every entry.
    AccountHistory m_history{*m_db, QStringLiteral("Anna Kowalska")};
};

TEST_F(AccountHistoryTest, EventTextIsCutAt250Characters)
{
    const QString longText = QString(300, QLatin1Char('x'));
    // 300 characters go in and 250 are stored: the text is cut, and the insert does not fail.
    m_history.DodajHis(longText, 7);
    SqlQuery query = m_db->prepare(QStringLiteral("select zdarzenie, idstudenta, kto, data from historia"));
    query.execute();
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.text(0), QString(250, QLatin1Char('x')));
    EXPECT_EQ(query.toInt(1), 7);
    EXPECT_EQ(query.text(2), QStringLiteral("Anna Kowalska"));
    EXPECT_TRUE(query.dateTime(3).isValid());
}

TEST_F(AccountHistoryTest, EventHistorySwallowsErrorsAndChangeHistoryRaisesThem)
{
    m_db->executeNative(QStringLiteral("drop table historia"));
    m_db->executeNative(QStringLiteral("drop table historiaorvenda"));
    EXPECT_NO_THROW(m_history.DodajHis(QStringLiteral("Usuwanie obciążeń"), 1));
    EXPECT_THROW(m_history.Historia(1, QStringLiteral("Usunięcie wpłaty")), DatabaseError);
}

TEST_F(AccountHistoryTest, ChangeHistoryKeepsTheDateOnly)
{
    m_history.Historia(3, QStringLiteral("Dodanie wpłaty"));
    m_history.Historia(3, QStringLiteral("Usunięcie wpłaty"));
    m_history.Historia(4, QStringLiteral("Dodanie wpłaty"));
    // Only student 3's two entries come back, oldest first, both dated today.
    const QList<AccountHistory::Change> changes = m_history.changes(3);
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes.at(0).data, QDate::currentDate());
    EXPECT_EQ(changes.at(0).data, changes.at(1).data);
    EXPECT_EQ(changes.at(0).co, QStringLiteral("Dodanie wpłaty"));
    EXPECT_EQ(changes.at(1).kto, QStringLiteral("Anna Kowalska"));
    SqlQuery stored = m_db->prepare(QStringLiteral("select data from historiaorvenda"));
    stored.execute();
    while (stored.next())
        EXPECT_EQ(stored.dateTime(0).time(), QTime(0, 0));
}

TEST_F(AccountHistoryTest, OnlyAWrittenChangeEntryIsReportedToTheListener)
{
    QList<int> reported;
    // The listener fires only for the successful change entry. The event entry and the failed
    // change entry for student 4 report nothing.
    m_history.setChangeListener([&reported](int studentId) { reported.append(studentId); });
    m_history.Historia(3, QStringLiteral("Dodanie wpłaty"));
    m_history.DodajHis(QStringLiteral("Usuwanie obciążeń"), 3);
    m_db->executeNative(QStringLiteral("drop table historiaorvenda"));
    EXPECT_THROW(m_history.Historia(4, QStringLiteral("Usunięcie wpłaty")), DatabaseError);
    EXPECT_EQ(reported, QList<int>({3}));
}

class StudentMonthsTest : public AccountHistoryTest
{
protected:
    // Inserts one month of 2024 for a student and returns its row id, which openMonth and
    // closeMonth take.
    int addMonth(int student, int miesiac, bool closed)
    {
        return int(m_db->insertReturningId(
            QStringLiteral("insert into MiesiaceStudenci (ids, miesiac, rok, zamkniety) values (:ids, :m, 2024, :z)"),
            {{QStringLiteral("ids"), student}, {QStringLiteral("m"), miesiac}, {QStringLiteral("z"), closed}}));
    }
    qint64 entries(const QString &co)
    {
        return m_db->scalar(QStringLiteral("select count(*) from historiaorvenda where co = :co"),
                            {{QStringLiteral("co"), co}})
            .toLongLong();
    }
    // Is given the base fixture's history, so month switches write change entries under the same
    // author name.
    StudentMonths m_months{*m_db, m_history};
};

TEST_F(StudentMonthsTest, ClosingAllMonthsWritesOneEntryPerMonth)
{
    addMonth(5, 1, false);
    addMonth(5, 2, false);
    addMonth(5, 3, false);
    addMonth(6, 3, false);
    // The three open months of student 5 are closed and counted, while student 6's month 3 stays
    // open.
    EXPECT_EQ(m_months.closeAll(5), 3);
    EXPECT_EQ(entries(QStringLiteral("Zamknięcie miesiąca")), 3);
    for (const StudentMonths::Month &month : m_months.months(5))
        EXPECT_TRUE(month.zamkniety);
    EXPECT_FALSE(m_months.months(6).at(0).zamkniety);
}

TEST_F(StudentMonthsTest, NewestMonthComesFirst)
{
    addMonth(5, 2, false);
    addMonth(5, 11, false);
    addMonth(5, 7, false);
    QList<int> order;
    for (const StudentMonths::Month &month : m_months.months(5))
        order << month.miesiac;
    // All rows are in 2024, so the order comes from the month number alone, descending.
    EXPECT_EQ(order, QList<int>({11, 7, 2}));
}

TEST_F(StudentMonthsTest, ClosingAllLeavesClosedMonthsWithoutNewEntries)
{
    addMonth(5, 1, true);
    addMonth(5, 2, false);
    // The month that was already closed is neither counted nor given a second entry.
    EXPECT_EQ(m_months.closeAll(5), 1);
    EXPECT_EQ(entries(QStringLiteral("Zamknięcie miesiąca")), 1);
}

TEST_F(StudentMonthsTest, OpenAndCloseOneMonth)
{
    const int month = addMonth(5, 4, true);
    m_months.openMonth(5, month);
    EXPECT_FALSE(m_months.months(5).at(0).zamkniety);
    EXPECT_EQ(entries(QStringLiteral("Otworzenie miesiąca")), 1);
    m_months.closeMonth(5, month);
    EXPECT_TRUE(m_months.months(5).at(0).zamkniety);
    EXPECT_EQ(entries(QStringLiteral("Zamknięcie miesiąca")), 1);
}

TEST_F(StudentMonthsTest, AFailedHistoryEntryLeavesTheMonthAsItWas)
{
    const int month = addMonth(5, 4, false);
    m_db->executeNative(QStringLiteral("drop table historiaorvenda"));
    // The failed history insert leaves the month open, so the switch does not outlive its missing
    // entry.
    EXPECT_THROW(m_months.closeMonth(5, month), DatabaseError);
    EXPECT_FALSE(m_months.months(5).at(0).zamkniety);
}

TEST_F(StudentMonthsTest, ClosingAllClosesNoneWhenAHistoryEntryFails)
{
    addMonth(5, 1, false);
    addMonth(5, 2, false);
    // The first month is closed and recorded; the second one's entry fails.
    m_history.setChangeListener([this](int) { m_db->executeNative(QStringLiteral("drop table historiaorvenda")); });
    // The throw undoes the first month's closing too, so the whole call acts as one unit.
    EXPECT_THROW(m_months.closeAll(5), DatabaseError);
    for (const StudentMonths::Month &month : m_months.months(5))
        EXPECT_FALSE(month.zamkniety);
}

TEST(StudentMonthsCommands, EnabledWithModificationAndAMatchingSelection)
{
    struct Row
    {
        bool mayModify;
        std::optional<bool> selectedClosed;
        bool close;
        bool open;
    };
    // Close needs permission and a selected open month; open needs permission and a selected
    // closed month. With no selection (nullopt), neither command is offered.
    const Row rows[] = {
        {true, false, true, false},         {true, true, false, true},
        {true, std::nullopt, false, false}, {false, false, false, false},
        {false, true, false, false},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(StudentMonths::canClose(row.mayModify, row.selectedClosed), row.close);
        EXPECT_EQ(StudentMonths::canOpen(row.mayModify, row.selectedClosed), row.open);
    }
}

TEST(StudentMonthsCommands, CloseAllNeedsModificationAndAnOpenMonth)
{
    // A list with only closed months, or no months at all, offers no close-all even with
    // permission.
    const QList<StudentMonths::Month> closedOnly{{1, 1, 2024, true}, {2, 2, 2024, true}};
    const QList<StudentMonths::Month> oneOpen{{1, 1, 2024, true}, {2, 2, 2024, false}};
    EXPECT_TRUE(StudentMonths::canCloseAll(true, oneOpen));
    EXPECT_FALSE(StudentMonths::canCloseAll(false, oneOpen));
    EXPECT_FALSE(StudentMonths::canCloseAll(true, closedOnly));
    EXPECT_FALSE(StudentMonths::canCloseAll(true, {}));
}

} // namespace
