/*
 * Widget tests for the account page, run through the fixture. Each test opens the page with or
 * without the Modyfikacja permission, then works header buttons, tabs and edit fields. It checks
 * both the widgets and the rows in studenci, obciazenia and related tables. Modal questions are
 * answered either by MessageBoxCatcher or by a replaced UserInteraction. Dropping a table mid-test
 * forces a database failure, which must surface as an error box.
 */
#include "AccountPageFixture.h"

#include "accounts/ui/AccountHeaderPanel.h"
#include "accounts/ui/ChargesTab.h"
#include "accounts/ui/CollectionTab.h"
#include "accounts/ui/ElidedLabel.h"
#include "accounts/ui/PaymentsTab.h"
#include "core/AccountDisplay.h"
#include "core/SqlValue.h"
#include "ui/MarkupListWidget.h"
#include "ui/UserInteraction.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

TEST_F(AccountPageTest, SettledButtonDisablesTheAddCommandsAndShowsTheLabel)
{
    // Modyfikacja makes the add commands start enabled, so the test can show that settling
    // overrides the permission.
    open({QStringLiteral("Modyfikacja")});
    page->showTab(AccountPage::Obciazenia);
    ASSERT_EQ(page->chargesTab()->list()->count(), 1);
    // Selecting the charge enables its title field, and that is how the later disabling by
    // settling is observed.
    page->chargesTab()->list()->selectId(page->chargesTab()->list()->rows().first().id);
    EXPECT_TRUE(page->chargesTab()->titleField()->isEnabled());
    EXPECT_TRUE(page->paymentsTab()->addButton()->isEnabled());
    EXPECT_TRUE(page->header()->settledLabel()->isHidden());

    {
        // Each catcher stops when its braces close, before the next click; answering No must leave
        // rozliczone at 0 and the label hidden.
        MessageBoxCatcher no(QMessageBox::No);
        page->header()->settleButton()->click();
        ASSERT_EQ(no.boxes.size(), 1);
        EXPECT_EQ(no.boxes.first().text, QStringLiteral("Czy na pewno chcesz oznaczyć konto jako rozliczone?"));
    }
    EXPECT_EQ(column("rozliczone", first).toInt(), 0);
    EXPECT_TRUE(page->header()->settledLabel()->isHidden());
    {
        MessageBoxCatcher yes(QMessageBox::Yes);
        page->header()->settleButton()->click();
    }

    EXPECT_EQ(column("rozliczone", first).toInt(), 1);
    EXPECT_FALSE(page->header()->settledLabel()->isHidden());
    EXPECT_FALSE(page->header()->settleButton()->isEnabled());
    EXPECT_FALSE(page->chargesTab()->titleField()->isEnabled());
    // All three add buttons must carry the same settled tooltip once the account is settled.
    for (QPushButton *add : {page->paymentsTab()->addButton(), page->arrearsTab()->addButton(), page->chargesTab()->addButton()}) {
        EXPECT_FALSE(add->isEnabled());
        EXPECT_EQ(add->toolTip(), QStringLiteral("Konto rozliczone"));
    }

    // No catcher is alive here, so the unlock runs without any message box and resets rozliczone
    // to 0.
    page->header()->unlockButton()->click();
    EXPECT_EQ(column("rozliczone", first).toInt(), 0);
    EXPECT_TRUE(page->chargesTab()->titleField()->isEnabled());
}

TEST_F(AccountPageTest, WithoutModyfikacjaChargesCannotBeEditedNorPaymentTermsChanged)
{
    // With an empty permission list, the charge add button's tooltip names the missing permission.
    open({});
    EXPECT_FALSE(page->chargesTab()->titleField()->isEnabled());
    EXPECT_FALSE(page->header()->paymentsButton()->isEnabled());
    EXPECT_EQ(page->chargesTab()->addButton()->toolTip(), QStringLiteral("Brak uprawnienia „Modyfikacja”"));
}

TEST_F(AccountPageTest, InvoiceButtonAndAutoInvoiceLinkToggleAndRelabel)
{
    open({});
    QPushButton *invoice = page->header()->invoiceButton();
    EXPECT_EQ(invoice->text(), QStringLiteral("NIE wysyłać faktury"));
    // One click stores ChceFakture as 1 and switches the button to the bold wanted-invoice text.
    invoice->click();
    EXPECT_EQ(invoice->text(), QStringLiteral("WYSŁAĆ fakturę"));
    EXPECT_TRUE(invoice->font().bold());
    EXPECT_EQ(column("ChceFakture", first).toInt(), 1);

    QLabel *link = page->header()->autoInvoiceLink();
    EXPECT_TRUE(link->text().contains(QStringLiteral("Nie wysyłaj automatycznie faktur")));
    // Emitting linkActivated directly drives the link without showing the widget; it stores
    // StudentNeedInv as 1 and swaps the link text.
    emit link->linkActivated(QStringLiteral("#"));
    EXPECT_TRUE(link->text().contains(QStringLiteral("Automatycznie wysyłaj faktury")));
    EXPECT_EQ(column("StudentNeedInv", first).toInt(), 1);
}

TEST_F(AccountPageTest, NavigationShowsTheNextStudentWithItsStatusAndLists)
{
    open({});
    EXPECT_EQ(page->header()->nameLabel()->fullText(), QStringLiteral("Jan Kowalski"));
    EXPECT_EQ(page->paymentsTab()->list()->count(), 1);
    // Prior is disabled on the first student; after Next, Next is disabled because the register
    // holds only two students.
    EXPECT_FALSE(page->priorButton()->isEnabled());
    // The refresh gave the account its defaults and the month of its payment.
    EXPECT_EQ(column("rodzajKonta", first).toInt(), 1);
    // The fixture never inserts into MiesiaceStudenci, so this single row comes from the refresh.
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from MiesiaceStudenci where ids = :i"), {{QStringLiteral("i"), first}}).toInt(), 1);

    page->nextButton()->click();

    EXPECT_EQ(studenci->currentId(), second);
    EXPECT_EQ(page->header()->nameLabel()->fullText(), QStringLiteral("Jan Nowak"));
    EXPECT_EQ(page->header()->statusLabel()->text(), QStringLiteral("Absolwent"));
    EXPECT_EQ(page->paymentsTab()->list()->count(), 0);
    EXPECT_FALSE(page->nextButton()->isEnabled());
    // Moving to a student also stamps DataSalda on that student's row.
    EXPECT_FALSE(column("DataSalda", second).isNull());
}

TEST_F(AccountPageTest, TabsBuildTheirListsAndSelectionShowsDetails)
{
    open({});
    // Details stay hidden until a payment row is selected.
    EXPECT_TRUE(page->paymentsTab()->details()->isHidden());
    MarkupListWidget *payments = page->paymentsTab()->list();
    payments->selectId(payments->rows().first().id);
    EXPECT_FALSE(page->paymentsTab()->details()->isHidden());

    page->showTab(AccountPage::Zaleglosci);
    ASSERT_EQ(page->arrearsTab()->list()->count(), 1);
    // The only unpaid charge is the fixture's November one, and the first run of its row holds the
    // title.
    EXPECT_EQ(page->arrearsTab()->list()->rows().first().runs.first().text, QStringLiteral("Czesne za 11/2025"));
}

TEST_F(AccountPageTest, PaymentSchemeAndChargeCommandsNeedModyfikacja)
{
    open({});
    QComboBox *scheme = page->header()->paymentScheme();
    EXPECT_FALSE(scheme->isEnabled());
    EXPECT_EQ(scheme->toolTip(), QStringLiteral("Brak uprawnienia „Modyfikacja”"));
    EXPECT_FALSE(page->header()->paymentsButton()->isEnabled());
    // Calling open() again replaces the page, so the permission is checked on a freshly built
    // page.
    open({QStringLiteral("Modyfikacja")});
    EXPECT_TRUE(page->header()->paymentScheme()->isEnabled());
    EXPECT_TRUE(page->chargesTab()->addButton()->isEnabled());
}

TEST_F(AccountPageTest, CollectionRecordsAddChangeAndRemove)
{
    // lcid is changed before open() so the page reads it; the amount must then match
    // AccountDisplay::amount for that lcid, including a euro sign.
    db->execute(QStringLiteral("update studenci set lcid = 1031 where ID = :i"), {{QStringLiteral("i"), first}});
    open({});
    CollectionTab *collection = page->collectionTab();
    // A fixed clock and an editor stub stand in for the real time and the dialog; the stub sets
    // 12000 cents and returns true, which accepts the add.
    collection->setClock([] { return QDateTime(QDate(2026, 3, 10), QTime(9, 0)); });
    page->showTab(AccountPage::Windykacja);
    EXPECT_FALSE(collection->changeButton()->isEnabled());
    EXPECT_FALSE(collection->removeButton()->isEnabled());

    collection->setEditor([](QDateTime &, Money &amount) {
        amount = Money::fromCents(12000);
        return true;
    });
    collection->addButton()->click();
    ASSERT_EQ(collection->grid()->rowCount(), 1);
    // The date column shows the clock's day with the month spelled out.
    EXPECT_EQ(collection->grid()->item(0, 0)->text(), QStringLiteral("10 marca 2026"));
    EXPECT_EQ(collection->grid()->item(0, 1)->text(), AccountDisplay::amount(Money::fromCents(12000), 1031));
    EXPECT_TRUE(collection->grid()->item(0, 1)->text().contains(QStringLiteral("€")));
    EXPECT_TRUE(collection->changeButton()->isEnabled());

    // An editor returning false cancels the add, so the row count stays at one.
    collection->setEditor([](QDateTime &, Money &) { return false; });
    collection->addButton()->click();
    EXPECT_EQ(collection->grid()->rowCount(), 1);

    // Remove acts on the row still selected after the add, and also deletes the row from wezwania.
    collection->removeButton()->click();
    EXPECT_EQ(collection->grid()->rowCount(), 0);
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from wezwania")).toInt(), 0);
}

} // namespace

namespace {

TEST_F(AccountPageTest, FinancialArchiveMovesWhenTheEventHistoryCannotBeWritten)
{
    open({});
    // Dropping historia makes history writes fail; the archive toggle must still flip zaleglosci
    // between 1 and 0 without raising any box, which the catcher would record.
    db->executeNative(QStringLiteral("drop table historia"));
    MessageBoxCatcher boxes;
    page->header()->archiveButton()->click();
    EXPECT_EQ(column("zaleglosci", first).toInt(), 1);
    EXPECT_TRUE(page->header()->statusLabel()->text().startsWith(QStringLiteral("Archiwum finansowe do ")));
    page->header()->archiveButton()->click();
    EXPECT_EQ(column("zaleglosci", first).toInt(), 0);
    EXPECT_TRUE(boxes.boxes.isEmpty());
}

TEST_F(AccountPageTest, ChoosingTheStoredAccountKindKeepsTheAccountNumber)
{
    // konto and rodzajKonta are set before open() so the combo starts at index 1.
    db->execute(QStringLiteral("update studenci set konto = '123', rodzajKonta = 1 where ID = :i"), {{QStringLiteral("i"), first}});
    open({});
    QComboBox *kind = page->header()->accountKind();
    ASSERT_EQ(kind->currentIndex(), 1);
    // Re-activating the stored kind keeps the account number; activating a different kind stores
    // it and clears konto to an empty string.
    emit kind->activated(1);
    EXPECT_EQ(column("konto", first).toString(), QStringLiteral("123"));
    kind->setCurrentIndex(2);
    emit kind->activated(2);
    EXPECT_EQ(column("rodzajKonta", first).toInt(), 2);
    EXPECT_EQ(column("konto", first).toString(), QString());
    EXPECT_EQ(kind->currentIndex(), 2);
}

TEST_F(AccountPageTest, PayerLineIsElidedToItsWidthWithTheWholeTextAsTooltip)
{
    // Set before open() so the payer callback returns this long text on each call.
    payerText = QStringLiteral("Przedsiębiorstwo Usług Informatycznych i Szkoleniowych Zażółć Gęślą Jaźń sp. z o.o., "
                               "ul. Długa 15, 00-950 Warszawa (5250001009)");
    open({});
    page->resize(1400, 800);
    // Showing the page gives the label real geometry and font metrics, which elision needs.
    page->show();
    ElidedLabel *payer = page->header()->payerLabel();
    payer->resize(200, payer->height());
    // At 200 px the text must end with an ellipsis character and fit the width, while the tooltip
    // keeps the whole text.
    EXPECT_TRUE(payer->text().endsWith(QChar(0x2026)));
    EXPECT_LE(payer->fontMetrics().horizontalAdvance(payer->text()), 200);
    EXPECT_EQ(payer->toolTip(), payerText);
    // 20 px of slack above the full text's advance lets it fit, so the whole text comes back with
    // no elision.
    payer->resize(payer->fontMetrics().horizontalAdvance(payerText) + 20, payer->height());
    EXPECT_EQ(payer->text(), payerText);
}

TEST_F(AccountPageTest, ChargeWithoutDueDateShowsAnEmptyDateAndKeepsItWhenEdited)
{
    // A charge with no due date, inserted before open() so the list holds two charges.
    db->execute(QStringLiteral("insert into obciazenia (IDStudenta, ZaCo, Kwota, Zaplacone, lcid) "
                               "values (:s, 'Legitymacja', 22, 0, 1045)"),
                {{QStringLiteral("s"), first}});
    open({QStringLiteral("Modyfikacja")});
    page->showTab(AccountPage::Obciazenia);
    ChargesTab *charges = page->chargesTab();
    ASSERT_EQ(charges->list()->count(), 2);
    int dated = 0;
    int undated = 0;
    // Splits the two ids by title: the row titled Legitymacja is the undated one, and the other is
    // the fixture's dated charge.
    for (const MarkupRow &row : charges->list()->rows())
        (row.runs.first().text == QStringLiteral("Legitymacja") ? undated : dated) = row.id;

    charges->list()->selectId(dated);
    EXPECT_EQ(charges->shownDue(), QDate(2025, 11, 15));
    charges->list()->selectId(undated);
    EXPECT_FALSE(charges->shownDue().isValid());
    EXPECT_TRUE(charges->dueField()->text().trimmed().isEmpty());

    charges->titleField()->setText(QStringLiteral("Legitymacja studencka"));
    // setText leaves the modified flag clear, so it is set by hand; emitting editingFinished then
    // triggers the save.
    charges->titleField()->setModified(true);
    emit charges->titleField()->editingFinished();

    const QVariant due = db->scalar(QStringLiteral("select DataWymagalnosci from obciazenia where IDObciazenia = :o"),
                                    {{QStringLiteral("o"), undated}});
    // The untouched due date may come back as NULL or as empty text, and either counts as kept
    // empty.
    EXPECT_TRUE(due.isNull() || due.toString().isEmpty());
    EXPECT_EQ(db->scalar(QStringLiteral("select ZaCo from obciazenia where IDObciazenia = :o"), {{QStringLiteral("o"), undated}})
                  .toString(),
              QStringLiteral("Legitymacja studencka"));
}

TEST_F(AccountPageTest, AChangedDueDateAloneIsSavedOnLeavingTheField)
{
    open({QStringLiteral("Modyfikacja")});
    // The window must be active for focus changes to happen, so the save on leaving the field is
    // driven by a real focus-out.
    page->show();
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    page->showTab(AccountPage::Obciazenia);
    ChargesTab *charges = page->chargesTab();
    const int charge = charges->list()->rows().first().id;
    charges->list()->selectId(charge);
    QDateEdit *due = charges->dueField();
    due->setFocus();
    due->setCurrentSection(QDateTimeEdit::DaySection);
    // Two Up presses on the day section move 15 November to 17 November.
    QTest::keyClick(due, Qt::Key_Up);
    QTest::keyClick(due, Qt::Key_Up);
    ASSERT_EQ(charges->shownDue(), QDate(2025, 11, 17));
    const auto storedDue = [this](int id) {
        return SqlValue::toDateTime(db->scalar(QStringLiteral("select DataWymagalnosci from obciazenia where IDObciazenia = :o"),
                                               {{QStringLiteral("o"), id}}))
            .date();
    };
    // Moving the focus and processing events delivers the focus-out that saves the date.
    charges->titleField()->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(storedDue(charge), QDate(2025, 11, 17));

    // Chosen in the calendar and another charge picked without the field losing the focus.
    const int other = int(db->insertReturningId(
        QStringLiteral("insert into obciazenia (IDStudenta, ZaCo, Kwota, DataWymagalnosci, Zaplacone, lcid) "
                       "values (:s, 'Legitymacja', 22, :d, 0, 1045)"),
        {{QStringLiteral("s"), first}, {QStringLiteral("d"), QDate(2025, 12, 1)}}));
    // refresh() reloads the charge list so the new row can be selected.
    page->refresh();
    page->showTab(AccountPage::Obciazenia);
    charges->list()->selectId(charge);
    due->setFocus();
    // Clicking in the calendar changes the date while the field keeps focus; picking another
    // charge must still save that date to the first charge and show the other charge's own date.
    emit due->calendarWidget()->clicked(QDate(2025, 11, 20));
    ASSERT_EQ(charges->shownDue(), QDate(2025, 11, 20));
    charges->list()->selectId(other);
    EXPECT_EQ(storedDue(charge), QDate(2025, 11, 20));
    EXPECT_EQ(storedDue(other), QDate(2025, 12, 1));
    EXPECT_EQ(charges->shownDue(), QDate(2025, 12, 1));
}

TEST_F(AccountPageTest, RecomputingReportsTheNewFiguresInTheStatusLine)
{
    open({});
    // Saldo is overwritten after open(), so the recompute has to replace it; 999 is only a value
    // it must not keep.
    db->execute(QStringLiteral("update studenci set Saldo = 999, odsetki = 0 where ID = :i"), {{QStringLiteral("i"), first}});
    QSignalSpy notes(page.get(), &AccountPage::statusMessage);
    page->recomputeButton()->click();
    ASSERT_EQ(notes.count(), 1);
    // The expected text comes from the same formatter the page uses, fed the recomputed Saldo and
    // the fixture's lcid 1045 in both lcid places.
    const QString saldo = AccountDisplay::studentSaldo(column("Saldo", first), false, 1045, std::nullopt, 1045);
    EXPECT_NE(column("Saldo", first).toDouble(), 999.0);
    EXPECT_EQ(page->header()->saldoLabel()->text(), saldo);
    // The single status message embeds the saldo text and the odsetki label text.
    EXPECT_EQ(notes.first().first().toString(),
              QStringLiteral("Przeliczono saldo i odsetki: saldo %1, odsetki %2").arg(saldo, page->header()->odsetkiLabel()->text()));
}

TEST_F(AccountPageTest, ChargeCommandsAskFirstAndRunForTheCurrentStudent)
{
    open({QStringLiteral("Modyfikacja")});
    QStringList asked;
    QStringList warned;
    QStringList dialogs;
    bool answer = false;
    // Starting from the standard interaction and replacing ask, warn and run records every
    // question, warning and dialog title; run returns Rejected, so no dialog has to be closed.
    UserInteraction interaction = UserInteraction::standard();
    interaction.ask = [&](QWidget *, const QString &, const QString &question) {
        asked.append(question);
        return answer;
    };
    interaction.warn = [&](QWidget *, const QString &, const QString &text) { warned.append(text); };
    interaction.run = [&](QDialog &dialog) {
        dialogs.append(dialog.windowTitle());
        return int(QDialog::Rejected);
    };
    page->setInteraction(interaction);

    page->header()->serialChargesAction()->trigger();
    EXPECT_EQ(asked, QStringList{QStringLiteral("Czy chcesz naliczyć nowe obciążenia dla tego studenta?")});
    // Answering no stops the command before it checks anything.
    EXPECT_TRUE(warned.isEmpty()) << "No stops the command";

    answer = true;
    page->header()->serialChargesAction()->trigger();
    // With yes the command goes on and stops at the contract date, which the fixture never sets.
    EXPECT_EQ(warned, QStringList{QStringLiteral("Student nie ma ustawionej daty umowy. Nie mogę naliczyć obciążeń")});

    // Both the add button and the payment-day action open their dialogs through run, so their
    // titles are recorded in this order.
    page->chargesTab()->addButton()->click();
    page->header()->paymentDayAction()->trigger();
    EXPECT_EQ(dialogs, (QStringList{QStringLiteral("Nowe obciążenie"), QStringLiteral("Dzień zapłaty")}));
}

TEST_F(AccountPageTest, AChargeThatCannotBeReadIsReportedNotThrown)
{
    open({QStringLiteral("Modyfikacja")});
    page->showTab(AccountPage::Obciazenia);
    ChargesTab *charges = page->chargesTab();
    charges->list()->selectId(charges->list()->rows().first().id);
    // obciazenia is dropped after the charge is selected, so the save on editingFinished fails and
    // must show one error box captioned Błąd instead of throwing.
    db->executeNative(QStringLiteral("drop table obciazenia"));
    MessageBoxCatcher boxes;
    charges->titleField()->setText(QStringLiteral("Czesne"));
    charges->titleField()->setModified(true);
    emit charges->titleField()->editingFinished();
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_EQ(boxes.boxes.first().caption, QStringLiteral("Błąd"));
}

TEST_F(AccountPageTest, AdvancedSettingsShowTheChosenInterestKindAndRecomputeTheBalance)
{
    open({QStringLiteral("Modyfikacja")});
    QPushButton *payments = page->header()->paymentsButton();
    ASSERT_TRUE(payments->isEnabled());
    ASSERT_NE(payments->menu(), nullptr);
    // The advanced action sits in the payments button's menu.
    EXPECT_TRUE(payments->menu()->actions().contains(page->header()->advancedAction()));
    EXPECT_EQ(page->header()->interestKind()->fullText(), QStringLiteral("Odsetki umowne (karne)"));

    QString title;
    // The zero-delay single shot runs inside the modal loop that trigger() starts; it picks index
    // 1 of the dialog's first combo box and accepts.
    QTimer::singleShot(0, [&title] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        dialog->findChild<QComboBox *>()->setCurrentIndex(1);
        dialog->accept();
    });
    page->header()->advancedAction()->trigger();

    EXPECT_EQ(title, QStringLiteral("Zaawansowane"));
    EXPECT_EQ(column("jakieodsetki", first).toInt(), 1);
    EXPECT_EQ(page->header()->interestKind()->fullText(), QStringLiteral("Odsetki ustawowe"));
    // Accepting stores jakieodsetki as 1, relabels the interest kind and recomputes the balance,
    // which stamps DataSalda.
    EXPECT_FALSE(column("DataSalda", first).isNull());
}

} // namespace
