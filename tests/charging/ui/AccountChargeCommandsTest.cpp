/*
 * Drives the account charge commands and their dialogs against the fixture database, with
 * ScriptedUser acting for the person at the screen. The commands covered are choosing an
 * incidental scheme, adding a manual charge with templates, moving the payment day and editing a
 * student's tuition rows. Each command receives person.interaction(). person.fill fills the
 * dialog, person.answer answers yes/no questions, and questions and messages record what was asked
 * or shown. The results are read back through the fixture readers and templateLines.
 */
#include "charging/StudentChargesFixture.h"

#include "accounts/ui/Tw_obciazenia.h"
#include "charging/ChargeTemplates.h"
#include "charging/IncidentalSchemes.h"
#include "charging/ui/IncidentalChargeCommand.h"
#include "charging/ui/ManualChargeCommand.h"
#include "charging/ui/PaymentDayCommand.h"
#include "charging/ui/TfrmCzesneSemestr.h"
#include "charging/ui/SemesterAmountsGrid.h"
#include "charging/ui/TfrmCzesneStudenta.h"
#include "charging/ui/TfrmDzienZaplaty.h"
#include "charging/ui/TfrmNoweObciazenie.h"
#include "charging/ui/TfrmWybierzSchemat.h"
#include "ui/TextTableModel.h"

#include "ScriptedUser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <functional>
#include <memory>

namespace {

class AccountChargeCommandsTest : public StudentChargesFixture
{
protected:
    QStringList templateLines()
    {
        QStringList result;
        // Each template appears as "title|amount|lcid", for example "Dyplom|60.00|1031".
        for (const ChargeTemplates::Template &stored : ChargeTemplates(*db).list())
            result.append(stored.tytul + u'|' + stored.kwota.toPlainString() + u'|' + QString::number(stored.lcid));
        return result;
    }

    const QString user = QStringLiteral("Anna Nowak");
    // Created when the fixture is built, so every test starts with one student.
    int student = addStudent();
    ScriptedUser person;
};

// --- "Wybierz schemat" and the incidental generation ------------------------------------------

TEST(TfrmWybierzSchemat, OffersTheSchemesByNameOrSaysThereAreNone)
{
    // Names keep their given order, including the duplicate "Wyjazd" with ids 4 and 9.
    TfrmWybierzSchemat some(
        {{4, QStringLiteral("Wyjazd")}, {2, QStringLiteral("Akademik")}, {9, QStringLiteral("Wyjazd")}});
    EXPECT_EQ(some.schemeField()->currentText(), QStringLiteral("Wyjazd"));
    EXPECT_TRUE(some.okButton()->isEnabled());
    EXPECT_TRUE(some.noSchemesLabel()->isHidden());
    EXPECT_EQ(some.chosenIdi(), 4);
    some.schemeField()->setCurrentIndex(2);
    // The combo's third entry is the second "Wyjazd", and it still resolves to id 4.
    EXPECT_EQ(some.chosenIdi(), 4) << "the first scheme of the name";
    some.schemeField()->setCurrentIndex(1);
    EXPECT_EQ(some.chosenIdi(), 2);

    // With no schemes, OK stays disabled and the chosen id is 0.
    TfrmWybierzSchemat none({});
    EXPECT_FALSE(none.okButton()->isEnabled());
    EXPECT_FALSE(none.noSchemesLabel()->isHidden());
    EXPECT_EQ(none.noSchemesLabel()->text(), QStringLiteral("Nie ma żadnego schematu obciążeń incydentalnych."));
    EXPECT_EQ(none.chosenIdi(), 0);
}

struct IncidentalCase
{
    const char *name;
    // choose: the user picks "Wyjazd". existingCharge: a charge is present beforehand. answer: the
    // reply to the deletion question. The last three fields are the expected questions, charge
    // titles and history entries.
    bool choose;
    bool existingCharge;
    bool answer;
    QStringList questions;
    QStringList titles;
    QStringList events;
};

TEST_F(AccountChargeCommandsTest, IncidentalGenerationFollowsTheChoiceAndTheAnswer)
{
    const QString start = QStringLiteral("Początek naliczania obciążeń incydentalnych");
    const QString end = QStringLiteral("Koniec przeliczania obciążeń");
    const QString question = QStringLiteral("Na koncie studenta Jan Kowalski są obciążenia. "
                                            "Czy chcesz je usunąć, zanim naliszczy nowe?");
    IncidentalSchemes schemes(*db);
    schemes.addScheme(QStringLiteral("Akademik"));
    const int idi = schemes.addScheme(QStringLiteral("Wyjazd"));
    schemes.addInstalment(idi, amount("100"), day("2020-01-10"), QStringLiteral("Wyjazd"), 1045);

    const QList<IncidentalCase> cases = {
        {"cancelled", false, true, true, {}, {"Legitymacja"}, {start}},
        {"no charges, no question", true, false, false, {}, {"Wyjazd"}, {start, end}},
        {"Yes", true, true, true, {question}, {"Wyjazd"}, {start, "Usuwanie obciążeń", end}},
        {"No", true, true, false, {question}, {"Legitymacja", "Wyjazd"}, {start, end}},
    };
    for (const IncidentalCase &incidental : cases) {
        SCOPED_TRACE(incidental.name);
        // Charges and history are cleared for each case, so one case cannot see another's rows.
        // The student row stays.
        db->execute(QStringLiteral("delete from obciazenia"));
        db->execute(QStringLiteral("delete from historia"));
        if (incidental.existingCharge)
            addCharge(student, QStringLiteral("Legitymacja"), "20", "2019-12-01");
        // A fresh ScriptedUser drops the questions and fill left by the previous case.
        person = ScriptedUser();
        person.answer = incidental.answer;
        if (incidental.choose) {
            person.fill = filling<TfrmWybierzSchemat>(
                [](TfrmWybierzSchemat &dialog) { dialog.schemeField()->setCurrentText(QStringLiteral("Wyjazd")); });
        }
        Tw_obciazenia progress;

        // run returns true only when a scheme was chosen; false is passed in the flag that is true
        // in OnlyScholarshipsGeneratesNothing.
        EXPECT_EQ(IncidentalChargeCommand::run(*db, student, user, false, progress, person.interaction(), nullptr),
                  incidental.choose);

        EXPECT_EQ(person.questions, incidental.questions);
        QStringList titles;
        for (const QString &line : charges(student))
            titles.append(line.section(u'|', 0, 0));
        EXPECT_EQ(titles, incidental.titles);
        EXPECT_EQ(events(student), incidental.events);
        EXPECT_EQ(person.messages, QStringList{});
    }
}

TEST_F(AccountChargeCommandsTest, IncidentalGenerationRefusedByTheDatabaseIsShown)
{
    IncidentalSchemes schemes(*db);
    const int idi = schemes.addScheme(QStringLiteral("Wyjazd"));
    schemes.addInstalment(idi, amount("100"), day("2020-01-10"), QStringLiteral("Wyjazd"), 1045);
    // The trigger aborts every charge insert with 'odmowa'. The command must show that text,
    // return false and leave progress hidden.
    db->executeNative(QStringLiteral("create trigger refuse before insert on obciazenia "
                                     "begin select raise(abort, 'odmowa'); end"));
    // A fill that changes nothing, so the dialog is taken as shown; a null fill cancels instead.
    person.fill = [](QDialog &) {};
    Tw_obciazenia progress;

    EXPECT_FALSE(IncidentalChargeCommand::run(*db, student, user, false, progress, person.interaction(), nullptr));
    EXPECT_EQ(person.messages, QStringList{QStringLiteral("odmowa")});
    EXPECT_TRUE(progress.isHidden());
}

TEST_F(AccountChargeCommandsTest, OnlyScholarshipsGeneratesNothing)
{
    IncidentalSchemes schemes(*db);
    schemes.addInstalment(schemes.addScheme(QStringLiteral("Wyjazd")), amount("100"), day("2020-01-10"),
                          QStringLiteral("Wyjazd"), 1045);
    person.fill = [](QDialog &) {};
    Tw_obciazenia progress;

    // With the flag set, nothing is generated even though a scheme exists.
    EXPECT_FALSE(IncidentalChargeCommand::run(*db, student, user, true, progress, person.interaction(), nullptr));
    EXPECT_EQ(charges(student), QStringList{});
}

// --- "Nowe obciążenie" ------------------------------------------------------------------------

class TfrmNoweObciazenieTest : public AccountChargeCommandsTest
{
protected:
    TfrmNoweObciazenieTest()
    {
        // noTemplate as the id stores each template as a new one.
        templates.store(TfrmNoweObciazenie::noTemplate, {QStringLiteral("Dyplom"), amount("60"), 1031});
        templates.store(TfrmNoweObciazenie::noTemplate, {QStringLiteral("Legitymacja"), amount("22"), 1045});
    }

    std::unique_ptr<TfrmNoweObciazenie> dialog()
    {
        const QList<ChargeFormChoices::Currency> currencies{{QStringLiteral("PLN"), 1045},
                                                           {QStringLiteral("EUR"), 1031}};
        // The defaults for 2024-03-20 produce the title "Czesne za ", the amount 250,00 and the
        // date 2024-03-15, as the next test checks.
        auto made = std::make_unique<TfrmNoweObciazenie>(
            templates, currencies, QStringList{QStringLiteral("Czesne za marzec")},
            QStringList{QStringLiteral("Dyplom"), QStringLiteral("Legitymacja")},
            ManualCharge::defaults(QDate(2024, 3, 20)));
        made->setInteraction(person.interaction());
        return made;
    }

    ChargeTemplates templates{*db};
};

TEST_F(TfrmNoweObciazenieTest, StartsFromTheDefaultsWithNoTemplate)
{
    const auto shown = dialog();
    EXPECT_EQ(shown->titleField()->currentText(), QStringLiteral("Czesne za "));
    EXPECT_EQ(shown->amountField()->text(), QStringLiteral("250,00"));
    EXPECT_EQ(shown->dateField()->text(), QStringLiteral("2024-03-15"));
    EXPECT_EQ(shown->currencyField()->currentText(), QStringLiteral("PLN"));
    EXPECT_EQ(shown->templateField()->currentText(), QStringLiteral("Brak"));
    EXPECT_TRUE(shown->addToTemplatesBox()->isEnabled());
    EXPECT_FALSE(shown->removeTemplateButton()->isEnabled());
    EXPECT_EQ(shown->focusWidget(), shown->titleField());
}

TEST_F(TfrmNoweObciazenieTest, ATemplateFillsTheFieldsAndBlocksAddingAnother)
{
    const auto shown = dialog();
    shown->addToTemplatesBox()->setChecked(true);
    // Choosing Dyplom copies its title, amount and currency (EUR, 1031). It also unchecks and
    // disables "add to templates", since the template already exists.
    shown->templateField()->setCurrentText(QStringLiteral("Dyplom"));
    EXPECT_EQ(shown->titleField()->currentText(), QStringLiteral("Dyplom"));
    EXPECT_EQ(shown->amountField()->text(), QStringLiteral("60,00"));
    EXPECT_EQ(shown->currencyField()->currentText(), QStringLiteral("EUR"));
    EXPECT_FALSE(shown->addToTemplatesBox()->isChecked());
    EXPECT_FALSE(shown->addToTemplatesBox()->isEnabled());
    EXPECT_TRUE(shown->removeTemplateButton()->isEnabled());

    // Going back to "Brak" re-enables the checkbox and removes nothing from the fields.
    shown->templateField()->setCurrentText(QStringLiteral("Brak"));
    EXPECT_TRUE(shown->addToTemplatesBox()->isEnabled());
    EXPECT_FALSE(shown->removeTemplateButton()->isEnabled());
    EXPECT_EQ(shown->titleField()->currentText(), QStringLiteral("Dyplom")) << "Brak changes no field";
}

TEST_F(TfrmNoweObciazenieTest, RemoveDeletesTheChosenTemplateAtOnce)
{
    const auto shown = dialog();
    shown->templateField()->setCurrentText(QStringLiteral("Legitymacja"));
    // Removal writes to the database at once. The combo keeps "Brak" and "Dyplom", hence the count
    // of 2.
    QTest::mouseClick(shown->removeTemplateButton(), Qt::LeftButton);
    EXPECT_EQ(templateLines(), QStringList{"Dyplom|60.00|1031"});
    EXPECT_EQ(shown->templateField()->count(), 2);
    EXPECT_EQ(shown->templateField()->findText(QStringLiteral("Legitymacja")), -1);
    EXPECT_EQ(shown->templateField()->currentText(), QStringLiteral("Brak"));
    EXPECT_TRUE(shown->addToTemplatesBox()->isEnabled());
    EXPECT_FALSE(shown->removeTemplateButton()->isEnabled());
    shown->reject();
    EXPECT_EQ(templateLines(), QStringList{"Dyplom|60.00|1031"}) << "cancelling does not bring it back";
}

TEST_F(TfrmNoweObciazenieTest, AWrongAmountKeepsTheDialogOpen)
{
    // Words, an empty field and three decimal places are each refused with the same message, and
    // the dialog is not accepted.
    for (const char *typed : {"dwieście", "", "12,345"}) {
        SCOPED_TRACE(typed);
        person.messages.clear();
        const auto shown = dialog();
        shown->amountField()->setText(QString::fromUtf8(typed));
        shown->accept();
        EXPECT_EQ(person.messages, QStringList{QStringLiteral("Niepoprawna kwota.")});
        EXPECT_NE(shown->result(), QDialog::Accepted);
    }
}

TEST_F(AccountChargeCommandsTest, ManualChargeTidiesTheTitleButTheTemplateKeepsItAsTyped)
{
    person.fill = filling<TfrmNoweObciazenie>([](TfrmNoweObciazenie &dialog) {
        // The spaces inside the parentheses are tidied away in the charge and in the change log
        // ("22,5"), but the template keeps the title as typed.
        dialog.titleField()->setCurrentText(QStringLiteral("Legitymacja ( duplikat )"));
        dialog.amountField()->setText(QStringLiteral("22,50"));
        dialog.dateField()->setDate(QDate(2024, 3, 21));
        dialog.addToTemplatesBox()->setChecked(true);
    });

    EXPECT_TRUE(ManualChargeCommand::run(*db, student, user, QDate(2024, 3, 20), person.interaction(), nullptr));

    // Dodano and Zaplacone are 0, idwez is empty, lcid is the default PLN 1045 and TytulFaktura is
    // empty.
    EXPECT_EQ(charges(student), QStringList{"Legitymacja (duplikat)|22.50|2024-03-21|0|0||1045|"});
    EXPECT_EQ(changes(student), QStringList{QStringLiteral("Dodano obciążenie Legitymacja (duplikat) 22,5")});
    EXPECT_EQ(templateLines(), QStringList{"Legitymacja ( duplikat )|22.50|1045"});
    EXPECT_EQ(person.messages, QStringList{});
}

TEST_F(AccountChargeCommandsTest, ManualChargeNotReadBackIsReportedAndTheTemplateStillStored)
{
    // After insert, the trigger renames the new charge to 'Inne'. The command then reports failure
    // and the student ends with no charge, while the template keeps the default 250.00 PLN.
    db->executeNative(QStringLiteral("create trigger retitle after insert on obciazenia begin "
                                     "update obciazenia set ZaCo = 'Inne' where IDObciazenia = new.IDObciazenia; end"));
    person.fill = filling<TfrmNoweObciazenie>([](TfrmNoweObciazenie &dialog) {
        dialog.titleField()->setCurrentText(QStringLiteral("Dyplom"));
        dialog.addToTemplatesBox()->setChecked(true);
    });

    EXPECT_TRUE(ManualChargeCommand::run(*db, student, user, QDate(2024, 3, 20), person.interaction(), nullptr));

    EXPECT_EQ(person.messages,
              QStringList{QStringLiteral("Nie udało się dodać obciążenia. Proszę spróbwać ponownie")});
    EXPECT_EQ(charges(student), QStringList{});
    EXPECT_EQ(templateLines(), QStringList{"Dyplom|250.00|1045"});
}

TEST_F(AccountChargeCommandsTest, ManualChargeCancelledAddsNothing)
{
    // With no fill set, the dialog is cancelled and nothing is written.
    EXPECT_FALSE(ManualChargeCommand::run(*db, student, user, QDate(2024, 3, 20), person.interaction(), nullptr));
    EXPECT_EQ(charges(student), QStringList{});
    EXPECT_EQ(changes(student), QStringList{});
}

// --- "Dzień zapłaty" ----------------------------------------------------------------------------

TEST(TfrmDzienZaplaty, ADayFrom1To28StartingAt1)
{
    // The day starts at 1 and is limited to 1 through 28.
    TfrmDzienZaplaty dialog;
    EXPECT_EQ(dialog.day(), 1);
    EXPECT_EQ(dialog.dayField()->minimum(), 1);
    EXPECT_EQ(dialog.dayField()->maximum(), 28);
}

TEST_F(AccountChargeCommandsTest, PaymentDayMovesUnpaidTuitionToTheChosenDay)
{
    // addCharge marks the charge with Dodano 1, which shows in the expected line.
    addCharge(student, QStringLiteral("Czesne - rata 1"), "200", "2024-02-10");
    person.fill = filling<TfrmDzienZaplaty>([](TfrmDzienZaplaty &dialog) { dialog.dayField()->setValue(28); });

    // Choosing day 28 moves the 2024-02-10 due date to 2024-02-28, in the same month.
    EXPECT_TRUE(PaymentDayCommand::run(*db, student, user, person.interaction(), nullptr));

    EXPECT_EQ(charges(student), QStringList{"Czesne - rata 1|200.00|2024-02-28|1|0|||"});
    EXPECT_EQ(changes(student), QStringList{QStringLiteral("Zmiania terminu płatności")});

    // A null fill cancels; the command returns false and adds no second change entry.
    person.fill = nullptr;
    EXPECT_FALSE(PaymentDayCommand::run(*db, student, user, person.interaction(), nullptr));
    EXPECT_EQ(changes(student).size(), 1) << "cancelled: nothing recorded";
}

// --- "Czesne" -------------------------------------------------------------------------------------

TEST_F(AccountChargeCommandsTest, StudentTuitionRowsAreAddedChangedAndRemovedThroughTheDialog)
{
    // A row of the next student id, which must not show up in this student's table.
    insert(QStringLiteral("CzesneStudent"),
           {{QStringLiteral("idstudent"), student + 1}, {QStringLiteral("semestr"), QStringLiteral("I")}});
    TfrmCzesneStudenta table(*db, student, person.interaction());
    const auto cells = [&table] {
        QStringList result;
        for (const TextTableModel::Row &row : table.table()->model()->rows())
            result.append(row.cells.join(u'|'));
        return result;
    };
    EXPECT_EQ(table.table()->model()->rowCount(), 0) << "another student's rows are not shown";
    EXPECT_TRUE(table.table()->addButton()->isEnabled());
    EXPECT_FALSE(table.table()->changeButton()->isEnabled());
    EXPECT_FALSE(table.table()->removeButton()->isEnabled());

    // "5 500,50" is accepted with a space as the thousands separator. Cells show the amounts with
    // a no-break space and a comma, and the untouched third amount as 0,00.
    person.fill = filling<TfrmCzesneSemestr>([](TfrmCzesneSemestr &dialog) {
        dialog.semesterField()->setCurrentText(QStringLiteral("II"));
        dialog.monthlyField()->setText(QStringLiteral("1000"));
        dialog.semesterAmountField()->setText(QStringLiteral("5 500,50"));
    });
    QTest::mouseClick(table.table()->addButton(), Qt::LeftButton);
    EXPECT_EQ(cells(), QStringList{QString::fromUtf8("II|1\u00a0000,00|5\u00a0500,50|0,00")});
    EXPECT_TRUE(table.table()->changeButton()->isEnabled());
    EXPECT_TRUE(table.table()->removeButton()->isEnabled());

    // The change dialog opens filled from the current row, and only the third amount is retyped.
    person.fill = filling<TfrmCzesneSemestr>([](TfrmCzesneSemestr &dialog) {
        EXPECT_EQ(dialog.semesterField()->currentText(), QStringLiteral("II")) << "the current row is edited";
        dialog.yearlyField()->setText(QStringLiteral("11000"));
    });
    QTest::mouseClick(table.table()->changeButton(), Qt::LeftButton);
    EXPECT_EQ(cells(), QStringList{QString::fromUtf8("II|1\u00a0000,00|5\u00a0500,50|11\u00a0000,00")});
    // The change updates the row in place, so the student still has one row.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from CzesneStudent where idstudent = :s"),
                     {{QStringLiteral("s"), student}})
                  .toInt(),
              1);

    // Remove deletes the current row and leaves the other student's row in the table.
    QTest::mouseClick(table.table()->removeButton(), Qt::LeftButton);
    EXPECT_EQ(table.table()->model()->rowCount(), 0);
    EXPECT_FALSE(table.table()->changeButton()->isEnabled());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from CzesneStudent")).toInt(), 1) << "another student's row stays";
    // Column 1 is headed "Miesięczne", the amount filled from monthlyField.
    EXPECT_EQ(table.table()->model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Miesięczne"));
}

} // namespace
