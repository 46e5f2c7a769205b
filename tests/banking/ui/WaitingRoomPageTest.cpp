/*
 * Exercises WaitingRoomPage, the list of transfers held in the poczekalnia table, through its
 * assign, remove and print buttons. The fixture writes one student, two unpaid charges of 500 and
 * 100 and two waiting transfers of 600 and 250, then shows the page. A ScriptedUser answers the
 * dialogs the page opens: its fill callback acts on the opened window and answer replies to
 * questions, while warnings, questions and dialogs record what was shown. A test that assigns must
 * set fill through assignInWindow before clicking the assign button, because the window is
 * scripted at the moment it opens.
 */
#include "charging/ChargingFixture.h"
#include "charging/ui/ScriptedUser.h"

#include "accounts/ui/ChargeChooser.h"
#include "banking/ui/Tprzypisanie.h"
#include "banking/ui/WaitingRoomPage.h"
#include "catalogue/TObiekty.h"
#include "core/SqlQuery.h"
#include "ui/TextTableModel.h"

#include <QDateEdit>
#include <QPushButton>
#include <QTableView>

namespace {

// Both transfers carry this date, and the page's clock returns three days later, so a test can
// tell whether a value came from the transfer or from today.
const QDate statementDate(2025, 11, 20);

// A student with two unpaid charges and two transfers waiting for her: one
// of 600 zł that pays both, under the reserved number 41, and one of 250 zł.
class WaitingRoomPageTest : public ChargingFixture
{
protected:
    WaitingRoomPageTest()
    {
        anna = int(insert(QStringLiteral("studenci"),
                          {{QStringLiteral("Imie"), QStringLiteral("Anna")},
                           {QStringLiteral("Nazwisko"), QStringLiteral("Nowak")},
                           {QStringLiteral("NumerAlbumu"), QStringLiteral("A-17")}}));
        // 500 + 100 = 600 matches the first transfer, so choosing both charges enables OK, while
        // the tuition alone (500) leaves it disabled.
        tuition = charge("500", "Czesne za 11/2025");
        // The spaces inside the brackets do not reach the payment: the assign test expects the
        // joined title to read them without.
        fee = charge("100", "Wpisowe ( I rok )");
        // 41 is the number the invoice must take when this transfer is assigned.
        sixHundred = waiting("600", 41, "Anna Nowak, ul. Łąkowa 3, Gdańsk");
        twoFifty = waiting("250", 42, "Zenon Żak");
        page.show();
    }

    // Inserts an unpaid charge for the student with a fixed due date and returns its id; the
    // amount text must parse, since the parsed value is dereferenced.
    int charge(const char *amount, const char *title)
    {
        return int(insert(QStringLiteral("obciazenia"),
                          {{QStringLiteral("IDStudenta"), anna},
                           {QStringLiteral("Kwota"), QVariant::fromValue(*Money::parse(QString::fromLatin1(amount)))},
                           {QStringLiteral("ZaCo"), QString::fromUtf8(title)},
                           {QStringLiteral("DataWymagalnosci"), QDate(2025, 11, 10)},
                           {QStringLiteral("Zaplacone"), false}}));
    }
    // Inserts a waiting transfer dated statementDate and returns its id; the listing shows amount,
    // date, number, txt1 and txt2 in that order.
    int waiting(const char *amount, int number, const char *counterparty)
    {
        return int(insert(QStringLiteral("poczekalnia"),
                          {{QStringLiteral("kwota"), QVariant::fromValue(*Money::parse(QString::fromLatin1(amount)))},
                           {QStringLiteral("data"), statementDate},
                           {QStringLiteral("txt1"), QString::fromUtf8(counterparty)},
                           {QStringLiteral("txt2"), QStringLiteral("Opłata za studia")},
                           {QStringLiteral("numer"), number}}));
    }

    // Ids in the order the page's model holds them, so comparisons check the order as well.
    QList<int> listedIds() const
    {
        QList<int> ids;
        for (const TextTableModel::Row &row : page.rows()->rows())
            ids.append(row.id);
        return ids;
    }
    // The table name is pasted into the SQL text, so only the literals written in these tests go
    // here.
    qint64 count(const char *table)
    {
        return scalar(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))).toLongLong();
    }

    // The assignment window answered: the student loaded, the charges
    // chosen, then OK clicked when it is enabled.
    void assignInWindow(const QList<int> &charges, const std::function<void()> &beforeOk = {})
    {
        // Both lists are captured by value because the callback runs later, when the assign click
        // opens the window. okEnabled is read before the click; a click on a disabled Qt button
        // does nothing, so with a mismatched sum the window is never confirmed.
        user.fill = filling<Tprzypisanie>([this, charges, beforeOk](Tprzypisanie &window) {
            // Opened from this page, the window hides its own waiting-room button.
            EXPECT_FALSE(window.waitingRoomButton()->isVisibleTo(&window));
            window.loadStudent(anna);
            window.charges()->choose(charges);
            okEnabled = window.okButton()->isEnabled();
            // Runs after the charges are chosen and before OK, the point where a test can change
            // the database behind the window.
            if (beforeOk)
                beforeOk();
            window.okButton()->click();
        });
    }

    ScriptedUser user;
    TObiekty catalogue{*db, QStringLiteral("kasjer")};
    // The lambda is the page's source for today's date, three days after the transfers.
    WaitingRoomPage page{*db, catalogue, QStringLiteral("kasjer"), [] { return statementDate.addDays(3); },
                         user.interaction()};
    int anna = 0, tuition = 0, fee = 0, sixHundred = 0, twoFifty = 0;
    bool okEnabled = false;
};

TEST_F(WaitingRoomPageTest, ListsTheRowsAndOffersTheirCommandsOnlyForASelectedRow)
{
    const TextTableModel &rows = *page.rows();
    // The rows come in insertion order here, with the 600 transfer first.
    ASSERT_EQ(listedIds(), (QList<int>{sixHundred, twoFifty}));
    // Money is shown with a decimal comma and a non-breaking space before the currency.
    EXPECT_EQ(rows.rows().first().cells,
              (QStringList{"600,00\u00a0zł", "20.11.2025", "41", "Anna Nowak, ul. Łąkowa 3, Gdańsk", "Opłata za studia"}));
    EXPECT_TRUE(rows.data(rows.index(0, 0), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
    EXPECT_EQ(page.reportDate()->date(), statementDate.addDays(3));

    // Nothing is selected at first; printing does not need a selection, but the row commands do.
    EXPECT_FALSE(page.assignButton()->isEnabled());
    EXPECT_FALSE(page.removeButton()->isEnabled());
    EXPECT_TRUE(page.printButton()->isEnabled());
    // select reports whether the id was found among the rows.
    ASSERT_TRUE(page.select(twoFifty));
    EXPECT_TRUE(page.assignButton()->isEnabled());
    EXPECT_TRUE(page.removeButton()->isEnabled());
}

TEST_F(WaitingRoomPageTest, AssignPaysTheChosenChargesUnderTheReservedNumberAndTheRowGoes)
{
    ASSERT_TRUE(page.select(sixHundred));
    assignInWindow({tuition, fee});
    page.assignButton()->click();

    EXPECT_TRUE(okEnabled);
    EXPECT_TRUE(user.warnings.isEmpty()) << user.warnings.join(u'\n').toStdString();
    // The assigned row is gone and the selection with it, so assign is disabled again.
    EXPECT_EQ(listedIds(), QList<int>{twoFifty});
    EXPECT_FALSE(page.assignButton()->isEnabled());

    // Exactly one payment with its invoice is expected: number 41, the transfer's 600, the
    // transfer's date rather than the page's clock, the method text Przelew, the charge titles
    // joined by a semicolon, and the student.
    SqlQuery payment = db->prepare(QStringLiteral(
        "select f.Numer, w.Kwota, w.DataZaplaty, w.Sposob, w.ZaCo, w.IDStudenta, w.IDW from wplaty w "
        "inner join faktury f on f.IDWplaty = w.IDW"));
    payment.execute();
    ASSERT_TRUE(payment.next());
    EXPECT_EQ(payment.toInt(0), 41);
    EXPECT_EQ(payment.money(1), *Money::parse(u"600"));
    EXPECT_EQ(payment.date(2), statementDate);
    EXPECT_EQ(payment.text(3), QStringLiteral("Przelew"));
    EXPECT_EQ(payment.text(4), QStringLiteral("Czesne za 11/2025; Wpisowe (I rok)"));
    EXPECT_EQ(payment.toInt(5), anna);
    const int paymentId = payment.toInt(6);
    EXPECT_FALSE(payment.next());
    payment.finish();
    // Both charges are marked paid and point to the new payment through IDW.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from obciazenia where Zaplacone=1 and IDW= :w"),
                     {{QStringLiteral("w"), paymentId}})
                  .toInt(),
              2);
}

// What does not become a payment leaves the data as it was; a refusal is
// shown and the list read again.
TEST_F(WaitingRoomPageTest, AnAssignmentThatDoesNotGoThroughWritesNothing)
{
    struct Case
    {
        const char *name;
        QList<int> charges;
        bool rowTakenMeanwhile;
        bool okEnabled;
        QStringList warnings;
        int rowsLeft;
    };
    // The first case chooses the tuition only, 500 against 600, so OK stays disabled and both rows
    // remain. The second chooses both, deletes the row before OK, and expects the refusal and a
    // list of one. The cases share one fixture, so the deleting case has to come last for select
    // to still find the row.
    const QList<Case> cases = {
        {"a sum other than the transfer's", {1}, false, false, {}, 2},
        {"the row assigned on another workstation", {1, 2}, true, true,
         {QStringLiteral("Tej wpłaty nie ma już w poczekalni.")}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        user.warnings.clear();
        QList<int> charges;
        // 1 picks the tuition, and any other value picks the fee.
        for (int which : c.charges)
            charges.append(which == 1 ? tuition : fee);
        assignInWindow(charges, [&] {
            if (c.rowTakenMeanwhile)
                db->execute(QStringLiteral("delete from poczekalnia where id= :id"), {{QStringLiteral("id"), sixHundred}});
        });
        // The row is selected before the click; the deletion happens only inside the window.
        ASSERT_TRUE(page.select(sixHundred));
        page.assignButton()->click();

        EXPECT_EQ(okEnabled, c.okEnabled);
        EXPECT_EQ(user.warnings, c.warnings);
        EXPECT_EQ(listedIds().size(), c.rowsLeft);
        // Neither case may leave a payment, an invoice or a paid charge.
        EXPECT_EQ(count("wplaty"), 0);
        EXPECT_EQ(count("faktury"), 0);
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from obciazenia where Zaplacone=1")).toInt(), 0);
    }
}

TEST_F(WaitingRoomPageTest, RemoveTakesTheRowOnlyAfterTheQuestion)
{
    // No comes first: after a yes the row is gone, and the select in the next pass would fail.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        user.answer = yes;
        // Cleared on each pass, so exactly one question per removal is checked.
        user.questions.clear();
        ASSERT_TRUE(page.select(twoFifty));
        page.removeButton()->click();
        EXPECT_EQ(user.questions, QStringList{QStringLiteral("Czy na pewno chcesz usunąć wpłatę z poczekalni?")});
        const QList<int> left = yes ? QList<int>{sixHundred} : QList<int>{sixHundred, twoFifty};
        EXPECT_EQ(listedIds(), left);
        EXPECT_EQ(count("poczekalnia"), left.size());
    }
}

TEST_F(WaitingRoomPageTest, TheReportIsOfTheDayInTheDateField)
{
    QString title;
    // Records the title of the report dialog that the print button opens.
    user.fill = [&title](QDialog &dialog) { title = dialog.windowTitle(); };
    // A date other than the default (clock + 3) shows that the report follows the field, not the
    // clock.
    page.reportDate()->setDate(statementDate);
    page.printButton()->click();
    EXPECT_EQ(user.dialogs, 1);
    EXPECT_EQ(title, QStringLiteral("Raport poczekania 20 listopada 2025"));
}

} // namespace
