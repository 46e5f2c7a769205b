/*
 * Tests how the payments tab's three print actions follow the documents that the fixture's payment
 * has. The constructor reads that payment's id, opens the page with the "Modyfikacja" right and
 * gives it the ScriptedUser interaction. addDocument inserts faktury rows for the payment, and
 * select must come after it, so that the page reloads and reselects the payment before any action
 * state is read.
 */
#include "AccountPageFixture.h"

#include "accounts/ui/PaymentsTab.h"
#include "charging/ui/ScriptedUser.h"
#include "ui/MarkupListWidget.h"

#include <QAction>

namespace {

// Kowalski's October payment (from the fixture), first without a document.
class InvoicePrintMenuTest : public AccountPageTest
{
protected:
    InvoicePrintMenuTest()
    {
        payment = db->scalar(QStringLiteral("select IDW from wplaty")).toInt();
        open({QStringLiteral("Modyfikacja")});
        page->setInteraction(user.interaction());
    }

    void addDocument(const char *status)
    {
        // An empty status string binds SQL NULL, which the first test shows enables the invoice
        // and duplicate; a "K" row also enables the correction.
        db->execute(QStringLiteral("insert into faktury (IDWplaty, Numer, status, data) values (:w, 5, :s, :d)"),
                    {{QStringLiteral("w"), payment},
                     {QStringLiteral("s"), *status ? QVariant(QString::fromUtf8(status)) : QVariant()},
                     {QStringLiteral("d"), QDate(2025, 10, 5)}});
    }

    void select()
    {
        // Refresh first, so that rows inserted straight into the database reach the list;
        // selecting the id afterwards sets the print actions for that payment.
        page->refresh();
        page->paymentsTab()->list()->selectId(payment);
    }

    // Runs a query with :w bound to the fixture payment, to read back what the commands stored.
    QVariant stored(const char *sql) { return db->scalar(QString::fromUtf8(sql), {{QStringLiteral("w"), payment}}); }

    ScriptedUser user;
    int payment = 0;
};

TEST_F(InvoicePrintMenuTest, TheMenuOffersWhatThePaymentHas)
{
    PaymentsTab *tab = page->paymentsTab();
    const auto offered = [tab] {
        return QList<bool>{tab->printInvoiceAction()->isEnabled(), tab->printDuplicateAction()->isEnabled(),
                           tab->printCorrectionAction()->isEnabled()};
    };
    select();
    // No faktury row yet, so none of the three print actions is enabled.
    EXPECT_EQ(offered(), QList<bool>({false, false, false}));
    addDocument("");
    select();
    EXPECT_EQ(offered(), QList<bool>({true, true, false}));
    addDocument("K");
    select();
    EXPECT_EQ(offered(), QList<bool>({true, true, true}));
}

// Without a printer the workstation shows the print dialog; cancelling it
// prints nothing, but the issue date the command fixed stays, and a
// correction's total is stored only once it has been printed.
TEST_F(InvoicePrintMenuTest, ACancelledPrintKeepsTheIssueDateAndStoresNoTotal)
{
    addDocument("");
    addDocument("K");
    select();
    // Without `fill` the user cancels every dialog.
    page->paymentsTab()->printInvoiceAction()->trigger();
    page->paymentsTab()->printCorrectionAction()->trigger();

    // Both triggers open a print dialog, and ScriptedUser counts each one.
    EXPECT_EQ(user.dialogs, 2);
    EXPECT_FALSE(stored("select DataWystawieniaFaktury from wplaty where IDW= :w").isNull());
    EXPECT_TRUE(stored("select KwotaKor from faktury where IDWplaty= :w and status='K'").isNull());
    EXPECT_TRUE(user.warnings.isEmpty()) << user.warnings.join(u' ').toStdString();
    EXPECT_EQ(page->paymentsTab()->selectedPayment(), payment);
}

TEST_F(InvoicePrintMenuTest, PreviousSurnameStaysTicked)
{
    QAction *previousSurname = page->paymentsTab()->previousSurnameAction();
    // Triggering flips the checkable action; the reload and reselect in select must not reset it.
    previousSurname->trigger();
    select();
    EXPECT_TRUE(previousSurname->isChecked());
}

} // namespace
