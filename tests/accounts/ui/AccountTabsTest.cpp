/*
 * Tests for the account page's lower tabs: tab order and showTab, interest-free periods, student
 * months and change history. The derived fixture adds helpers to read a grid column, insert months
 * and count rows. Its answerPeriod queues a one-shot callback that fills and accepts the page's
 * shared period dialog while that dialog is modal. The callback also records the prompt the dialog
 * showed at that moment.
 */
#include "AccountPageFixture.h"

#include "accounts/AccountHistory.h"
#include "accounts/ui/ChangeHistoryTab.h"
#include "accounts/ui/InterestFreeTab.h"
#include "accounts/ui/PeriodDialog.h"
#include "accounts/ui/StudentMonthsTab.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

class AccountTabsTest : public AccountPageTest
{
protected:
    // Collects one column's text across all rows in row order. Declaring it hides the base
    // column(name, id) in this class, so these tests read database columns with db->scalar or
    // count.
    QStringList column(const QTableWidget *grid, int index) const
    {
        QStringList texts;
        for (int row = 0; row < grid->rowCount(); ++row)
            texts << grid->item(row, index)->text();
        return texts;
    }
    void addMonth(int miesiac, int rok, bool closed)
    {
        // Inserts the month for the first student, binding closed as a bool for zamkniety.
        db->execute(QStringLiteral("insert into MiesiaceStudenci (ids, miesiac, rok, zamkniety) values (:s, :m, :r, :z)"),
                    {{QStringLiteral("s"), first}, {QStringLiteral("m"), miesiac}, {QStringLiteral("r"), rok},
                     {QStringLiteral("z"), closed}});
    }
    // Runs a query with no bindings and returns its scalar as a 64-bit count.
    qint64 count(const QString &sql) { return db->scalar(sql).toLongLong(); }
    // Answers the shared dialog "Okres" with the days once it is up.
    void answerPeriod(const QDate &od, const QDate &to)
    {
        // The page is the context object, so the callback is dropped if the page is gone; it reads
        // the prompt before setting the period and accepting.
        QTimer::singleShot(0, page.get(), [this, od, to] {
            promptWhileAsked = page->periodDialog()->prompt();
            page->periodDialog()->setPeriod(od, to);
            page->periodDialog()->accept();
        });
    }

    QString promptWhileAsked;
};

TEST_F(AccountTabsTest, TabsStandInTheirOrderAndShowTabOpensTheNamedOne)
{
    open({});
    QTabWidget *tabs = page->tabs();
    QStringList titles;
    for (int index = 0; index < tabs->count(); ++index)
        titles << tabs->tabText(index);
    EXPECT_EQ(titles, QStringList({"Wpłaty", "Zaległości", "Obciążenia", "Stypendia", "Odsetki", "Historia zmian",
                                   "Windykacja", "Miesiące", "Decyzje", "Faktury Pro-forma"}));
    // Listed out of tab order so that each showTab call has to move the current tab.
    const std::pair<AccountPage::Tab, QString> named[] = {
        {AccountPage::FakturyProForma, "Faktury Pro-forma"}, {AccountPage::Decyzje, "Decyzje"},
        {AccountPage::Odsetki, "Odsetki"}, {AccountPage::Historia, "Historia zmian"},
        {AccountPage::Miesiace, "Miesiące"}, {AccountPage::Windykacja, "Windykacja"}, {AccountPage::Wplaty, "Wpłaty"}};
    for (const auto &[tab, title] : named) {
        page->showTab(tab);
        EXPECT_EQ(tabs->tabText(tabs->currentIndex()), title);
    }
}

TEST_F(AccountTabsTest, InterestFreePeriodsAreAddedChangedAndDeletedWithoutAsking)
{
    open({QStringLiteral("Modyfikacja")});
    page->showTab(AccountPage::Odsetki);
    InterestFreeTab *tab = page->interestFreeTab();
    EXPECT_EQ(tab->grid()->rowCount(), 0);
    EXPECT_FALSE(tab->changeButton()->isEnabled());

    answerPeriod(QDate(2026, 2, 1), QDate(2026, 2, 28));
    tab->addButton()->click();
    EXPECT_EQ(promptWhileAsked, QStringLiteral("Za jaki okres nie chcesz naliczać odsetek?"));
    // After the add, the shared dialog holds the printing prompt again.
    EXPECT_EQ(page->periodDialog()->prompt(), QStringLiteral("Za jaki okres chcesz wydrukować obciążenia?"));
    ASSERT_EQ(tab->grid()->rowCount(), 1);
    EXPECT_EQ(tab->grid()->item(0, 0)->text(), QStringLiteral("1 lutego 2026"));

    tab->grid()->selectRow(0);
    ASSERT_TRUE(tab->changeButton()->isEnabled());
    answerPeriod(QDate(2026, 3, 1), QDate(2026, 3, 31));
    tab->changeButton()->click();
    EXPECT_EQ(page->periodDialog()->prompt(), QStringLiteral("Za jaki okres chcesz wydrukować obciążenia?"));
    // Change rewrites the selected period: the end column shows the new end, and the row is stored
    // with its new start.
    EXPECT_EQ(column(tab->grid(), 1), QStringList({"31 marca 2026"}));
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from nieodsetki where id = :s and od = :od"),
                         {{QStringLiteral("s"), first}, {QStringLiteral("od"), QDate(2026, 3, 1)}})
                  .toInt(),
              1);

    MessageBoxCatcher boxes;
    tab->grid()->selectRow(0);
    tab->removeButton()->click();
    // Deletion asks nothing, since the catcher records no box.
    EXPECT_TRUE(boxes.boxes.isEmpty());
    EXPECT_EQ(tab->grid()->rowCount(), 0);
    EXPECT_EQ(count("select count(*) from nieodsetki"), 0);
}

TEST_F(AccountTabsTest, WithoutModificationInterestFreePeriodsCannotBeChangedNorDeleted)
{
    // do is bracketed because it is an SQL keyword.
    db->execute(QStringLiteral("insert into nieodsetki (id, od, [do]) values (:s, '2026-01-01', '2026-01-31')"),
                {{QStringLiteral("s"), first}});
    open({});
    page->showTab(AccountPage::Odsetki);
    InterestFreeTab *tab = page->interestFreeTab();
    ASSERT_EQ(tab->grid()->rowCount(), 1);
    tab->grid()->selectRow(0);
    EXPECT_FALSE(tab->changeButton()->isEnabled());
    EXPECT_FALSE(tab->removeButton()->isEnabled());
}

TEST_F(AccountTabsTest, AFailedDeletionIsShownAndTheListStays)
{
    db->execute(QStringLiteral("insert into nieodsetki (id, od, [do]) values (:s, '2026-01-01', '2026-01-31')"),
                {{QStringLiteral("s"), first}});
    open({QStringLiteral("Modyfikacja")});
    page->showTab(AccountPage::Odsetki);
    InterestFreeTab *tab = page->interestFreeTab();
    tab->grid()->selectRow(0);
    // Dropping nieodsetki after the selection makes the delete fail; an error box appears and the
    // grid keeps its row.
    db->executeNative(QStringLiteral("drop table nieodsetki"));
    MessageBoxCatcher boxes;
    tab->removeButton()->click();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.first().caption, QStringLiteral("Błąd"));
    EXPECT_EQ(tab->grid()->rowCount(), 1);
}

TEST_F(AccountTabsTest, MonthCommandsFollowTheSelectionAndRewriteTheList)
{
    addMonth(9, 2025, true);
    open({QStringLiteral("Modyfikacja")}); // the refresh adds October 2025, open
    page->showTab(AccountPage::Miesiace);
    StudentMonthsTab *tab = page->monthsTab();
    // Months are listed newest first, and column 2 shows TAK for closed and NIE for open.
    ASSERT_EQ(column(tab->grid(), 0), QStringList({"Październik", "Wrzesień"}));
    EXPECT_EQ(column(tab->grid(), 2), QStringList({"NIE", "TAK"}));
    // With no row selected, close is off, while close-all is on because an open month exists.
    EXPECT_FALSE(tab->closeButton()->isEnabled());
    EXPECT_TRUE(tab->closeAllButton()->isEnabled());

    tab->grid()->selectRow(1);
    // For the closed September row, close is off and open is on.
    EXPECT_FALSE(tab->closeButton()->isEnabled());
    ASSERT_TRUE(tab->openButton()->isEnabled());
    tab->openButton()->click();
    EXPECT_EQ(column(tab->grid(), 2), QStringList({"NIE", "NIE"}));
    EXPECT_TRUE(tab->closeButton()->isEnabled()); // the month stays selected, now open

    tab->closeAllButton()->click();
    EXPECT_EQ(column(tab->grid(), 2), QStringList({"TAK", "TAK"}));
    EXPECT_FALSE(tab->closeAllButton()->isEnabled());
    // Close-all writes one entry per month it closes, two here since September was reopened first,
    // plus the single entry for the reopen.
    EXPECT_EQ(count("select count(*) from historiaorvenda where co = 'Zamknięcie miesiąca'"), 2);
    EXPECT_EQ(count("select count(*) from historiaorvenda where co = 'Otworzenie miesiąca'"), 1);
}

TEST_F(AccountTabsTest, WithoutModificationNoMonthCommandIsOffered)
{
    addMonth(9, 2025, true);
    open({});
    page->showTab(AccountPage::Miesiace);
    StudentMonthsTab *tab = page->monthsTab();
    // Both rows are checked, so neither an open nor a closed month offers any command.
    for (int row : {0, 1}) {
        tab->grid()->selectRow(row);
        EXPECT_FALSE(tab->closeButton()->isEnabled());
        EXPECT_FALSE(tab->openButton()->isEnabled());
        EXPECT_FALSE(tab->closeAllButton()->isEnabled());
    }
}

TEST_F(AccountTabsTest, AMonthWhoseHistoryCannotBeWrittenStaysOpenAndTheErrorIsShown)
{
    open({QStringLiteral("Modyfikacja")});
    page->showTab(AccountPage::Miesiace);
    StudentMonthsTab *tab = page->monthsTab();
    tab->grid()->selectRow(0);
    // Dropping historiaorvenda makes the history write fail, and the month must stay open.
    db->executeNative(QStringLiteral("drop table historiaorvenda"));
    MessageBoxCatcher boxes;
    tab->closeButton()->click();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.first().caption, QStringLiteral("Błąd"));
    EXPECT_EQ(column(tab->grid(), 2), QStringList({"NIE"}));
}

TEST_F(AccountTabsTest, ChangeHistoryIsReadWhenItsTabComesToFrontAndAfterEachEntry)
{
    open({QStringLiteral("Modyfikacja")});
    page->showTab(AccountPage::Miesiace);
    // Closing all before the history tab is shown leaves exactly one entry, for the single open
    // month.
    page->monthsTab()->closeAllButton()->click();

    page->showTab(AccountPage::Historia);
    ChangeHistoryTab *tab = page->changeHistoryTab();
    QStringList headers;
    for (int index = 0; index < tab->grid()->columnCount(); ++index)
        headers << tab->grid()->horizontalHeaderItem(index)->text();
    EXPECT_EQ(headers, QStringList({"Kto", "Data", "Modyfikacja"}));
    ASSERT_EQ(tab->grid()->rowCount(), 1);
    EXPECT_EQ(tab->grid()->item(0, 0)->text(), QStringLiteral("Anna"));
    EXPECT_EQ(tab->grid()->item(0, 2)->text(), QStringLiteral("Zamknięcie miesiąca"));
    // Details stays off until a row is selected.
    EXPECT_FALSE(tab->detailsButton()->isEnabled());

    // A new entry refreshes the visible tab at once, and both entries show the same date text.
    page->history().Historia(first, QStringLiteral("Dodanie wpłaty"));
    EXPECT_EQ(column(tab->grid(), 2), QStringList({"Zamknięcie miesiąca", "Dodanie wpłaty"}));
    EXPECT_EQ(column(tab->grid(), 1).first(), column(tab->grid(), 1).last());
}

TEST_F(AccountTabsTest, ChangeHistoryShowsOnlyTheCurrentStudentsEntriesByDate)
{
    // Two entries for the first student in reverse date order and one for the second; the grid
    // must show only the current student's entries, oldest first.
    db->execute(QStringLiteral("insert into historiaorvenda (ids, data, co, powod, kto) values "
                               "(:s, '2026-02-10', 'Usunięcie wpłaty', '', 'Ewa'), "
                               "(:s, '2025-12-01', 'Dodanie wpłaty', '', 'Anna'), "
                               "(:o, '2026-01-01', 'Dodanie wpłaty', '', 'Ewa')"),
                {{QStringLiteral("s"), first}, {QStringLiteral("o"), second}});
    open({});
    page->showTab(AccountPage::Historia);
    EXPECT_EQ(column(page->changeHistoryTab()->grid(), 2), QStringList({"Dodanie wpłaty", "Usunięcie wpłaty"}));
    page->nextButton()->click();
    EXPECT_EQ(column(page->changeHistoryTab()->grid(), 0), QStringList({"Ewa"}));
}

} // namespace
