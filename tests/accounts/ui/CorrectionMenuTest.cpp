/*
 * Tests the correction commands of the payments tab and the three dialogs they open. The fixture
 * links a paid charge to a stored payment with its correction columns at zero, and opens the page
 * with Modyfikacja and a scripted user. setDocuments replaces that payment's documents with one
 * row per status and reselects the payment, so the menu actions are checked against them.
 * answerTheCorrection scripts the reason dialog, the line dialog opened from it and the number
 * dialog, which is confirmed as proposed. The remaining tests check what issuing, cancelling and
 * removing a correction leave in faktury, obciazenia and the tab's correction group, and each
 * dialog's own rules.
 */
#include "AccountPageFixture.h"

#include "accounts/ui/PaymentsTab.h"
#include "charging/ui/ScriptedUser.h"
#include "invoicing/ui/CorrectionLineDialog.h"
#include "invoicing/ui/CorrectionNumberDialog.h"
#include "invoicing/ui/CorrectionReasonDialog.h"
#include "ui/MarkupListWidget.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

namespace {

// Kowalski's October payment (from the fixture) settling one charge that
// still carries the values of an earlier, removed correction.
class CorrectionMenuTest : public AccountPageTest
{
protected:
    CorrectionMenuTest()
    {
        // Takes the first IDW the query returns; every later statement and selection binds to this
        // id.
        payment = db->scalar(QStringLiteral("select IDW from wplaty")).toInt();
        // Zero IloscKor and KwotaKor on a paid charge are what the cancel test expects to stay
        // unchanged and what the removal test expects to become a quantity of 1.
        db->execute(QStringLiteral("insert into obciazenia (IDStudenta, ZaCo, Kwota, DataWymagalnosci, Zaplacone, IDW, "
                                   "lcid, IloscKor, KwotaKor) values (:s, 'Czesne za 10/2025', 500, :d, 1, :w, 1045, 0, 0)"),
                    {{QStringLiteral("s"), first}, {QStringLiteral("d"), QDate(2025, 10, 5)}, {QStringLiteral("w"), payment}});
        open({QStringLiteral("Modyfikacja")});
        page->setInteraction(user.interaction());
    }

    void setDocuments(const QStringList &statuses)
    {
        // Every document is deleted first, so each call leaves exactly the listed ones. An empty
        // status is stored as NULL, and all rows share number 5.
        db->execute(QStringLiteral("delete from faktury"));
        for (const QString &status : statuses)
            db->execute(QStringLiteral("insert into faktury (IDWplaty, Numer, status, data) values (:w, 5, :s, :d)"),
                        {{QStringLiteral("w"), payment},
                         {QStringLiteral("s"), status.isEmpty() ? QVariant() : QVariant(status)},
                         {QStringLiteral("d"), QDate(2025, 10, 5)}});
        // The page is refreshed and the payment selected again, so the actions are checked against
        // the new rows.
        page->refresh();
        tab()->list()->selectId(payment);
    }

    PaymentsTab *tab() const { return page->paymentsTab(); }

    // Runs a scalar query with :w bound to the payment id.
    QVariant stored(const char *sql) { return db->scalar(QString::fromUtf8(sql), {{QStringLiteral("w"), payment}}); }

    // The reason typed, the charge taken back whole, the proposed number.
    void answerTheCorrection()
    {
        // The fill is called for each dialog the tab opens. Clicking change in the reason dialog
        // opens the line dialog while the reason dialog is still up, so that inner call sets the
        // quantity after to 0 before the check that the grid's third column now shows 0.
        user.fill = [this](QDialog &dialog) {
            if (auto *reason = qobject_cast<CorrectionReasonDialog *>(&dialog)) {
                QTest::keyClicks(reason->reasonField(), QStringLiteral("Rezygnacja"));
                reason->grid()->selectRow(0);
                QTest::mouseClick(reason->changeButton(), Qt::LeftButton);
                EXPECT_EQ(reason->grid()->item(0, 2)->text(), QStringLiteral("0"));
            } else if (auto *line = qobject_cast<CorrectionLineDialog *>(&dialog)) {
                line->quantityAfterField()->setValue(0);
            } else {
                // Any dialog not matched above must be the number dialog, which is left as
                // proposed; a dialog of another type fails the test.
                ASSERT_NE(qobject_cast<CorrectionNumberDialog *>(&dialog), nullptr) << "another dialog than expected";
            }
        };
    }

    ScriptedUser user;
    int payment = 0;
};

TEST_F(CorrectionMenuTest, KorektaIsOfferedForAnInvoiceOrANoteAndUsunKorekteForACorrection)
{
    // An invoice (NULL status) or a note (N) can be corrected, while U allows neither command.
    // Once a K or NK document exists beside it, only removal is offered. With no document, neither
    // command is offered.
    const struct
    {
        QStringList documents;
        bool correct;
        bool remove;
    } cases[] = {
        {{}, false, false},
        {{QString()}, true, false},
        {{QStringLiteral("N")}, true, false},
        {{QStringLiteral("U")}, false, false},
        {{QString(), QStringLiteral("K")}, false, true},
        {{QStringLiteral("N"), QStringLiteral("NK")}, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.documents.join(u',').toStdString());
        setDocuments(c.documents);
        EXPECT_EQ(tab()->correctionAction()->isEnabled(), c.correct);
        EXPECT_EQ(tab()->correctionRemovalAction()->isEnabled(), c.remove);
    }
}

TEST_F(CorrectionMenuTest, KorektaIssuesTheCorrectionAndTheTabShowsIt)
{
    setDocuments({QString()});
    EXPECT_TRUE(tab()->correctionGroup()->isHidden());
    answerTheCorrection();
    tab()->correctionAction()->trigger();

    EXPECT_EQ(user.dialogs, 3) << "Podstawa, Tytuł na fakturze, Numer korekty";
    EXPECT_TRUE(user.warnings.isEmpty()) << user.warnings.join(u' ').toStdString();
    // The correction is written as a K row for the payment, carrying the typed reason.
    EXPECT_EQ(stored("select podstawa from faktury where IDWplaty= :w and status='K'").toString(),
              QStringLiteral("Rezygnacja"));
    EXPECT_EQ(stored("select data from faktury where IDWplaty= :w and status='K'").toDate(), QDate(2026, 3, 10))
        << "the account page's day";
    // The quantity of 0 chosen in the line dialog is what the charge's IloscKor holds afterwards.
    EXPECT_EQ(stored("select IloscKor from obciazenia where IDW= :w").toInt(), 0);
    EXPECT_EQ(tab()->selectedPayment(), payment);
    // After issuing, the tab keeps the same payment selected and shows the correction group with
    // the reason and the payment method. The two actions then swap: Korekta goes off and removal
    // comes on.
    EXPECT_FALSE(tab()->correctionGroup()->isHidden());
    EXPECT_EQ(tab()->correctionReasonField()->text(), QStringLiteral("Rezygnacja"));
    EXPECT_EQ(tab()->correctionMethodField()->text(), QStringLiteral("Przelew"));
    EXPECT_TRUE(tab()->correctionTotalField()->text().isEmpty()) << "the total is stored when it is printed";
    EXPECT_FALSE(tab()->correctionAction()->isEnabled());
    EXPECT_TRUE(tab()->correctionRemovalAction()->isEnabled());
}

TEST_F(CorrectionMenuTest, CancellingTheNumberChangesNothing)
{
    setDocuments({QString()});
    answerTheCorrection();
    const auto fill = user.fill;
    // The number dialog is left without a number it can take, so it cannot be confirmed.
    user.fill = [fill](QDialog &dialog) {
        fill(dialog);
        if (auto *number = qobject_cast<CorrectionNumberDialog *>(&dialog))
            number->numberField()->setText(QStringLiteral("-1"));
    };
    tab()->correctionAction()->trigger();

    // All three dialogs still open, yet with the number refused there is no K row, no change to
    // the zero correction values and no log entry.
    EXPECT_EQ(user.dialogs, 3);
    EXPECT_TRUE(stored("select IDFaktury from faktury where IDWplaty= :w and status='K'").isNull());
    EXPECT_EQ(stored("select IloscKor from obciazenia where IDW= :w").toInt(), 0);
    EXPECT_EQ(stored("select KwotaKor from obciazenia where IDW= :w").toInt(), 0) << "the stale values stay";
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from historiaorvenda")).toInt(), 0);
}

TEST_F(CorrectionMenuTest, UsunKorekteAsksAndRemovesTheCorrection)
{
    setDocuments({QString(), QStringLiteral("K")});
    // The first pass answers No and the K row must remain; the second answers Yes and it must go,
    // so the question is asked twice in all.
    for (const bool answer : {false, true}) {
        user.answer = answer;
        tab()->correctionRemovalAction()->trigger();
        EXPECT_EQ(stored("select count(*) from faktury where IDWplaty= :w and status='K'").toInt(), answer ? 0 : 1);
    }
    EXPECT_EQ(user.questions, QStringList(2, QStringLiteral("Czy na pewno chcesz usunąć korektę?")));
    // With the correction gone, the group hides and Korekta is offered again.
    EXPECT_TRUE(tab()->correctionGroup()->isHidden());
    EXPECT_TRUE(tab()->correctionAction()->isEnabled());
    EXPECT_EQ(stored("select IloscKor from obciazenia where IDW= :w").toInt(), 1) << "the charges are as invoiced again";
}

// The line dialog starts with amount after equal to amount, so all three controls are on. A
// changed amount turns the quantity off, and an unreadable one turns OK off. Restoring 500 frees
// the quantity again. Quantity 0 turns the amount off, while line() still reports amount after as
// 500.
TEST_F(CorrectionMenuTest, TheLineDialogLetsTheQuantityOrTheAmountChange)
{
    Corrections::Line charge;
    charge.amount = Money::fromWhole(500);
    charge.amountAfter = charge.amount;
    charge.lcid = 1045;
    CorrectionLineDialog dialog(charge);
    const auto state = [&dialog] {
        return QList<bool>{dialog.quantityAfterField()->isEnabled(), dialog.amountAfterField()->isEnabled(),
                           dialog.okButton()->isEnabled()};
    };
    EXPECT_EQ(state(), QList<bool>({true, true, true}));
    dialog.amountAfterField()->setText(QStringLiteral("450,00"));
    EXPECT_EQ(state(), QList<bool>({false, true, true})) << "a changed amount locks the quantity";
    dialog.amountAfterField()->setText(QStringLiteral("abc"));
    EXPECT_EQ(state(), QList<bool>({false, true, false}));
    dialog.amountAfterField()->setText(QStringLiteral("500"));
    dialog.quantityAfterField()->setValue(0);
    EXPECT_EQ(state(), QList<bool>({true, false, true})) << "quantity 0 locks the amount";
    EXPECT_EQ(dialog.line().quantityAfter, 0);
    EXPECT_EQ(dialog.line().amountAfter, Money::fromWhole(500));
}

TEST_F(CorrectionMenuTest, TheNumberDialogTellsWhyANumberCannotBeUsed)
{
    setDocuments({QString()});
    // A correction numbered 1 already exists, so the dialog proposes 2.
    db->execute(QStringLiteral("insert into faktury (IDWplaty, Numer, status, data) values (:w, 1, 'K', :d)"),
                {{QStringLiteral("w"), payment}, {QStringLiteral("d"), QDate(2026, 2, 1)}});
    Corrections corrections(*db, QStringLiteral("Anna"));
    CorrectionNumberDialog dialog(corrections, {DocumentKind::Correction, first, QDate(2026, 3, 10)});
    EXPECT_EQ(dialog.numberField()->text(), QStringLiteral("2"));
    const struct
    {
        const char *typed;
        const char *warning;
        bool ok;
    } cases[] = {
        {"1", "Korekta o tym numerze już istnieje", false},
        {"-1", "", false},
        {"x", "", false},
        {"2", "", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        dialog.numberField()->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(dialog.warning()->text(), QString::fromUtf8(c.warning));
        EXPECT_EQ(dialog.okButton()->isEnabled(), c.ok);
    }
}

} // namespace
