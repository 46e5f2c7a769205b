/*
 * Exercises the pro-forma windows, namely the line dialog, the pro-forma dialog, the tab that
 * lists a student's pro-formas, and the dialog that binds one to an existing invoice. All of them
 * are driven through ScriptedUser: its interaction fills shown dialogs through person.fill, or
 * through a replaced run hook when a test needs the dialog's result. It also answers questions
 * through person.answer and collects notes, warnings and questions. The fixture seeds one student,
 * and its helpers write pro-formas through ProFormaInvoices and charges, payments and invoices
 * straight into their tables. The tests check widget state together with the rows left in
 * FakturaPro, FakturaProPoz, obciazenia and wplaty.
 */
#include "charging/ChargingFixture.h"
#include "charging/ui/ScriptedUser.h"

#include "banking/ui/PayerList.h"
#include "banking/ui/PayerPicker.h"
#include "core/CurrencyFormat.h"
#include "core/SqlQuery.h"
#include "invoicing/ProFormaInvoices.h"
#include "invoicing/ui/ProFormaBindingDialog.h"
#include "invoicing/ui/ProFormaDialog.h"
#include "invoicing/ui/ProFormaLineDialog.h"
#include "invoicing/ui/ProFormaTab.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>

namespace {

// Parses a decimal literal with a point, such as "451.50", into Money, so expected amounts are
// written the same way in every test.
Money amount(const char *text)
{
    return *Money::parse(QString::fromLatin1(text));
}

QString zl(const char *text)
{
    // Formats through CurrFormatFromLCID with 1045, the LCID the dialogs use unless told
    // otherwise, so expected texts come from the formatter rather than from a hand-written
    // currency string.
    return CurrFormatFromLCID(1045, amount(text));
}

class ProFormaWindowsTest : public ChargingFixture
{
protected:
    // Album number 40123 reappears in the pro-forma numbers such as 1/40123/P/2025, and the name
    // fills the first party as "Jan Kowalski".
    ProFormaWindowsTest()
    {
        student = int(insert(QStringLiteral("studenci"), {{"Imie", QStringLiteral("Jan")},
                                                          {"Nazwisko", QStringLiteral("Kowalski")},
                                                          {"NumerAlbumu", QStringLiteral("40123")},
                                                          {"AdresZameldowania", QStringLiteral("ul. Długa 5")},
                                                          {"KodZameldowania", QStringLiteral("00-950")},
                                                          {"MiastoZameldowania", QStringLiteral("Łódź")}}));
    }

    // The clock is fixed at 2025-03-10, so a pro-forma made from the tab is dated that day and
    // listed as "10.03.2025"; the overload lets a test replace person's interaction with one whose
    // run hook it scripts.
    ProFormaTab::Context tabContext() { return tabContext(person.interaction()); }
    ProFormaTab::Context tabContext(UserInteraction interaction)
    {
        return {*db, user, [] { return QDate(2025, 3, 10); }, std::move(interaction)};
    }

    ProFormaDialog::Context dialogContext(const UserInteraction &interaction)
    {
        // The dialog gets the same ProFormaInvoices as the fixture, so what it writes can be read
        // back through invoices.find and invoices.lines.
        return {invoices, *db, interaction};
    }

    // A pro-forma of the student with lines of these descriptions and values (one piece each).
    int proFormaWith(const QList<std::pair<QString, const char *>> &lines)
    {
        // Each line is one piece with its value equal to its unit amount, so the pro-forma's value
        // is the sum of the literals, e.g. "100" and "200" give 300.
        const int id = invoices.create(student, QDate(2025, 3, 10));
        for (const auto &[description, value] : lines) {
            ProFormaLine line;
            line.description = description;
            line.quantity = 1;
            line.unitAmount = amount(value);
            line.value = line.unitAmount;
            invoices.addLine(id, line);
        }
        return id;
    }

    int addCharge(const QString &zaco, const char *kwota, const char *due, int idw = 0)
    {
        // Zaplacone follows idw: a charge tied to a payment is stored as paid, while the default 0
        // leaves it unpaid and free for a new invoice.
        return int(insert(QStringLiteral("obciazenia"),
                          {{"IDStudenta", student},
                           {"ZaCo", zaco},
                           {"Kwota", QVariant::fromValue(amount(kwota))},
                           {"DataWymagalnosci", QDate::fromString(QString::fromLatin1(due), Qt::ISODate)},
                           {"Dodano", 1},
                           {"Zaplacone", idw != 0},
                           {"IDW", idw},
                           {"lcid", 1045}}));
    }

    // A payment of the student with an invoice numbered `numer`.
    int paymentWithInvoice(int numer, const char *kwota)
    {
        // The payment is dated 2025-02-03 and the faktury row gives it the invoice number that the
        // binding dialog lists, e.g. 4 shown as "4 /40123/P/2025".
        const int idw = int(insert(QStringLiteral("wplaty"), {{"IDStudenta", student},
                                                              {"ZaCo", QStringLiteral("Czesne")},
                                                              {"Kwota", QVariant::fromValue(amount(kwota))},
                                                              {"Data", QDate(2025, 2, 3)},
                                                              {"DataZaplaty", QDate(2025, 2, 3)},
                                                              {"lcid", 1045}}));
        insert(QStringLiteral("faktury"), {{"IDWplaty", idw}, {"Numer", numer}, {"data", QDate(2025, 2, 3)}});
        return idw;
    }

    // table is concatenated into the SQL as given, so it is only ever called with fixed table
    // names from these tests.
    int count(const QString &table) { return scalar(QStringLiteral("select count(*) from ") + table).toInt(); }

    QStringList invoiceTitles(int idw)
    {
        SqlQuery query = db->prepare(QStringLiteral(
            "select TytulFaktura from obciazenia where IDW = :w order by DataWymagalnosci, IDObciazenia"));
        query.bind(QStringLiteral("w"), idw).execute();
        QStringList titles;
        while (query.next())
            titles.append(query.text(0));
        return titles;
    }

    // Runs the line dialog the way a user fills it.
    static std::function<void(ProFormaLineDialog &)> typing(const QString &description, int quantity,
                                                            const QString &typedAmount)
    {
        // The amount goes in as text so the dialog's own parsing runs; the closure can be wrapped
        // by filling or called directly from a run hook.
        return [=](ProFormaLineDialog &dialog) {
            dialog.descriptionField()->setEditText(description);
            dialog.quantityField()->setValue(quantity);
            dialog.amountField()->setText(typedAmount);
        };
    }

    // The same user name goes to invoices and to the tab context.
    const QString user = QStringLiteral("Anna Nowak");
    // When fill is null, a scripted dialog ends without being accepted, as the nullopt from ask
    // and the unpaid second pro-forma in the binding test show.
    ScriptedUser person;
    // Initialised in-class from *db, which ChargingFixture as the base class has already set up.
    ProFormaInvoices invoices{*db, user};
    int student = 0;
};

// --- "Pozycja faktury" -------------------------------------------------------------------------

TEST_F(ProFormaWindowsTest, LineDialogKeepsTheValueAtQuantityTimesAmount)
{
    // The existing descriptions are offered sorted, "Czesne" before "Opłata za egzamin", although
    // they were added in the other order.
    proFormaWith({{QStringLiteral("Opłata za egzamin"), "50"}, {QStringLiteral("Czesne"), "100"}});
    ProFormaLine fresh;
    ProFormaLineDialog dialog(fresh, invoices.descriptionsInUse(), 1045);

    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Pozycja faktury"));
    QStringList offered;
    for (int i = 0; i < dialog.descriptionField()->count(); ++i)
        offered.append(dialog.descriptionField()->itemText(i));
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Czesne"), QStringLiteral("Opłata za egzamin")}));
    EXPECT_EQ(dialog.quantityField()->value(), 1);
    // With no amount typed the value shows as zero in the 1045 format.
    EXPECT_EQ(dialog.valueField()->text(), zl("0"));

    // The value recomputes on either field: 3 × 12,50 gives 37.50.
    dialog.amountField()->setText(QStringLiteral("12,50"));
    dialog.quantityField()->setValue(3);
    EXPECT_EQ(dialog.valueField()->text(), zl("37.50"));
    EXPECT_TRUE(dialog.okButton()->isEnabled());

    // A point and a blank between thousands are accepted: 3 × 1000.25 is 3000.75, then 2 × gives
    // 2000.50.
    dialog.amountField()->setText(QStringLiteral("1 000.25"));
    EXPECT_EQ(dialog.valueField()->text(), zl("3000.75")) << "a point, and a blank between thousands";
    dialog.quantityField()->setValue(2);
    EXPECT_EQ(dialog.valueField()->text(), zl("2000.50"));

    // Unparsable text blanks the value and disables OK; "0,001" parses but has a fraction below a
    // grosz, so OK stays disabled too.
    dialog.amountField()->setText(QStringLiteral("12,5x"));
    EXPECT_TRUE(dialog.valueField()->text().isEmpty());
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    dialog.amountField()->setText(QStringLiteral("0,001"));
    EXPECT_FALSE(dialog.okButton()->isEnabled()) << "whole grosze only";

    // line() takes the typed description even though "Legitymacja" is not among the offered ones;
    // 2 × 99.99 gives 199.98.
    dialog.amountField()->setText(QStringLiteral("99,99"));
    dialog.descriptionField()->setEditText(QStringLiteral("Legitymacja"));
    const ProFormaLine line = dialog.line();
    EXPECT_EQ(line.description, QStringLiteral("Legitymacja"));
    EXPECT_EQ(line.quantity, 2);
    EXPECT_EQ(line.unitAmount, amount("99.99"));
    EXPECT_EQ(line.value, amount("199.98"));
    EXPECT_TRUE(dialog.okButton()->isEnabled());
}

TEST_F(ProFormaWindowsTest, LineDialogKeepsTheIdOfTheLineItChanges)
{
    // Fields are id, description, quantity, unit amount and value; id 17 has to survive the edit,
    // since the dialog rebuilds the line from its fields.
    ProFormaLine stored{17, QStringLiteral("Czesne"), 2, amount("150"), amount("300")};
    // Opened with LCID 1031, the stored value shows in that format; raising the quantity from 2 to
    // 4 turns 150 per piece into 600.
    person.fill = filling<ProFormaLineDialog>([](ProFormaLineDialog &dialog) {
        EXPECT_EQ(dialog.descriptionField()->currentText(), QStringLiteral("Czesne"));
        EXPECT_EQ(dialog.quantityField()->value(), 2);
        EXPECT_EQ(dialog.valueField()->text(), CurrFormatFromLCID(1031, amount("300")));
        dialog.quantityField()->setValue(4);
    });
    const std::optional<ProFormaLine> changed =
        ProFormaLineDialog::ask(stored, {}, 1031, person.interaction(), nullptr);
    ASSERT_TRUE(changed.has_value());
    EXPECT_EQ(changed->id, 17);
    EXPECT_EQ(changed->value, amount("600"));

    person.fill = nullptr;
    // Without a fill the dialog is not accepted, and ask returns nullopt whatever the LCID.
    EXPECT_EQ(ProFormaLineDialog::ask(stored, {}, 1045, person.interaction(), nullptr), std::nullopt);
}

// --- "Faktura pro-forma" -----------------------------------------------------------------------

TEST_F(ProFormaWindowsTest, DialogCommandsAndOkFollowTheLines)
{
    // The first pro-forma of this student and year gets number 1/40123/P/2025, read-only; the
    // student fills the first party, and every command but adding waits for a line.
    const int id = invoices.create(student, QDate(2025, 3, 10));
    ProFormaDialog dialog(dialogContext(person.interaction()));
    dialog.load(id);

    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Faktura pro-forma"));
    EXPECT_EQ(dialog.numberField()->text(), QStringLiteral("1/40123/P/2025"));
    EXPECT_TRUE(dialog.numberField()->isReadOnly());
    EXPECT_EQ(dialog.firstParty().name->text(), QStringLiteral("Jan Kowalski"));
    EXPECT_EQ(dialog.firstParty().title->currentText(), QStringLiteral("Nabywca"));
    EXPECT_EQ(dialog.secondParty().title->currentText(), QStringLiteral("Płatnik"));
    EXPECT_TRUE(dialog.addLineButton()->isEnabled());
    EXPECT_FALSE(dialog.changeLineButton()->isEnabled());
    EXPECT_FALSE(dialog.removeLineButton()->isEnabled());
    EXPECT_FALSE(dialog.okButton()->isEnabled());

    person.fill = filling<ProFormaLineDialog>(typing(QStringLiteral("Czesne"), 2, QStringLiteral("150,50")));
    // The line is written to FakturaProPoz as soon as it is added, not on OK; 2 × 150,50 gives
    // 301.
    dialog.addLineButton()->click();
    ASSERT_EQ(dialog.lineGrid()->rowCount(), 1);
    EXPECT_EQ(dialog.lineGrid()->item(0, 0)->text(), QStringLiteral("Czesne"));
    EXPECT_EQ(dialog.valueField()->text(), zl("301"));
    EXPECT_TRUE(dialog.changeLineButton()->isEnabled());
    EXPECT_TRUE(dialog.removeLineButton()->isEnabled());
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    EXPECT_EQ(count(QStringLiteral("FakturaProPoz")), 1) << "a line is written as it is added";

    // Changing the selected line to 3 pieces gives 451.50, which is stored on the pro-forma at
    // once.
    person.fill = filling<ProFormaLineDialog>([](ProFormaLineDialog &line) { line.quantityField()->setValue(3); });
    dialog.changeLineButton()->click();
    EXPECT_EQ(dialog.valueField()->text(), zl("451.50"));
    EXPECT_EQ(invoices.find(id)->value, amount("451.50"));

    // Choosing Euro only switches the display to the 1031 format; the amount stays 451.50.
    dialog.currencyField()->setCurrentText(QStringLiteral("Euro"));
    EXPECT_EQ(dialog.valueField()->text(), CurrFormatFromLCID(1031, amount("451.50")));

    // With the last line removed, the stored value drops to zero and accept() is refused, so the
    // dialog never reports Accepted for an empty pro-forma.
    dialog.removeLineButton()->click();
    EXPECT_EQ(dialog.lineGrid()->rowCount(), 0);
    EXPECT_FALSE(dialog.changeLineButton()->isEnabled());
    EXPECT_FALSE(dialog.removeLineButton()->isEnabled());
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    EXPECT_EQ(count(QStringLiteral("FakturaProPoz")), 0);
    EXPECT_EQ(invoices.find(id)->value, Money());
    dialog.accept();
    EXPECT_NE(dialog.result(), QDialog::Accepted) << "no pro-forma without a line";
}

TEST_F(ProFormaWindowsTest, OkSavesTheFieldsAndCancelOfAnExistingOneLeavesThem)
{
    const int id = proFormaWith({{QStringLiteral("Czesne"), "300"}});
    // The payer row the picker offers for the second party.
    const int payer = int(insert(QStringLiteral("platnicy"), {{"nazwa", QStringLiteral("Żółta Sp. z o.o.")},
                                                              {"adres", QStringLiteral("ul. Świerkowa 1")},
                                                              {"kod", QStringLiteral("90-001")},
                                                              {"miasto", QStringLiteral("Gdańsk")},
                                                              {"nip", QStringLiteral("5250001009")}}));
    // The user changes the fields, takes the second party from the payers
    // with "Wstaw", and confirms or cancels.
    const auto editing = [&](bool confirm) {
        // The run hook sees two dialogs: the PayerPicker that "Wstaw" opens inside the pro-forma
        // dialog, where the payer is chosen, and the pro-forma dialog itself, where the fields are
        // changed.
        UserInteraction scripted = person.interaction();
        scripted.run = [payer, confirm](QDialog &shown) {
            if (auto *picker = qobject_cast<PayerPicker *>(&shown)) {
                EXPECT_TRUE(picker->list()->select(payer));
                picker->okButton()->click();
                return picker->result();
            }
            auto *dialog = qobject_cast<ProFormaDialog *>(&shown);
            EXPECT_NE(dialog, nullptr);
            if (dialog == nullptr)
                return int(QDialog::Rejected);
            dialog->methodField()->setCurrentText(QStringLiteral("Karta"));
            dialog->termField()->setValue(14);
            dialog->paidField()->setChecked(true);
            dialog->paidOnField()->setDate(QDate(2025, 3, 12));
            // The title is set before "Wstaw" copies the payer in; the checks show that the insert
            // fills only the second party.
            dialog->secondParty().title->setCurrentText(QStringLiteral("Odbiorca"));
            dialog->secondParty().insert->click();
            EXPECT_EQ(dialog->secondParty().name->text(), QStringLiteral("Żółta Sp. z o.o."));
            EXPECT_EQ(dialog->secondParty().city->text(), QStringLiteral("Gdańsk"));
            EXPECT_EQ(dialog->firstParty().name->text(), QStringLiteral("Jan Kowalski")) << "only the tab's party";
            // Rejecting after the changes tests that nothing typed so far reaches the database.
            if (!confirm)
                return int(QDialog::Rejected);
            dialog->okButton()->click();
            return dialog->result();
        };
        // false is passed for an existing pro-forma; edit returns whether it was confirmed, which
        // the two expectations below read as a boolean.
        return ProFormaDialog::edit({invoices, *db, scripted}, id, false, nullptr);
    };

    // After cancelling, the stored defaults stay (Przelew, 7 days, unpaid, empty second party) and
    // the existing line is not deleted.
    EXPECT_FALSE(editing(false));
    const ProForma kept = *invoices.find(id);
    EXPECT_EQ(kept.method, QStringLiteral("Przelew"));
    EXPECT_EQ(kept.termDays, 7);
    EXPECT_FALSE(kept.paid);
    EXPECT_TRUE(kept.second.name.isEmpty());
    EXPECT_EQ(invoices.lines(id).size(), 1) << "an existing pro-forma stays";

    // Confirming saves the payer's address, postal code and NIP along with the other fields; the
    // value still comes from the one 300 line.
    EXPECT_TRUE(editing(true));
    const ProForma saved = *invoices.find(id);
    EXPECT_EQ(saved.method, QStringLiteral("Karta"));
    EXPECT_EQ(saved.termDays, 14);
    EXPECT_EQ(saved.second.title, QStringLiteral("Odbiorca"));
    EXPECT_EQ(saved.second.name, QStringLiteral("Żółta Sp. z o.o."));
    EXPECT_EQ(saved.second.address, QStringLiteral("ul. Świerkowa 1"));
    EXPECT_EQ(saved.second.postalCode, QStringLiteral("90-001"));
    EXPECT_EQ(saved.second.nip, QStringLiteral("5250001009"));
    EXPECT_EQ(saved.first.name, QStringLiteral("Jan Kowalski"));
    EXPECT_TRUE(saved.paid);
    EXPECT_EQ(saved.paidOn, QDate(2025, 3, 12));
    EXPECT_EQ(saved.value, amount("300"));
    EXPECT_TRUE(person.warnings.isEmpty()) << person.warnings.join(u'\n').toStdString();
}

// --- the tab -----------------------------------------------------------------------------------

TEST_F(ProFormaWindowsTest, NewProFormaCancelledLeavesNoRowAndNoLine)
{
    // The sentinels of −1 show whether the run hook reached those lines at all.
    int listedWhileOpen = -1;
    int linesWhileOpen = -1;
    ProFormaTab *shownTab = nullptr;
    UserInteraction cancelling = person.interaction();
    cancelling.run = [&](QDialog &shown) {
        if (auto *lineDialog = qobject_cast<ProFormaLineDialog *>(&shown)) {
            typing(QStringLiteral("Czesne"), 1, QStringLiteral("300"))(*lineDialog);
            lineDialog->okButton()->click();
            return lineDialog->result();
        }
        auto *dialog = qobject_cast<ProFormaDialog *>(&shown);
        EXPECT_NE(dialog, nullptr);
        if (dialog == nullptr)
            return int(QDialog::Rejected);
        // While the dialog is open the new pro-forma already exists, as the tab lists it and its
        // line is in FakturaProPoz; cancelling has to remove both.
        listedWhileOpen = int(shownTab->proFormas().size());
        dialog->addLineButton()->click();
        linesWhileOpen = count(QStringLiteral("FakturaProPoz"));
        return int(QDialog::Rejected);
    };
    ProFormaTab tab(tabContext(cancelling));
    shownTab = &tab;
    tab.setStudent(student);
    ASSERT_TRUE(tab.addButton()->isEnabled());

    tab.addButton()->click();

    EXPECT_EQ(listedWhileOpen, 1);
    EXPECT_EQ(linesWhileOpen, 1);
    EXPECT_EQ(count(QStringLiteral("FakturaPro")), 0);
    EXPECT_EQ(count(QStringLiteral("FakturaProPoz")), 0);
    EXPECT_EQ(tab.grid()->rowCount(), 0);
    EXPECT_TRUE(person.warnings.isEmpty()) << person.warnings.join(u'\n').toStdString();
}

TEST_F(ProFormaWindowsTest, NewProFormaConfirmedIsListedAndSelected)
{
    // Clicking add inside the pro-forma dialog opens the line dialog nested in it, so the fill
    // sees two dialogs, which person.dialogs counts.
    person.fill = [this](QDialog &shown) {
        if (auto *lineDialog = qobject_cast<ProFormaLineDialog *>(&shown)) {
            typing(QStringLiteral("Czesne"), 2, QStringLiteral("600"))(*lineDialog);
            return;
        }
        auto *dialog = qobject_cast<ProFormaDialog *>(&shown);
        ASSERT_NE(dialog, nullptr);
        dialog->addLineButton()->click();
    };
    ProFormaTab tab(tabContext());
    tab.setStudent(student);
    tab.addButton()->click();

    ASSERT_EQ(tab.grid()->rowCount(), 1);
    // The new pro-forma is selected; the grid columns are number, date, value (2 × 600 = 1200),
    // paid flag and first party name.
    EXPECT_EQ(tab.currentProFormaId(), tab.proFormas().first().id);
    EXPECT_EQ(tab.grid()->item(0, 0)->text(), QStringLiteral("1/40123/P/2025"));
    EXPECT_EQ(tab.grid()->item(0, 1)->text(), QStringLiteral("10.03.2025"));
    EXPECT_EQ(tab.grid()->item(0, 2)->text(), zl("1200"));
    EXPECT_EQ(tab.grid()->item(0, 3)->text(), QStringLiteral("Nie"));
    EXPECT_EQ(tab.grid()->item(0, 4)->text(), QStringLiteral("Jan Kowalski"));
    EXPECT_EQ(person.dialogs, 2);
}

TEST_F(ProFormaWindowsTest, CommandsWaitForAProFormaAndInvoicingForAnUnpaidOne)
{
    // The first pro-forma is marked paid through save, so the tab sees one paid and one open.
    const int paid = proFormaWith({{QStringLiteral("Czesne"), "100"}});
    ProForma paidOne = *invoices.find(paid);
    paidOne.paid = true;
    invoices.save(paidOne);
    const int open = proFormaWith({{QStringLiteral("Czesne"), "200"}});

    ProFormaTab tab(tabContext());
    // Without a student only add is checked; it stays off.
    EXPECT_FALSE(tab.addButton()->isEnabled()) << "no student";
    tab.setStudent(student);
    ASSERT_EQ(tab.grid()->rowCount(), 2);
    EXPECT_TRUE(tab.addButton()->isEnabled());
    // A student is set but nothing is selected, so every command that needs a pro-forma is off.
    for (QPushButton *button : {tab.changeButton(), tab.removeButton(), tab.printButton(), tab.invoiceButton()})
        EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();

    ASSERT_TRUE(tab.select(open));
    for (QPushButton *button : {tab.changeButton(), tab.removeButton(), tab.printButton(), tab.invoiceButton()})
        EXPECT_TRUE(button->isEnabled()) << button->text().toStdString();
    // Invoicing is a menu with two actions: a new invoice or binding to an existing one.
    ASSERT_NE(tab.invoiceButton()->menu(), nullptr);
    QStringList items;
    for (QAction *action : tab.invoiceButton()->menu()->actions())
        items.append(action->text());
    EXPECT_EQ(items, (QStringList{QStringLiteral("&Nową..."), QStringLiteral("&Do istniejącej...")}));

    // A paid pro-forma can still be changed and printed, but neither invoicing action is enabled,
    // and column 3 reads "Tak".
    ASSERT_TRUE(tab.select(paid));
    EXPECT_TRUE(tab.changeButton()->isEnabled());
    EXPECT_TRUE(tab.printButton()->isEnabled());
    EXPECT_FALSE(tab.invoiceButton()->isEnabled());
    EXPECT_FALSE(tab.newInvoiceAction()->isEnabled());
    EXPECT_FALSE(tab.existingInvoiceAction()->isEnabled());
    EXPECT_EQ(tab.grid()->item(tab.grid()->currentRow(), 3)->text(), QStringLiteral("Tak"));

    // Student 0 clears the list and disables adding again.
    tab.setStudent(0);
    EXPECT_EQ(tab.grid()->rowCount(), 0);
    EXPECT_FALSE(tab.addButton()->isEnabled());
}

TEST_F(ProFormaWindowsTest, RemoveAsksAndRemovesTheProFormaWithItsLines)
{
    const int kept = proFormaWith({{QStringLiteral("Akademik"), "80"}});
    const int removed = proFormaWith({{QStringLiteral("Czesne"), "100"}, {QStringLiteral("Wpisowe"), "50"}});
    ProFormaTab tab(tabContext());
    tab.setStudent(student);
    ASSERT_TRUE(tab.select(removed));

    // Declining the question leaves both pro-formas; accepting it removes the selected one with
    // both of its lines, leaves the other's line, and clears the selection.
    person.answer = false;
    tab.removeButton()->click();
    EXPECT_EQ(person.questions,
              QStringList{QStringLiteral("Czy na pewno chcesz usunąć zaznaczoną fakturę pro-forma?")});
    EXPECT_EQ(count(QStringLiteral("FakturaPro")), 2);
    EXPECT_EQ(tab.grid()->rowCount(), 2);

    person.answer = true;
    tab.removeButton()->click();
    EXPECT_EQ(person.questions.size(), 2);
    EXPECT_FALSE(invoices.find(removed).has_value());
    EXPECT_TRUE(invoices.lines(removed).isEmpty());
    EXPECT_EQ(count(QStringLiteral("FakturaProPoz")), 1);
    ASSERT_EQ(tab.grid()->rowCount(), 1);
    EXPECT_EQ(tab.proFormas().first().id, kept);
    EXPECT_EQ(tab.currentProFormaId(), 0);
    EXPECT_FALSE(tab.removeButton()->isEnabled());
}

TEST_F(ProFormaWindowsTest, PrintShowsThePrintDialogForTheSelectedProForma)
{
    proFormaWith({{QStringLiteral("Akademik"), "80"}});
    const int printed = proFormaWith({{QStringLiteral("Czesne"), "100"}});
    QString document;
    UserInteraction cancelling = person.interaction();
    // Cancelling the print dialog right after reading the printer's document name keeps the test
    // from printing.
    cancelling.run = [&document](QDialog &shown) {
        auto *dialog = qobject_cast<QPrintDialog *>(&shown);
        EXPECT_NE(dialog, nullptr);
        if (dialog != nullptr)
            document = dialog->printer()->docName();
        return int(QDialog::Rejected);
    };
    ProFormaTab tab(tabContext(cancelling));
    tab.setStudent(student);
    ASSERT_TRUE(tab.select(printed));

    tab.printButton()->click();

    // The document is named after the pro-forma's number ("/" cannot stand in a file name).
    EXPECT_TRUE(document.contains(QStringLiteral("2_40123_P_2025"))) << document.toStdString();
    // The selected pro-forma is the second one created, so its number 2 appears and the other's 1
    // does not.
    EXPECT_FALSE(document.contains(QStringLiteral("1_40123_P_2025"))) << document.toStdString();
    EXPECT_TRUE(person.warnings.isEmpty()) << person.warnings.join(u'\n').toStdString();
}

TEST_F(ProFormaWindowsTest, NewInvoiceWithNothingMatchingSaysNoInvoiceWasMade)
{
    // Two lines and a single unpaid charge equal to their sum: it stands for neither line.
    const int id = proFormaWith({{QStringLiteral("Czesne"), "100"}, {QStringLiteral("Wpisowe"), "200"}});
    // The unpaid charge equals the 300 sum but neither 100 nor 200, so no invoice is made: no
    // payment row, the charge stays unpaid and neither signal fires.
    addCharge(QStringLiteral("Czesne - rata 1"), "300", "2025-03-01");
    ProFormaTab tab(tabContext());
    tab.setStudent(student);
    ASSERT_TRUE(tab.select(id));
    QSignalSpy changed(&tab, &ProFormaTab::accountChanged);
    QSignalSpy payment(&tab, &ProFormaTab::paymentDialogRequested);

    tab.newInvoiceAction()->trigger();

    EXPECT_EQ(person.notes, QStringList{QStringLiteral("Faktura NIE utworzona")});
    EXPECT_EQ(count(QStringLiteral("wplaty")), 0);
    EXPECT_EQ(scalar(QStringLiteral("select Zaplacone from obciazenia")).toInt(), 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(payment.count(), 0);
    EXPECT_EQ(tab.grid()->item(0, 3)->text(), QStringLiteral("Nie"));
}

TEST_F(ProFormaWindowsTest, NewInvoiceFromTheLinesIsAnnouncedAndTheAccountReloaded)
{
    // With no unpaid charges, the invoice is made from the lines: accountChanged carries the new
    // payment's id, and that payment's charges carry the line descriptions as invoice titles in
    // line order.
    const int id = proFormaWith({{QStringLiteral("Czesne"), "100"}, {QStringLiteral("Wpisowe"), "200"}});
    ProFormaTab tab(tabContext());
    tab.setStudent(student);
    ASSERT_TRUE(tab.select(id));
    QSignalSpy changed(&tab, &ProFormaTab::accountChanged);

    tab.newInvoiceAction()->trigger();

    EXPECT_EQ(person.notes, QStringList{QStringLiteral("Faktura utworzona")});
    ASSERT_EQ(changed.count(), 1);
    const int paymentId = changed.first().first().toInt();
    EXPECT_EQ(scalar(QStringLiteral("select IDW from wplaty")).toInt(), paymentId);
    EXPECT_EQ(invoiceTitles(paymentId), (QStringList{QStringLiteral("Czesne"), QStringLiteral("Wpisowe")}));
    EXPECT_EQ(tab.currentProFormaId(), id);
    EXPECT_EQ(tab.grid()->item(0, 3)->text(), QStringLiteral("Tak"));
    EXPECT_FALSE(tab.invoiceButton()->isEnabled());
}

TEST_F(ProFormaWindowsTest, NewInvoiceOfChargesSummingToTheValueAsksForThePaymentDialog)
{
    // Charges of 100 and 200 sum to the 300 value and the 50 one is left out; instead of writing a
    // payment, the tab emits paymentDialogRequested with the pro-forma id and those two charge ids
    // in due order.
    const int id = proFormaWith({{QStringLiteral("Czesne"), "300"}});
    const int first = addCharge(QStringLiteral("Czesne - rata 1"), "100", "2025-01-10");
    const int second = addCharge(QStringLiteral("Czesne - rata 2"), "200", "2025-02-10");
    addCharge(QStringLiteral("Czesne - rata 3"), "50", "2025-03-10");
    ProFormaTab tab(tabContext());
    tab.setStudent(student);
    ASSERT_TRUE(tab.select(id));
    QSignalSpy changed(&tab, &ProFormaTab::accountChanged);
    QSignalSpy payment(&tab, &ProFormaTab::paymentDialogRequested);

    tab.newInvoiceAction()->trigger();

    ASSERT_EQ(payment.count(), 1);
    EXPECT_EQ(payment.first().at(0).toInt(), id);
    EXPECT_EQ(payment.first().at(1).value<QList<int>>(), (QList<int>{first, second}));
    EXPECT_TRUE(person.notes.isEmpty());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(count(QStringLiteral("wplaty")), 0);
}

// --- "Przypisanie do istniejącej faktury" ------------------------------------------------------

TEST_F(ProFormaWindowsTest, BindingWaitsForAnInvoiceThatAgreesWithTheProForma)
{
    // Three invoiced payments: number 4 has one 300 charge (wrong count), 5 has 100 and 200 (a
    // match), and 6 has 100 and 150, totalling 250 (wrong value).
    const int id = proFormaWith({{QStringLiteral("Usługa edukacyjna"), "100"}, {QStringLiteral("Wpisowe"), "200"}});
    const int single = paymentWithInvoice(4, "300");
    addCharge(QStringLiteral("Czesne"), "300", "2025-01-10", single);
    const int pair = paymentWithInvoice(5, "300");
    addCharge(QStringLiteral("Czesne - rata 1"), "100", "2025-01-10", pair);
    addCharge(QStringLiteral("Czesne - rata 2"), "200", "2025-02-10", pair);
    const int other = paymentWithInvoice(6, "250");
    addCharge(QStringLiteral("Akademik 1"), "100", "2025-01-10", other);
    addCharge(QStringLiteral("Akademik 2"), "150", "2025-02-10", other);

    // The clock is fixed at 2025-03-11 09:00; its date becomes the pro-forma's paidOn after
    // binding.
    ProFormaBindingDialog dialog({invoices, [] { return QDateTime(QDate(2025, 3, 11), QTime(9, 0)); },
                                  person.interaction()},
                                 id);
    dialog.load(student);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Przypisanie do istniejącej faktury"));
    ASSERT_EQ(dialog.invoiceList()->count(), 3);
    EXPECT_TRUE(dialog.invoiceList()->item(0)->text().startsWith(QStringLiteral("4 /40123/P/2025")));
    EXPECT_EQ(dialog.lineList()->count(), 2);
    EXPECT_EQ(dialog.descriptionChoice()->count(), 2);
    // Until an invoice is chosen OK is off and no problem is shown.
    EXPECT_FALSE(dialog.okButton()->isEnabled()) << "no invoice chosen";
    EXPECT_TRUE(dialog.problemLabel()->isHidden());

    dialog.invoiceList()->setCurrentRow(0);
    EXPECT_EQ(dialog.chosenPayment(), single);
    EXPECT_EQ(dialog.chargeGrid()->rowCount(), 1);
    EXPECT_FALSE(dialog.problemLabel()->isHidden());
    EXPECT_EQ(dialog.problemLabel()->text(), QStringLiteral("Ilość pozycji na fakturze jest inna, niż na pro-formie"));
    EXPECT_FALSE(dialog.okButton()->isEnabled());

    // Two charges pass the count check, so the value check speaks: 250 against 300.
    dialog.invoiceList()->setCurrentRow(2);
    EXPECT_EQ(dialog.problemLabel()->text(), QStringLiteral("Ilość wartość faktury jest inna, niż wartość pro-formy"));
    EXPECT_FALSE(dialog.okButton()->isEnabled());

    // The matching invoice clears the problem; each charge starts with the line description at the
    // same position.
    dialog.invoiceList()->setCurrentRow(1);
    EXPECT_TRUE(dialog.problemLabel()->isHidden());
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    ASSERT_EQ(dialog.chargeGrid()->rowCount(), 2);
    EXPECT_EQ(dialog.descriptionsByCharge(),
              (QStringList{QStringLiteral("Usługa edukacyjna"), QStringLiteral("Wpisowe")}));

    // "Wiązanie:" follows the charge; "Przypisz" puts the choice at its position.
    dialog.chargeGrid()->selectRow(1);
    // The binding label shows the description of the selected charge.
    EXPECT_EQ(dialog.bindingLabel()->text(), QStringLiteral("Wpisowe"));
    dialog.descriptionChoice()->setCurrentText(QStringLiteral("Usługa edukacyjna"));
    dialog.assignButton()->click();
    EXPECT_EQ(dialog.bindingLabel()->text(), QStringLiteral("Usługa edukacyjna"));
    EXPECT_EQ(dialog.chargeGrid()->item(1, 1)->text(), QStringLiteral("Usługa edukacyjna"));
    dialog.chargeGrid()->selectRow(0);
    dialog.descriptionChoice()->setCurrentText(QStringLiteral("Wpisowe"));
    dialog.assignButton()->click();
    EXPECT_EQ(dialog.descriptionsByCharge(),
              (QStringList{QStringLiteral("Wpisowe"), QStringLiteral("Usługa edukacyjna")}));

    // OK writes the chosen descriptions as TytulFaktura of the pair's charges, leaves the single
    // invoice's charge untitled, and marks the pro-forma paid on the clock's date.
    dialog.okButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(invoiceTitles(pair), (QStringList{QStringLiteral("Wpisowe"), QStringLiteral("Usługa edukacyjna")}));
    EXPECT_TRUE(invoiceTitles(single).first().isEmpty());
    EXPECT_TRUE(invoices.find(id)->paid);
    EXPECT_EQ(invoices.find(id)->paidOn, QDate(2025, 3, 11));
}

TEST_F(ProFormaWindowsTest, BindingFromTheTabReloadsTheAccountWithThePayment)
{
    const int id = proFormaWith({{QStringLiteral("Czesne"), "300"}});
    const int idw = paymentWithInvoice(4, "300");
    addCharge(QStringLiteral("Czesne - rata 1"), "300", "2025-01-10", idw);
    ProFormaTab tab(tabContext());
    tab.setStudent(student);
    ASSERT_TRUE(tab.select(id));
    QSignalSpy changed(&tab, &ProFormaTab::accountChanged);

    person.fill = filling<ProFormaBindingDialog>(
        [](ProFormaBindingDialog &dialog) { dialog.invoiceList()->setCurrentRow(0); });
    tab.existingInvoiceAction()->trigger();

    // Binding from the tab reports the bound payment's id through accountChanged and shows the
    // pro-forma as paid.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().first().toInt(), idw);
    EXPECT_EQ(invoiceTitles(idw), QStringList{QStringLiteral("Czesne")});
    EXPECT_EQ(tab.grid()->item(0, 3)->text(), QStringLiteral("Tak"));

    // Cancelled: nothing to reload.
    const int second = proFormaWith({{QStringLiteral("Czesne"), "300"}});
    // The new pro-forma was written behind the tab's back, so reload is needed before it can be
    // selected.
    tab.reload();
    ASSERT_TRUE(tab.select(second));
    // With no fill the binding dialog is cancelled: no further accountChanged, and the pro-forma
    // stays unpaid.
    person.fill = nullptr;
    tab.existingInvoiceAction()->trigger();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(invoices.find(second)->paid);
}

} // namespace
