/*
 * Drives the payment commands of the payments tab through a ScriptedUser, whose fill callback
 * plays each dialog a command opens. The fixture adds an unpaid December charge of 500 next to the
 * fixture's November one, then opens the page. payEverything scripts choosing every charge and the
 * number dialog, then clicks Add. The tests check the rows the commands write, the warnings, notes
 * and questions the user got, and which actions are enabled for a selection and for the supervisor
 * flag. Two tests build NewPaymentDialog directly, with today fixed by a lambda.
 */
#include "AccountPageFixture.h"

#include "accounts/ui/NewPaymentDialog.h"
#include "accounts/ui/PaymentChangeDialog.h"
#include "accounts/ui/PaymentChargesDialog.h"
#include "accounts/ui/PaymentsTab.h"
#include "accounts/ui/SplitChargeDialog.h"
#include "charging/ui/ScriptedUser.h"
#include "invoicing/ui/Tfrmdata2.h"
#include "ui/MarkupListWidget.h"

#include <QAction>
#include <QInputDialog>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Kowalski owes the November tuition (from the fixture) and the December one.
class PaymentCommandsTest : public AccountPageTest
{
protected:
    PaymentCommandsTest()
    {
        // The charge belongs to the same student (first) as the fixture's November charge, so both
        // are offered when paying.
        december = int(db->insertReturningId(
            QStringLiteral("insert into obciazenia (IDStudenta, ZaCo, Kwota, DataWymagalnosci, Zaplacone, lcid) "
                           "values (:s, 'Czesne za 12/2025', 500, :d, 0, 1045)"),
            {{QStringLiteral("s"), first}, {QStringLiteral("d"), QDate(2025, 12, 15)}}));
        open({QStringLiteral("Modyfikacja")});
        page->setInteraction(user.interaction());
    }

    // Chooses every charge in "Nowa płatność:" and accepts the proposed number in "Data ".
    void payEverything(int number = 0)
    {
        // Every dialog the command opens passes through this callback; any dialog other than the
        // two expected ones fails the test.
        user.fill = [this, number](QDialog &dialog) {
            if (auto *choice = qobject_cast<NewPaymentDialog *>(&dialog)) {
                choice->chargeList()->selectAll();
                // Read while both charges are selected, so it keeps the sum the dialog shows for
                // all of them.
                shownSum = choice->amountLabel()->text();
            } else if (auto *dating = qobject_cast<Tfrmdata2 *>(&dialog)) {
                // Zero leaves the number the dialog proposes.
                if (number != 0)
                    dating->numberField()->setText(QString::number(number));
            } else {
                ADD_FAILURE() << "another dialog than expected";
            }
        };
        page->paymentsTab()->addButton()->click();
    }

    // The counts include the fixture's existing payment, so one new payment makes 2.
    int payments() { return db->scalar(QStringLiteral("select count(*) from wplaty")).toInt(); }
    int paidCharges()
    {
        return db->scalar(QStringLiteral("select count(*) from obciazenia where Zaplacone = 1")).toInt();
    }

    ScriptedUser user;
    QString shownSum;
    int december = 0;
};

TEST_F(PaymentCommandsTest, PayingTwoChargesMakesOnePaymentSelectedWithItsDocument)
{
    payEverything();

    ASSERT_EQ(payments(), 2);
    const int paymentId = db->scalar(QStringLiteral("select max(IDW) from wplaty")).toInt();
    // The titles of the paid charges are joined with "; " in charge order.
    EXPECT_EQ(db->scalar(QStringLiteral("select ZaCo from wplaty where IDW = :i"), {{QStringLiteral("i"), paymentId}})
                  .toString(),
              QStringLiteral("Czesne za 11/2025; Czesne za 12/2025"));
    // The two charges total 1 000,00; the shown text uses non-breaking spaces as the group
    // separator and before "zł".
    EXPECT_EQ(shownSum, QStringLiteral("1\u00A0000,00\u00A0zł"));
    EXPECT_EQ(paidCharges(), 2);
    EXPECT_EQ(page->paymentsTab()->selectedPayment(), paymentId);
    EXPECT_EQ(page->paymentsTab()->list()->count(), 2);
    // The new payment's document is the first one and gets number 1.
    EXPECT_EQ(db->scalar(QStringLiteral("select Numer from faktury where IDWplaty = :i"), {{QStringLiteral("i"), paymentId}})
                  .toInt(),
              1);
    EXPECT_TRUE(user.warnings.isEmpty()) << user.warnings.join(' ').toStdString();
}

TEST_F(PaymentCommandsTest, ANumberAlreadyUsedKeepsTheNumberDialogFromClosing)
{
    payEverything();
    // Frees both charges so they can be paid again, while the first payment and its document with
    // number 1 stay.
    db->execute(QStringLiteral("update obciazenia set Zaplacone = 0, IDW = 0"));

    bool okEnabled = true;
    user.fill = [&](QDialog &dialog) {
        if (auto *choice = qobject_cast<NewPaymentDialog *>(&dialog)) {
            choice->chargeList()->selectAll();
        } else if (auto *dating = qobject_cast<Tfrmdata2 *>(&dialog)) {
            dating->numberField()->setText(QStringLiteral("1"));
            // Read while 1 is typed: a number that another document holds must disable OK.
            okEnabled = dating->okButton()->isEnabled();
            // 2 is free, so the dialog can accept, and the new document is stored with that
            // number.
            dating->numberField()->setText(QStringLiteral("2"));
        }
    };
    page->paymentsTab()->addButton()->click();
    EXPECT_FALSE(okEnabled) << "the document of the first payment still holds number 1";
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from faktury where Numer = 2")).toInt(), 1);
}

TEST_F(PaymentCommandsTest, DeletingAPaymentGivesItsChargesBackAndAsksFirst)
{
    payEverything();
    const int paymentId = page->paymentsTab()->selectedPayment();
    ASSERT_NE(paymentId, 0);
    ASSERT_TRUE(page->paymentsTab()->removeAction()->isEnabled());

    // Declining the confirmation must leave both payments in place.
    user.answer = false;
    page->paymentsTab()->removeAction()->trigger();
    EXPECT_EQ(payments(), 2);

    user.answer = true;
    // Selects the payment again, so that the second removal acts on the same payment.
    page->paymentsTab()->list()->selectId(paymentId);
    page->paymentsTab()->removeAction()->trigger();
    EXPECT_EQ(user.questions.last(), QStringLiteral("Czy na pewno chcesz usunąć wybraną wpłatę?"));
    EXPECT_EQ(payments(), 1);
    // Removal gives the charges back: none stays paid, and the list keeps only the fixture's
    // payment.
    EXPECT_EQ(paidCharges(), 0);
    EXPECT_EQ(page->paymentsTab()->list()->count(), 1);
}

TEST_F(PaymentCommandsTest, CommandsFollowTheSelectedPaymentAndCompensationIsLocked)
{
    PaymentsTab *tab = page->paymentsTab();
    // Selecting id 0 and then clearing leaves nothing selected, so each per-payment action must be
    // off.
    tab->list()->selectId(0);
    tab->list()->clearSelection();
    for (QAction *action : {tab->removeAction(), tab->partiesAction(), tab->chargesAction()})
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();

    const int existing = db->scalar(QStringLiteral("select IDW from wplaty")).toInt();
    tab->list()->selectId(existing);
    EXPECT_TRUE(tab->removeAction()->isEnabled());
    EXPECT_TRUE(tab->chargesAction()->isEnabled());

    // Marks every payment as compensation; after reselecting, removal is off until the tab gets
    // the supervisor flag, which re-enables it without a new selection.
    db->execute(QStringLiteral("update wplaty set Sposob = 'Kompensata'"));
    tab->list()->clearSelection();
    tab->list()->selectId(existing);
    EXPECT_FALSE(tab->removeAction()->isEnabled());
    tab->setSupervisor(true);
    EXPECT_TRUE(tab->removeAction()->isEnabled());
}

TEST_F(PaymentCommandsTest, ChargesInThePaymentShowAMismatchAndCanBeTakenOut)
{
    payEverything();
    const int paymentId = page->paymentsTab()->selectedPayment();
    // The payment now says 900 while its charges still sum to 1 000,00, so the charges dialog must
    // report the difference.
    db->execute(QStringLiteral("update wplaty set Kwota = 900 where IDW = :i"), {{QStringLiteral("i"), paymentId}});

    QString mismatch;
    int rows = 0;
    user.fill = [&](QDialog &dialog) {
        // An ASSERT inside the lambda returns only from the lambda; the checks after the trigger
        // then fail on the untouched values.
        auto *charges = qobject_cast<PaymentChargesDialog *>(&dialog);
        ASSERT_NE(charges, nullptr);
        rows = charges->grid()->rowCount();
        mismatch = charges->mismatchLabel()->text();
        // Unlinking the first row takes one charge out of the payment, leaving one paid.
        charges->grid()->selectRow(0);
        charges->unlinkButton()->click();
    };
    page->paymentsTab()->chargesAction()->trigger();

    EXPECT_EQ(rows, 2);
    // The label gives the payment amount, then the charge sum; only the sum of 1 000,00 has a
    // non-breaking group separator.
    EXPECT_EQ(mismatch, QStringLiteral("Kwota obciążeń i wpłaty nie zgadza się (wp.:900,00/ob.:1\u00A0000,00"));
    EXPECT_EQ(paidCharges(), 1);

    // With no charge linked any more, the command ends in the warning checked below.
    db->execute(QStringLiteral("update obciazenia set Zaplacone = 0, IDW = 0"));
    user.fill = {};
    page->paymentsTab()->chargesAction()->trigger();
    EXPECT_EQ(user.warnings.last(), QStringLiteral("Brak obciążeń we wpłacie!"));
}

TEST_F(PaymentCommandsTest, TheChargesCanBeSplitChangedDeletedAndInterestAddedInTheDialog)
{
    // Built directly: the settled flag is false and today is fixed to 10 March 2026. Both charges
    // are listed, but chargeIds holds only December's, the one whose title is passed.
    NewPaymentDialog dialog({*db, first, QStringLiteral("Anna"), false, [] { return QDate(2026, 3, 10); },
                             user.interaction()},
                            {QStringLiteral("Czesne za 12/2025")});
    MarkupListWidget *list = dialog.chargeList();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(dialog.chargeIds(), (QList<int>{december}));
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    auto chargeTexts = [list] {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts.append(list->item(row)->text());
        return texts;
    };

    // Makes row 1 current without selecting it. It is the December charge, as the split shows:
    // afterwards two charges carry its title.
    list->setCurrentRow(1, QItemSelectionModel::NoUpdate);
    // 300 goes into the first part; the split is written to obciazenia at once, turning one row
    // into two.
    user.fill = filling<SplitChargeDialog>([](SplitChargeDialog &split) { split.firstField()->setText("300"); });
    dialog.splitButton()->click();
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from obciazenia where ZaCo = 'Czesne za 12/2025'")).toInt(), 2);

    list->clearSelection();
    // Row 0, the November charge, is selected for the amount change.
    list->setCurrentRow(0, QItemSelectionModel::Select);
    user.fill = filling<QInputDialog>([](QInputDialog &prompt) { prompt.setTextValue("450,50"); });
    dialog.amountButton()->click();
    EXPECT_EQ(Money::fromCents(45050),
              *Money::parse(db->scalar(QStringLiteral("select Kwota from obciazenia where ZaCo = 'Czesne za 11/2025'"))
                                .toString()));
    // The label now shows the total of the one selected charge, the 450,50 just entered.
    EXPECT_EQ(dialog.amountLabel()->text(), QStringLiteral("450,50\u00A0zł"));

    // Gives the student 12.5 of interest; adding it creates an "Odsetki" charge and resets the
    // student's odsetki to 0.
    db->execute(QStringLiteral("update studenci set odsetki = 12.5 where ID = :i"), {{QStringLiteral("i"), first}});
    dialog.interestButton()->click();
    EXPECT_TRUE(chargeTexts().join(' ').contains(QStringLiteral("Odsetki")));
    EXPECT_EQ(db->scalar(QStringLiteral("select odsetki from studenci where ID = :i"), {{QStringLiteral("i"), first}})
                  .toDouble(),
              0.0);

    // Rows have been added since, so November's row is found by its text and not by its index.
    const int november = int(chargeTexts().indexOf(QRegularExpression(QStringLiteral("^Czesne za 11/2025.*"))));
    ASSERT_GE(november, 0);
    list->clearSelection();
    list->setCurrentRow(november, QItemSelectionModel::Select);
    user.answer = true;
    dialog.removeButton()->click();
    // Exactly one question in the whole test, so the split, the amount change and the interest
    // asked nothing.
    ASSERT_EQ(user.questions.size(), 1);
    EXPECT_EQ(user.questions.last(), QStringLiteral("Czy na pewno chcesz usunąć to obciążenie z konta?"));
    EXPECT_FALSE(chargeTexts().join(' ').contains(QStringLiteral("Czesne za 11/2025")));
    EXPECT_TRUE(user.warnings.isEmpty()) << user.warnings.join(' ').toStdString();
}

TEST_F(PaymentCommandsTest, ASettledAccountOffersNothingToPay)
{
    // The settled flag is true: charges are still listed, but OK is off and split and interest are
    // hidden.
    NewPaymentDialog dialog({*db, first, QStringLiteral("Anna"), true, [] { return QDate(2026, 3, 10); },
                             user.interaction()},
                            {QStringLiteral("Czesne")});
    EXPECT_FALSE(dialog.chargeIds().isEmpty());
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    EXPECT_TRUE(dialog.splitButton()->isHidden());
    EXPECT_TRUE(dialog.interestButton()->isHidden());
}

TEST_F(PaymentCommandsTest, ZmienSavesThePaymentAndItsDocument)
{
    payEverything();
    const int paymentId = page->paymentsTab()->selectedPayment();
    QString heading;
    user.fill = filling<PaymentChangeDialog>([&](PaymentChangeDialog &change) {
        heading = change.heading()->text();
        change.titleField()->setText(QStringLiteral("Czesne za 11-12/2025"));
        change.amountField()->setText(QStringLiteral("1 000,00"));
    });
    page->paymentsTab()->changeAction()->trigger();

    // The change dialog of a payment that has a document shows the FAKTURA heading.
    EXPECT_EQ(heading, QStringLiteral("FAKTURA"));
    EXPECT_EQ(db->scalar(QStringLiteral("select ZaCo from wplaty where IDW = :i"), {{QStringLiteral("i"), paymentId}})
                  .toString(),
              QStringLiteral("Czesne za 11-12/2025"));
    // The new title is written to both the payment and its document.
    EXPECT_EQ(db->scalar(QStringLiteral("select Tytulem from faktury where IDWplaty = :i"),
                         {{QStringLiteral("i"), paymentId}})
                  .toString(),
              QStringLiteral("Czesne za 11-12/2025"));
    EXPECT_EQ(page->paymentsTab()->selectedPayment(), paymentId);
    EXPECT_TRUE(user.warnings.isEmpty()) << user.warnings.join(' ').toStdString();
}

TEST_F(PaymentCommandsTest, AStudentWithoutChargesIsToldSo)
{
    // The second fixture student has no charges, so Add only shows a note and opens no dialog.
    page->nextButton()->click();
    ASSERT_EQ(studenci->currentId(), second);
    page->paymentsTab()->addButton()->click();
    EXPECT_EQ(user.notes, (QStringList{QStringLiteral("Brak obciążeń do opłacenia")}));
    EXPECT_EQ(user.dialogs, 0);
}

} // namespace
