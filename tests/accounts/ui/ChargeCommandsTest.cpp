/*
 * Drives the charge tabs of the account page through their buttons and checks what each command
 * leaves in the obciazenia table, in the historiaorvenda change log, in the rebuilt list and in
 * the balanceChanged signal. The fixture opens the page, hands both charge tabs a ScriptedUser
 * whose answer field decides each reply and whose questions and warnings record what was shown,
 * and adds queries that read back a student's charge titles and change texts in insertion order.
 * Removal, copy and paste, the enabling rules and a refused delete are covered. The split dialog
 * is then checked on its own, both by typing into it and through its static ask.
 */
#include "AccountPageFixture.h"

#include "accounts/ui/ChargesTab.h"
#include "accounts/ui/SplitChargeDialog.h"
#include "charging/ui/ScriptedUser.h"
#include "core/SqlQuery.h"
#include "ui/MarkupListWidget.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// The charge tabs' commands on the page, answered by a scripted user.
class ChargeCommandsTest : public AccountPageTest
{
protected:
    // Opens the page with the given permissions and shows it. It wires both charge tabs, not only
    // the one shown, to the scripted user under one user name, so a command on either tab asks the
    // same user. Modyfikacja is granted unless the caller passes another list, as the enabling
    // test does with an empty one.
    void openTab(AccountPage::Tab tab, const QStringList &permissions = {QStringLiteral("Modyfikacja")})
    {
        open(permissions);
        page->show();
        for (ChargesTab *charges : {page->arrearsTab(), page->chargesTab()}) {
            charges->setInteraction(user.interaction());
            charges->setUserName(QStringLiteral("Anna"));
        }
        page->showTab(tab);
    }

    ChargesTab *tabOf(AccountPage::Tab tab) const
    {
        // Any tab other than Zaleglosci maps to the charges tab.
        return tab == AccountPage::Zaleglosci ? page->arrearsTab() : page->chargesTab();
    }

    // Selects the list's first row by its id, so the list must hold at least one row.
    void selectFirst(ChargesTab *tab) { tab->list()->selectId(tab->list()->rows().first().id); }

    // Adds an unpaid charge of 120 for the student, so the first student has two rows to choose
    // between: this one and the charge the student already has.
    void addDueCharge(int studentId, const char *title)
    {
        db->execute(QStringLiteral("insert into obciazenia (IDStudenta, ZaCo, Kwota, DataWymagalnosci, Zaplacone, lcid) "
                                   "values (:s, :t, 120, :d, 0, 1045)"),
                    {{QStringLiteral("s"), studentId}, {QStringLiteral("t"), QString::fromUtf8(title)},
                     {QStringLiteral("d"), QDate(2025, 12, 1)}});
    }

    // Titles come back ordered by IDObciazenia, so comparisons follow insertion order.
    QStringList titles(int studentId)
    {
        SqlQuery query = db->prepare(QStringLiteral("select ZaCo from obciazenia where IDStudenta = :s order by IDObciazenia"));
        query.bind(QStringLiteral("s"), studentId).execute();
        QStringList result;
        while (query.next())
            result << query.text(0);
        return result;
    }

    // Reads the student's change-log texts in the order they were written. The log is not cleared
    // between cases, so callers compare only its tail.
    QStringList changes(int studentId)
    {
        SqlQuery query = db->prepare(QStringLiteral("select co from historiaorvenda where ids = :s order by id"));
        query.bind(QStringLiteral("s"), studentId).execute();
        QStringList result;
        while (query.next())
            result << query.text(0);
        return result;
    }

    ScriptedUser user;
};

TEST_F(ChargeCommandsTest, RemoveAsksThenDeletesTheSelectedChargeOrWithShiftOnObciazeniaEveryOne)
{
    // One removal: the tab it runs on, the modifier held on the click, the single question
    // expected, the titles left afterwards and the log lines it adds.
    struct Case
    {
        AccountPage::Tab tab;
        Qt::KeyboardModifiers modifiers;
        QString question;
        QStringList left;
        QStringList history;
    };
    const QString one = QStringLiteral("Czy na pewno chcesz usunąć to obciążenie z konta?");
    const QString every = QStringLiteral("Czy na pewno chcesz usunąć obciążenia z konta?");
    const QStringList single{QStringLiteral("Legitymacja")};
    const QStringList removedOne{QStringLiteral("Usunięto obciążenie Czesne za 11/2025 500")};
    // Shift removes every charge only on Obciazenia. On Zaleglosci the same Shift click asks the
    // single question and removes just the selected charge. A click with no modifier removes the
    // first listed charge, the 500 one, leaving Legitymacja.
    const QList<Case> cases = {
        {AccountPage::Obciazenia, Qt::NoModifier, one, single, removedOne},
        {AccountPage::Obciazenia, Qt::ShiftModifier, every, {}, QStringList(2, QStringLiteral("Usunięto obciążenie"))},
        {AccountPage::Zaleglosci, Qt::ShiftModifier, one, single, removedOne},
    };
    // Before the first case the student holds two charges; each pass later rebuilds this same
    // pair.
    addDueCharge(first, "Legitymacja");
    for (const Case &removal : cases) {
        SCOPED_TRACE(removal.modifiers == Qt::ShiftModifier ? "Shift" : "no Shift");
        SCOPED_TRACE(removal.tab);
        openTab(removal.tab);
        ChargesTab *tab = tabOf(removal.tab);
        QSignalSpy balance(tab, &ChargesTab::balanceChanged);
        const QStringList before = titles(first);
        const QStringList historyBefore = changes(first);
        selectFirst(tab);

        // The first click is refused, so the question is recorded but both charges must still be
        // there.
        user.answer = false;
        QTest::mouseClick(tab->removeButton(), Qt::LeftButton, removal.modifiers);
        ASSERT_EQ(user.questions, QStringList{removal.question});
        EXPECT_EQ(titles(first), before) << "No keeps the charges";

        user.answer = true;
        QTest::mouseClick(tab->removeButton(), Qt::LeftButton, removal.modifiers);
        QTest::keyRelease(tab->removeButton(), Qt::Key_Shift); // Shift is let go before the next case

        EXPECT_EQ(titles(first), removal.left);
        // Skipping the log lines from earlier cases limits each check to the lines its own removal
        // wrote. A Shift removal writes one bare line per charge, without the title and amount
        // that a single removal records.
        EXPECT_EQ(changes(first).mid(historyBefore.size()), removal.history);
        EXPECT_EQ(tab->list()->count(), removal.left.size()) << "the list is built again";
        // Only the confirmed click changes the balance; the refused one must not emit, so one
        // signal is expected in all.
        EXPECT_EQ(balance.count(), 1);

        user.questions.clear();
        // Resets the student to the starting pair: every charge is deleted, then the 500 charge is
        // written back and Legitymacja is added again.
        db->execute(QStringLiteral("delete from obciazenia"));
        db->execute(QStringLiteral("insert into obciazenia (IDStudenta, ZaCo, Kwota, DataWymagalnosci, Zaplacone, lcid) "
                                   "values (:s, 'Czesne za 11/2025', 500, :d, 0, 1045)"),
                    {{QStringLiteral("s"), first}, {QStringLiteral("d"), QDate(2025, 11, 15)}});
        addDueCharge(first, "Legitymacja");
    }
}

// Without Modyfikacja, copy still works on a selection but remove and paste stay off. With it,
// remove waits for a selection and paste waits for a copy. Marking the student as settled turns
// both off again.
TEST_F(ChargeCommandsTest, CommandsFollowTheAddRulesWhileCopyNeedsOnlyASelection)
{
    openTab(AccountPage::Obciazenia, {});
    ChargesTab *tab = page->chargesTab();
    EXPECT_EQ(tab->copyButton()->toolTip(), QStringLiteral("Kopiuj obciążenie"));
    EXPECT_EQ(tab->pasteButton()->toolTip(), QStringLiteral("Wklej obciążenie"));
    EXPECT_FALSE(tab->copyButton()->isEnabled()) << "nothing selected";
    selectFirst(tab);
    EXPECT_FALSE(tab->removeButton()->isEnabled()) << "no Modyfikacja";
    // Copy is clicked even without the permission, so the paste check below shows that the
    // permission, not a missing copy, keeps paste off.
    tab->copyButton()->click();
    EXPECT_FALSE(tab->pasteButton()->isEnabled()) << "no Modyfikacja";

    // The page is opened again with Modyfikacja, so the tab is looked up anew.
    openTab(AccountPage::Obciazenia);
    tab = page->chargesTab();
    EXPECT_FALSE(tab->removeButton()->isEnabled()) << "nothing selected";
    EXPECT_FALSE(tab->pasteButton()->isEnabled()) << "nothing copied";
    selectFirst(tab);
    EXPECT_TRUE(tab->removeButton()->isEnabled());
    tab->copyButton()->click();
    EXPECT_TRUE(tab->pasteButton()->isEnabled());

    // The settled flag is written straight to the table, so the current row is refreshed before
    // the buttons are checked.
    db->execute(QStringLiteral("update studenci set rozliczone = 1 where ID = :i"), {{QStringLiteral("i"), first}});
    studenci->refreshCurrent();
    EXPECT_FALSE(tab->removeButton()->isEnabled()) << "settled";
    EXPECT_FALSE(tab->pasteButton()->isEnabled()) << "settled";
    EXPECT_FALSE(page->arrearsTab()->copyButton()->isVisibleTo(page.get())) << "copy lives on Obciążenia only";
}

// The copy survives moving to the next student. Pasting there writes one charge with the copied
// title, logs an addition, rebuilds the list and emits the balance once, while the source account
// keeps its own row.
TEST_F(ChargeCommandsTest, CopiedChargeIsPastedIntoTheNextStudentsAccount)
{
    openTab(AccountPage::Obciazenia);
    ChargesTab *tab = page->chargesTab();
    selectFirst(tab);
    tab->copyButton()->click();

    page->nextButton()->click();
    ASSERT_EQ(studenci->currentId(), second);
    ASSERT_TRUE(tab->pasteButton()->isEnabled()) << "the copy outlives the student";
    QSignalSpy balance(tab, &ChargesTab::balanceChanged);
    tab->pasteButton()->click();

    EXPECT_EQ(titles(second), QStringList{QStringLiteral("Czesne za 11/2025")});
    EXPECT_EQ(changes(second), QStringList{QStringLiteral("Dodano obciążenie")});
    EXPECT_EQ(tab->list()->count(), 1);
    EXPECT_EQ(balance.count(), 1);
    EXPECT_EQ(titles(first).size(), 1) << "the first account keeps its charge";
}

TEST_F(ChargeCommandsTest, AFailedRemovalIsShownAndKeepsTheCharge)
{
    openTab(AccountPage::Obciazenia);
    ChargesTab *tab = page->chargesTab();
    selectFirst(tab);
    // A SQLite trigger makes every delete on obciazenia fail with the given message, which the tab
    // must pass on to the user as a warning. The test also expects no log line for a delete that
    // did not happen.
    db->executeNative(QStringLiteral("create trigger refuse before delete on obciazenia "
                                     "begin select raise(abort, 'disk full'); end"));
    user.answer = true;
    tab->removeButton()->click();
    EXPECT_EQ(user.warnings, QStringList{QStringLiteral("disk full")});
    EXPECT_EQ(titles(first), QStringList{QStringLiteral("Czesne za 11/2025")});
    EXPECT_TRUE(changes(first).isEmpty());
}

TEST(SplitChargeDialogTest, SecondAmountFollowsTheFirstAndOkNeedsBothAboveZero)
{
    SplitChargeDialog dialog(Money::fromWhole(1000));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Rozbij obiążenie"));
    EXPECT_EQ(dialog.firstField()->text(), Money::fromWhole(1000).toPolishString());
    EXPECT_EQ(dialog.secondField()->text(), QStringLiteral("0,00"));
    // The dialog starts with the whole amount in the first field and zero in the second, so OK is
    // off until both parts are above zero.
    EXPECT_FALSE(dialog.okButton()->isEnabled());

    struct Case
    {
        const char *typed;
        const char *shown;
        const char *second;
        bool ok;
    };
    // Each case clears the first field and types into it. The second field then shows the whole
    // minus the first, in Polish format, or stays empty when the first is not a valid amount. For
    // example, 600 of 1000 leaves 400,00. The 0 after 150 would make 1500, above 1000, so it is
    // dropped and 850,00 shows. Typing 0 leaves the whole 1 000,00 in the second field, but OK
    // stays off.
    const QList<Case> cases = {
        {"600", "600", "400,00", true},
        {"999,99", "999,99", "0,01", true},
        {"1500", "150", "850,00", true}, // never above the whole: the last digit is refused
        {"0", "0", "1 000,00", false},
        {"12,345", "12,345", "", false}, // not whole cents
        {"", "", "", false},
    };
    for (const Case &typing : cases) {
        SCOPED_TRACE(typing.typed);
        dialog.firstField()->clear();
        QTest::keyClicks(dialog.firstField(), QString::fromUtf8(typing.typed));
        EXPECT_EQ(dialog.firstField()->text(), QString::fromUtf8(typing.shown));
        // Polish grouping uses a non-breaking space, so the plain spaces in the table are turned
        // into U+00A0 before comparing.
        EXPECT_EQ(dialog.secondField()->text(), QString::fromUtf8(typing.second).replace(u' ', QChar(0x00A0)));
        EXPECT_EQ(dialog.okButton()->isEnabled(), typing.ok);
    }
}

// ask returns the first part only on OK. With no fill the dialog is cancelled. A fill of 600 gives
// 600. An untouched first field still holds the whole and leaves the second at zero, so OK cannot
// be pressed and nothing comes back.
TEST(SplitChargeDialogTest, AskReturnsTheFirstPartOrNothing)
{
    ScriptedUser user;
    EXPECT_FALSE(SplitChargeDialog::ask(Money::fromWhole(1000), user.interaction(), nullptr).has_value()) << "cancelled";
    user.fill = filling<SplitChargeDialog>([](SplitChargeDialog &dialog) { dialog.firstField()->setText(QStringLiteral("600")); });
    EXPECT_EQ(SplitChargeDialog::ask(Money::fromWhole(1000), user.interaction(), nullptr), Money::fromWhole(600));
    user.fill = filling<SplitChargeDialog>([](SplitChargeDialog &) {});
    EXPECT_FALSE(SplitChargeDialog::ask(Money::fromWhole(1000), user.interaction(), nullptr).has_value())
        << "OK refused at the whole";
}

} // namespace
