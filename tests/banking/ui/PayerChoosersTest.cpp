/*
 * Tests DocumentPartiesDialog and PayerPicker by handing each chooser a script that runs once its
 * dialog is shown. The script inspects and drives the widgets, then ends the dialog with OK or
 * Cancel, and the test compares what ask or pick returned. Dialogs the chooser opens itself, such
 * as "Płatnik", go to the fixture's ScriptedUser, which typeName tells what to type. Every test
 * starts from the fixture's four payers and one student.
 */
#include "PayerWindowsFixture.h"

#include "banking/ui/DocumentPartiesDialog.h"
#include "banking/ui/PayerPicker.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

namespace {

using Parties = DocumentPartiesDialog::Parties;
using Side = DocumentPartiesDialog::Side;

class PayerChoosersTest : public PayerWindowsFixture
{
protected:
    // Always asks about the fixture's student; driving hands the dialog to `script` and leaves any
    // nested dialog to `user`.
    std::optional<Parties> chooseParties(const Parties &preselected, std::function<void(DocumentPartiesDialog &)> script)
    {
        return DocumentPartiesDialog::ask(*db, student, preselected, driving<DocumentPartiesDialog>(script), nullptr);
    }

    std::optional<Payer> pickPayer(std::function<void(PayerPicker &)> script)
    {
        return PayerPicker::pick(*db, driving<PayerPicker>(script), nullptr);
    }

    // The list of a side, its caption and "Wyszukaj" can be used.
    static bool choosable(const Side &side)
    {
        // All three widgets must be enabled, so EXPECT_FALSE here holds as soon as any one of them
        // is disabled.
        return side.list->grid()->isEnabled() && side.list->caption()->isEnabled() && side.list->searchField()->isEnabled();
    }
};

// The four fixture payers exist, so change and remove stay enabled on both tabs even while the
// lists themselves are switched off.
TEST_F(PayerChoosersTest, PartiesDialogEnablesTheListOfAnotherPartyAndOffersTheStudentWhileTheStudentPays)
{
    chooseParties({}, [](DocumentPartiesDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Wybierz płatnika"));
        EXPECT_EQ(dialog.tabs()->currentIndex(), 0);
        EXPECT_EQ(dialog.tabs()->tabText(0), QStringLiteral("Płatnik"));
        EXPECT_EQ(dialog.tabs()->tabText(1), QStringLiteral("Odbiorca"));
        const Side &payer = dialog.payerSide();
        const Side &recipient = dialog.recipientSide();
        EXPECT_TRUE(payer.student->isChecked());
        EXPECT_EQ(payer.other->text(), QStringLiteral("Inny płatnik"));
        EXPECT_EQ(recipient.other->text(), QStringLiteral("Inny odbiorca"));
        EXPECT_FALSE(choosable(payer));
        EXPECT_FALSE(choosable(recipient));
        EXPECT_FALSE(dialog.addStudentButton()->isHidden());
        for (const Side *side : {&payer, &recipient}) {
            EXPECT_TRUE(side->list->changeButton()->isEnabled());
            EXPECT_TRUE(side->list->removeButton()->isEnabled());
        }

        // Choosing another payer enables only the payer tab's list and hides the add-student
        // button; the recipient tab keeps its own state.
        payer.other->setChecked(true);
        EXPECT_TRUE(choosable(payer));
        EXPECT_FALSE(choosable(recipient));
        EXPECT_TRUE(dialog.addStudentButton()->isHidden());
        recipient.other->setChecked(true);
        EXPECT_TRUE(choosable(recipient));
        recipient.student->setChecked(true);
        EXPECT_FALSE(choosable(recipient));
        // OK is enabled here with another payer chosen, since the payer list has payers to offer.
        EXPECT_TRUE(dialog.okButton()->isEnabled());
    });
}

// With the table empty, a side set to another party cannot be confirmed; going back to the student
// makes OK available again.
TEST_F(PayerChoosersTest, PartiesDialogWithoutPayersOffersOnlyTheStudent)
{
    db->execute(QStringLiteral("delete from platnicy"));
    chooseParties({}, [](DocumentPartiesDialog &dialog) {
        const Side &payer = dialog.payerSide();
        EXPECT_FALSE(payer.list->changeButton()->isEnabled());
        EXPECT_FALSE(payer.list->removeButton()->isEnabled());
        EXPECT_TRUE(payer.list->addButton()->isEnabled());
        payer.other->setChecked(true);
        EXPECT_FALSE(dialog.okButton()->isEnabled());
        payer.student->setChecked(true);
        EXPECT_TRUE(dialog.okButton()->isEnabled());
    });
}

TEST_F(PayerChoosersTest, PartiesDialogReturnsTheChosenPartiesAndRoles)
{
    // Index 0 picks the payer side and any other index the recipient side.
    const auto tab = [](DocumentPartiesDialog &dialog, int index) {
        return index == 0 ? dialog.payerSide() : dialog.recipientSide();
    };
    // Each Parties value holds a payer then a recipient as {id, role}; id 0 stands for the
    // student, and the defaults are role 0 for the payer and role 1 for the recipient.
    const struct
    {
        const char *name;
        Parties preselected;
        std::function<void(DocumentPartiesDialog &)> choose;
        Parties expected;
    } cases[] = {
        {"defaults", {}, [](DocumentPartiesDialog &) {}, {{0, 0}, {0, 1}}},
        {"preselection kept", {{ids[1], 2}, {ids[3], 0}}, [](DocumentPartiesDialog &) {}, {{ids[1], 2}, {ids[3], 0}}},
        {"unknown roles become the defaults", {{0, 7}, {0, -1}}, [](DocumentPartiesDialog &) {}, {{0, 0}, {0, 1}}},
        {"other payer and recipient with roles",
         {},
         [&](DocumentPartiesDialog &dialog) {
             tab(dialog, 0).other->setChecked(true);
             tab(dialog, 0).list->select(ids[2]);
             // Role index 2 comes back as role 2 in the payer pair.
             tab(dialog, 0).role->setCurrentIndex(2);
             tab(dialog, 1).other->setChecked(true);
             // The search is a case-insensitive prefix match, so "ż" makes "Żabka Polska Sp. z
             // o.o." (ids[1]) current; the recipient's role is left at its default of 1.
             tab(dialog, 1).list->searchField()->setText(QStringLiteral("ż"));
         },
         {{ids[2], 2}, {ids[1], 1}}},
        {"back to the student",
         {{ids[1], 1}, {ids[2], 2}},
         [&](DocumentPartiesDialog &dialog) {
             // Switching both sides back to the student turns the ids into 0 but keeps the
             // preselected roles 1 and 2.
             tab(dialog, 0).student->setChecked(true);
             tab(dialog, 1).student->setChecked(true);
         },
         {{0, 1}, {0, 2}}},
    };
    // Each case opens a fresh dialog, and SCOPED_TRACE names the case in any failure.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Parties> chosen = chooseParties(c.preselected, [&](DocumentPartiesDialog &dialog) {
            c.choose(dialog);
            dialog.okButton()->click();
        });
        EXPECT_EQ(chosen, std::optional<Parties>(c.expected));
    }
}

// Cancel yields nullopt even after the payer side was changed; the picker behaves the same way.
TEST_F(PayerChoosersTest, CancelChoosesNothing)
{
    EXPECT_EQ(chooseParties({}, [](DocumentPartiesDialog &dialog) {
                  dialog.payerSide().other->setChecked(true);
                  dialog.cancelButton()->click();
              }),
              std::nullopt);
    EXPECT_EQ(pickPayer([](PayerPicker &picker) { picker.cancelButton()->click(); }), std::nullopt);
}

// The add-student button creates a payer from the student's name and registration address, makes
// it current on the payer tab and lists it on the recipient tab.
TEST_F(PayerChoosersTest, StudentAddedAsPayerIsListedOnBothTabsAndCanBeChosen)
{
    const std::optional<Parties> chosen = chooseParties({}, [this](DocumentPartiesDialog &dialog) {
        dialog.addStudentButton()->click();
        const Side &payer = dialog.payerSide();
        EXPECT_EQ(current(*payer.list), QStringLiteral("Łucja Świątek"));
        EXPECT_TRUE(names(*dialog.recipientSide().list).contains(QStringLiteral("Łucja Świątek")));
        payer.other->setChecked(true);
        dialog.okButton()->click();
    });
    ASSERT_TRUE(chosen);
    // The new payer follows the four fixture payers, so it is the fifth (index 4); QList::value
    // would return an empty Payer if it were missing.
    const Payer added = Payers(*db).all().value(4);
    EXPECT_EQ(added.nazwa, QStringLiteral("Łucja Świątek"));
    EXPECT_EQ(added.miasto, QStringLiteral("Kraków"));
    EXPECT_EQ(chosen->payer.idplatnika, added.idplatnika);
}

// Every "Płatnik" dialog opened here gets "Delta" typed into its name field.
TEST_F(PayerChoosersTest, EachTabsCommandsActOnItsOwnListAndBothListsShowTheResult)
{
    typeName(QStringLiteral("Delta"));
    chooseParties({{ids[0], 0}, {ids[2], 1}}, [this](DocumentPartiesDialog &dialog) {
        const Side &payer = dialog.payerSide();
        const Side &recipient = dialog.recipientSide();
        // The recipient's current payer is ids[2] ("Beta sp. j."), so the rename shows in place on
        // the payer list while the payer's current row stays "Alfa S.A.".
        recipient.list->changeButton()->click();
        EXPECT_EQ(names(*payer.list), (QStringList{"Alfa S.A.", "Żabka Polska Sp. z o.o.", "Delta", "alfred Kowalski"}));
        EXPECT_EQ(current(*payer.list), QStringLiteral("Alfa S.A."));

        // The added "Delta" is appended as the fifth row and becomes current only on the tab that
        // added it.
        recipient.list->addButton()->click();
        EXPECT_EQ(names(*payer.list).value(4), QStringLiteral("Delta"));
        EXPECT_EQ(current(*recipient.list), QStringLiteral("Delta"));
        EXPECT_EQ(current(*payer.list), QStringLiteral("Alfa S.A."));

        payer.list->removeButton()->click();
        EXPECT_FALSE(names(*recipient.list).contains(QStringLiteral("Alfa S.A.")));
    });
    EXPECT_TRUE(user.warnings.isEmpty());
}

// The payer is changed in the database before the picker opens, so the picker must read fresh data
// and not a copy taken earlier.
TEST_F(PayerChoosersTest, PickerReturnsTheCurrentPayersData)
{
    Payers(*db).update({ids[2], QStringLiteral("Beta sp. j."), QStringLiteral("ul. Krótka 2"),
                        QStringLiteral("525-000-11-22"), QStringLiteral("60-001"), QStringLiteral("Poznań")});
    const std::optional<Payer> picked = pickPayer([](PayerPicker &picker) {
        EXPECT_EQ(picker.windowTitle(), QStringLiteral("Wybierz"));
        // "BE" matches "Beta sp. j." despite the case difference.
        picker.list()->searchField()->setText(QStringLiteral("BE"));
        picker.okButton()->click();
    });
    EXPECT_EQ(picked, (Payer{ids[2], QStringLiteral("Beta sp. j."), QStringLiteral("ul. Krótka 2"),
                             QStringLiteral("525-000-11-22"), QStringLiteral("60-001"), QStringLiteral("Poznań")}));

    typeName(QStringLiteral("Gamma"));
    // value_or turns a cancelled pick into a failed name comparison, so the test never
    // dereferences an empty optional.
    EXPECT_EQ(pickPayer([](PayerPicker &picker) {
                  picker.list()->addButton()->click();
                  picker.okButton()->click();
              }).value_or(Payer{}).nazwa,
              QStringLiteral("Gamma"));
}

// Even when accept() is called directly, a picker with no payer returns nothing.
TEST_F(PayerChoosersTest, PickerWithoutPayersCannotBeConfirmed)
{
    db->execute(QStringLiteral("delete from platnicy"));
    EXPECT_EQ(pickPayer([](PayerPicker &picker) {
                  EXPECT_FALSE(picker.okButton()->isEnabled());
                  picker.accept();
              }),
              std::nullopt);
}

} // namespace
