/*
 * Drives CatalogueEditorPage, a four-column editor of plans, modes, fields and specialisations,
 * through its buttons. Dialogs and questions go through a UserInteraction whose callbacks record
 * questions and warnings and fill each dialog through the fill function. Choosing an entry in one
 * column fills the next column and enables its commands, and the database is checked with count
 * queries after each change. On a refusal (an empty or duplicate name, a level with children, a
 * specialisation in use) the page must warn and write nothing. A refused name must also bring back
 * the same dialog holding what was typed.
 */
#include "catalogue/CatalogueFixture.h"

#include "catalogue/ui/CatalogueEditorPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>

#include <functional>
#include <memory>

namespace {

// Display names of plans 1 and 2. Wrocław's plan is hidden, yet the editor must list it.
const QString Rzeszow = QStringLiteral("2024/2025Rzeszów-MBA");
const QString Wroclaw = QStringLiteral("2024/2025Wrocław-EMBA");

// Finds a line edit by object name and sets its text. ASSERT_NE inside a void helper returns only
// from the helper, so the calling test goes on after the failure is recorded.
void setText(QDialog &dialog, const char *name, const QString &text)
{
    auto *field = dialog.findChild<QLineEdit *>(QString::fromLatin1(name));
    ASSERT_NE(field, nullptr) << name;
    field->setText(text);
}

void setChecked(QDialog &dialog, const char *name, bool checked)
{
    // Same lookup for a check box. A missing object name is reported together with the name.
    auto *box = dialog.findChild<QCheckBox *>(QString::fromLatin1(name));
    ASSERT_NE(box, nullptr) << name;
    box->setChecked(checked);
}

class CatalogueEditorPageTest : public CatalogueFixture
{
protected:
    void SetUp() override
    {
        CatalogueFixture::SetUp();
        // The page is built only after the fixture's SetUp, because it takes the obiekty that
        // SetUp creates.
        page = std::make_unique<CatalogueEditorPage>(*obiekty);
        UserInteraction interaction;
        // ask records the question text and returns the current answer, so a test refuses a delete
        // by setting answer to false.
        interaction.ask = [this](QWidget *, const QString &, const QString &question) {
            questions.append(question);
            return answer;
        };
        interaction.warn = [this](QWidget *, const QString &, const QString &text) { warnings.append(text); };
        // The first time a dialog is shown it is filled and accepted. With no fill set it is
        // rejected, which is how a test cancels.
        interaction.run = [this](QDialog &dialog) {
            // The same dialog shown again after a refusal: the user sees what
            // was typed and cancels.
            if (&dialog == shown) {
                // The typed name is recorded so a refusal test can check that it survived the
                // round trip.
                auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("nazwa"));
                reshownNames.append(name ? name->text() : QString());
                return int(QDialog::Rejected);
            }
            // QPointer clears itself when the dialog is destroyed, so a later dialog created at
            // the same address is not mistaken for a reshown one.
            shown = &dialog;
            if (!fill)
                return int(QDialog::Rejected);
            fill(dialog);
            return int(QDialog::Accepted);
        };
        // The interaction must be installed before any button is clicked.
        page->setInteraction(interaction);
    }

    // Chooses the plan of Rzeszów, its mode "Niestacjonarny" and its field "Zarządzanie".
    void chooseManagement()
    {
        ASSERT_TRUE(page->plans()->choose(Rzeszow));
        ASSERT_TRUE(page->modes()->choose(QStringLiteral("Niestacjonarny")));
        ASSERT_TRUE(page->fields()->choose(QStringLiteral("Zarządzanie")));
    }

    void enterName(const QString &name)
    {
        // Replaces any earlier fill, so only the name field is set and the dialog's other fields
        // keep what they show.
        fill = [name](QDialog &dialog) { setText(dialog, "nazwa", name); };
    }

    qint64 count(const QString &sql, const QVariantHash &parameters = {})
    {
        return scalar(sql, parameters).toLongLong();
    }

    std::unique_ptr<CatalogueEditorPage> page;
    std::function<void(QDialog &)> fill;
    bool answer = true;
    QStringList questions;
    QStringList warnings;
    // Tracks the last dialog shown, so run() can tell a reshown dialog from a new one.
    QPointer<QDialog> shown; // the dialog last shown, while it lives
    QStringList reshownNames;
};

TEST_F(CatalogueEditorPageTest, EachLevelListsTheChildrenOfTheChosenParentAndEnablesItsCommands)
{
    EXPECT_TRUE(page->plans()->names().contains(Wroclaw)) << "hidden plans are edited too";
    // Plans have no remove command at all, so the check is for nullptr rather than for a disabled
    // button.
    EXPECT_EQ(page->plans()->removeButton(), nullptr);
    EXPECT_TRUE(page->plans()->addButton()->isEnabled());
    EXPECT_FALSE(page->plans()->changeButton()->isEnabled());
    // Until a plan is chosen the lower columns are empty and all of their commands are off.
    for (CatalogueColumn *column : {page->modes(), page->fields(), page->specialities()}) {
        EXPECT_TRUE(column->names().isEmpty());
        EXPECT_FALSE(column->addButton()->isEnabled());
        EXPECT_FALSE(column->changeButton()->isEnabled());
        EXPECT_FALSE(column->removeButton()->isEnabled());
    }

    ASSERT_TRUE(page->plans()->choose(Rzeszow));
    EXPECT_TRUE(page->plans()->changeButton()->isEnabled());
    EXPECT_EQ(page->modes()->names(), (QStringList{QStringLiteral("Niestacjonarny"), QStringLiteral("Stacjonarny")}));
    EXPECT_TRUE(page->modes()->addButton()->isEnabled());
    // Remove on modes and add on fields stay off until a mode is chosen.
    EXPECT_FALSE(page->modes()->removeButton()->isEnabled());
    EXPECT_FALSE(page->fields()->addButton()->isEnabled());

    ASSERT_TRUE(page->modes()->choose(QStringLiteral("Niestacjonarny")));
    EXPECT_TRUE(page->modes()->removeButton()->isEnabled());
    EXPECT_EQ(page->fields()->names(), (QStringList{QStringLiteral("Finanse"), QStringLiteral("Zarządzanie")}));
    ASSERT_TRUE(page->fields()->choose(QStringLiteral("Zarządzanie")));
    EXPECT_EQ(page->specialities()->names(),
              (QStringList{QStringLiteral("Audyt"), QStringLiteral("HR"), QStringLiteral("Rachunkowość")}))
        << "hidden specialisations are edited too";
    EXPECT_TRUE(page->specialities()->addButton()->isEnabled());

    // Choosing another plan refills the modes from Wrocław's plan and clears the lower columns,
    // because no mode is chosen there.
    ASSERT_TRUE(page->plans()->choose(Wroclaw));
    EXPECT_EQ(page->modes()->names(), QStringList{QStringLiteral("Niestacjonarny")});
    EXPECT_TRUE(page->fields()->names().isEmpty());
    EXPECT_FALSE(page->fields()->addButton()->isEnabled());
    EXPECT_TRUE(page->specialities()->names().isEmpty());
    EXPECT_FALSE(page->specialities()->addButton()->isEnabled());
}

TEST_F(CatalogueEditorPageTest, PlanIsAddedInStoredFormAndChanged)
{
    // The name is typed in display form, with spaces. The row must hold the trimmed short form
    // with W, city id 2, level 2, the season and NazwaPlanuSkrot "2025/2026W".
    fill = [](QDialog &dialog) {
        setText(dialog, "nazwa", QStringLiteral(" 2025/2026Wrocław-MBA "));
        auto *city = dialog.findChild<QComboBox *>(QStringLiteral("miasto"));
        city->setCurrentIndex(city->findText(QStringLiteral("Wrocław")));
        auto *level = dialog.findChild<QComboBox *>(QStringLiteral("poziom"));
        level->setCurrentIndex(level->findData(2));
        setText(dialog, "sezon", QStringLiteral("lato"));
    };
    page->plans()->addButton()->click();
    // join puts every warning into the failure message.
    ASSERT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    EXPECT_EQ(count(QStringLiteral("select count(*) from plany where NazwaPlanu = '2025/2026W-MBA' and idMiasta = 2 "
                                   "and PoziomStudiow = 2 and sezon = 'lato' and NazwaPlanuSkrot = '2025/2026W'")),
              1);
    EXPECT_EQ(page->plans()->currentName(), QStringLiteral("2025/2026Wrocław-MBA"));

    QString shownName;
    // The change dialog opens with the display name. The season stays "lato" because this fill
    // leaves it unchanged.
    fill = [&shownName](QDialog &dialog) {
        shownName = dialog.findChild<QLineEdit *>(QStringLiteral("nazwa"))->text();
        setText(dialog, "nazwa", QStringLiteral("2025/2026Wrocław-LOG"));
    };
    page->plans()->changeButton()->click();
    EXPECT_EQ(shownName, QStringLiteral("2025/2026Wrocław-MBA")) << "the dialog opens with the plan's name";
    EXPECT_EQ(count(QStringLiteral("select count(*) from plany where NazwaPlanu = '2025/2026W-LOG' and sezon = 'lato'")),
              1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from plany where NazwaPlanu = '2025/2026W-MBA'")), 0);
}

TEST_F(CatalogueEditorPageTest, ModeIsAddedChangedAndDeletedAfterTheQuestion)
{
    ASSERT_TRUE(page->plans()->choose(Rzeszow));
    enterName(QStringLiteral("Weekendowy"));
    page->modes()->addButton()->click();
    // [Plan] = 1 ties the new mode to Rzeszów's plan.
    EXPECT_EQ(count(QStringLiteral("select count(*) from tryby where NazwaTrybu = 'Weekendowy' and [Plan] = 1")), 1);
    EXPECT_EQ(page->modes()->currentName(), QStringLiteral("Weekendowy"));

    enterName(QStringLiteral("Zjazdowy"));
    page->modes()->changeButton()->click();
    EXPECT_EQ(count(QStringLiteral("select count(*) from tryby where NazwaTrybu = 'Zjazdowy' and [Plan] = 1")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from tryby where NazwaTrybu = 'Weekendowy'")), 0);

    // With answer false the question is still asked, naming the mode, and the row survives.
    answer = false;
    page->modes()->removeButton()->click();
    EXPECT_EQ(questions, QStringList{QStringLiteral("Czy na pewno usunąć tryb \"Zjazdowy\"?")});
    EXPECT_EQ(count(QStringLiteral("select count(*) from tryby where NazwaTrybu = 'Zjazdowy'")), 1);

    answer = true;
    page->modes()->removeButton()->click();
    EXPECT_EQ(count(QStringLiteral("select count(*) from tryby where NazwaTrybu = 'Zjazdowy'")), 0);
    // After the delete the list is back to the plan's two original modes, and no warning came up
    // at any step.
    EXPECT_EQ(page->modes()->names(), (QStringList{QStringLiteral("Niestacjonarny"), QStringLiteral("Stacjonarny")}));
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(CatalogueEditorPageTest, FieldIsAddedWithItsRegistryDataChangedAndDeleted)
{
    ASSERT_TRUE(page->plans()->choose(Rzeszow));
    ASSERT_TRUE(page->modes()->choose(QStringLiteral("Stacjonarny")));
    // Every registry field is set by object name. The row must store each of them, with kod 12 as
    // uruchomienieKod and the check box as nauczyciel = 1.
    fill = [](QDialog &dialog) {
        setText(dialog, "nazwa", QStringLiteral("Logistyka"));
        setText(dialog, "pKierunekID", QStringLiteral("K-17"));
        setText(dialog, "pForma", QStringLiteral("S"));
        setText(dialog, "pTytul", QStringLiteral("magister"));
        dialog.findChild<QSpinBox *>(QStringLiteral("kod"))->setValue(12);
        setChecked(dialog, "nauczyciel", true);
    };
    page->fields()->addButton()->click();
    EXPECT_EQ(count(QStringLiteral("select count(*) from kierunki where NazwaKierunku = 'Logistyka' and Tryb = 1 and "
                                   "pKierunekID = 'K-17' and pForma = 'S' and pTytul = 'magister' and "
                                   "uruchomienieKod = 12 and nauczyciel = 1")),
              1);
    // The new field appears in sorted order beside Informatyka under mode Stacjonarny.
    EXPECT_EQ(page->fields()->names(), (QStringList{QStringLiteral("Informatyka"), QStringLiteral("Logistyka")}));

    QString shownTitle;
    // Only the name is changed here. The other registry values must be kept from the dialog's
    // pre-filled fields, which the SQL check confirms.
    fill = [&shownTitle](QDialog &dialog) {
        shownTitle = dialog.findChild<QLineEdit *>(QStringLiteral("pTytul"))->text();
        setText(dialog, "nazwa", QStringLiteral("Logistyka i transport"));
    };
    page->fields()->changeButton()->click();
    EXPECT_EQ(shownTitle, QStringLiteral("magister"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from kierunki where NazwaKierunku = 'Logistyka i transport' and "
                                   "pKierunekID = 'K-17' and uruchomienieKod = 12")),
              1);

    // answer is still true, so the delete goes through after its single question.
    page->fields()->removeButton()->click();
    EXPECT_EQ(questions, QStringList{QStringLiteral("Czy na pewno usunąć kierunek \"Logistyka i transport\"?")});
    EXPECT_EQ(count(QStringLiteral("select count(*) from kierunki where NazwaKierunku like 'Logistyka%'")), 0);
}

TEST_F(CatalogueEditorPageTest, SpecialisationIsAddedWithItsSwitchesChangedAndDeleted)
{
    chooseManagement();
    // Wylaczona is left unchecked, so the row must have Wylaczona = 0.
    fill = [](QDialog &dialog) {
        setText(dialog, "nazwa", QStringLiteral("Controlling"));
        setChecked(dialog, "NiePokazuj", true);
    };
    page->specialities()->addButton()->click();
    EXPECT_EQ(count(QStringLiteral("select count(*) from specjalnosci where NazwaSpecjalnosci = 'Controlling' and "
                                   "Kierunek = 1 and NiePokazuj = 1 and Wylaczona = 0")),
              1);
    EXPECT_EQ(page->specialities()->currentName(), QStringLiteral("Controlling"));

    // The change both unchecks NiePokazuj and checks Wylaczona, and the row must reflect both
    // while keeping Kierunek = 1.
    fill = [](QDialog &dialog) {
        setText(dialog, "nazwa", QStringLiteral("Controlling finansowy"));
        setChecked(dialog, "NiePokazuj", false);
        setChecked(dialog, "Wylaczona", true);
    };
    page->specialities()->changeButton()->click();
    EXPECT_EQ(count(QStringLiteral("select count(*) from specjalnosci where NazwaSpecjalnosci = 'Controlling "
                                   "finansowy' and Kierunek = 1 and NiePokazuj = 0 and Wylaczona = 1")),
              1);

    page->specialities()->removeButton()->click();
    EXPECT_EQ(questions, QStringList{QStringLiteral("Czy na pewno usunąć specjalność \"Controlling finansowy\"?")});
    EXPECT_EQ(count(QStringLiteral("select count(*) from specjalnosci where NazwaSpecjalnosci like 'Controlling%'")), 0);
    EXPECT_EQ(obiekty->Specjalnosci.GetID(QStringLiteral("Controlling finansowy"), 1), -1) << "the cache is refreshed";
}

// One refusal case: the test-name suffix, the text typed into the dialog and the warning expected.
struct Refusal
{
    const char *name;
    const char *entered;
    const char *warning;
};

class CatalogueEditorRefusalTest : public CatalogueEditorPageTest, public ::testing::WithParamInterface<Refusal>
{
};

// After the warning the same dialog is shown again and run() cancels it, so reshownNames holds the
// typed text once and the row count is unchanged.
TEST_P(CatalogueEditorRefusalTest, SpecialisationIsNotWrittenAndTheUserIsTold)
{
    chooseManagement();
    const qint64 before = count(QStringLiteral("select count(*) from specjalnosci"));
    enterName(QString::fromUtf8(GetParam().entered));
    page->specialities()->addButton()->click();
    EXPECT_EQ(warnings, QStringList{QString::fromUtf8(GetParam().warning)});
    EXPECT_EQ(reshownNames, QStringList{QString::fromUtf8(GetParam().entered)}) << "the dialog comes back as typed";
    EXPECT_EQ(count(QStringLiteral("select count(*) from specjalnosci")), before);
}

// "HR " is refused after trimming. Audyt is refused although it is hidden, because the duplicate
// check covers hidden specialisations too.
INSTANTIATE_TEST_SUITE_P(
    Names, CatalogueEditorRefusalTest,
    ::testing::Values(Refusal{"Empty", "  ", "Nazwa nie może być pusta."},
                      Refusal{"TakenUnderTheSameField", "HR ", "Specjalność \"HR\" już istnieje na tym kierunku."},
                      Refusal{"TakenByAHiddenOne", "Audyt", "Specjalność \"Audyt\" już istnieje na tym kierunku."}),
    [](const auto &info) { return std::string(info.param.name); });

// Informatyka exists only under mode Stacjonarny, so adding it under Niestacjonarny is accepted,
// which gives two rows.
TEST_F(CatalogueEditorPageTest, ANameTakenOnlyUnderAnotherParentIsAccepted)
{
    ASSERT_TRUE(page->plans()->choose(Rzeszow));
    ASSERT_TRUE(page->modes()->choose(QStringLiteral("Niestacjonarny")));
    enterName(QStringLiteral("Informatyka"));
    page->fields()->addButton()->click();
    EXPECT_TRUE(warnings.isEmpty());
    EXPECT_EQ(count(QStringLiteral("select count(*) from kierunki where NazwaKierunku = 'Informatyka'")), 2);
}

TEST_F(CatalogueEditorPageTest, RenamingToTheSameNameIsNoDuplicate)
{
    chooseManagement();
    ASSERT_TRUE(page->specialities()->choose(QStringLiteral("HR")));
    // Only a switch changes, and keeping the name HR must not be reported as a clash with HR
    // itself.
    fill = [](QDialog &dialog) { setChecked(dialog, "Wylaczona", true); };
    page->specialities()->changeButton()->click();
    EXPECT_TRUE(warnings.isEmpty());
    EXPECT_TRUE(obiekty->Specjalnosci.GetWylaczona(2));
}

TEST_F(CatalogueEditorPageTest, CancelledDialogWritesNothing)
{
    ASSERT_TRUE(page->plans()->choose(Rzeszow));
    const qint64 before = count(QStringLiteral("select count(*) from tryby"));
    // No fill is set, so run() rejects the dialog and the table keeps its row count.
    page->modes()->addButton()->click();
    EXPECT_EQ(count(QStringLiteral("select count(*) from tryby")), before);
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(CatalogueEditorPageTest, ALevelWithEntriesUnderItIsNotDeleted)
{
    chooseManagement();
    // A field that has specialisations is refused before any question is asked, and the warning
    // names the field.
    page->fields()->removeButton()->click();
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(warnings,
              QStringList{QStringLiteral("Nie można usunąć kierunku \"Zarządzanie\", bo są na nim specjalności.")});
    EXPECT_EQ(count(QStringLiteral("select count(*) from kierunki where IDKierunku = 1")), 1);

    warnings.clear();
    // The same rule applies to a mode that has fields.
    page->modes()->removeButton()->click();
    EXPECT_EQ(warnings,
              QStringList{QStringLiteral("Nie można usunąć trybu \"Niestacjonarny\", bo są w nim kierunki.")});
    EXPECT_EQ(count(QStringLiteral("select count(*) from tryby where IDTrybu = 2")), 1);
}

TEST_F(CatalogueEditorPageTest, ASpecialisationInUseIsNotDeletedAndTheCountsAreNamed)
{
    // Inserts two students and one semester fee row for HR (id 2). The student of id 4 must not be
    // counted.
    for (const char *sql : {"insert into studenci (Nazwisko, Specjalnosc) values ('Nowak', 2)",
                            "insert into studenci (Nazwisko, Specjalnosc) values ('Nowacka', 2)",
                            "insert into studenci (Nazwisko, Specjalnosc) values ('Kowal', 4)",
                            "insert into CzesneSpecjalnosc (idspec, semestr, CzesneS) values (2, 'I', 2500)"})
        db->execute(QString::fromUtf8(sql));
    chooseManagement();
    ASSERT_TRUE(page->specialities()->choose(QStringLiteral("HR")));

    page->specialities()->removeButton()->click();

    EXPECT_TRUE(questions.isEmpty());
    // Only kinds that have rows are named, each with its count, in the order GetUzycie gives them.
    // No question is asked.
    EXPECT_EQ(warnings, QStringList{QStringLiteral("Nie można usunąć specjalności \"HR\", bo są z nią powiązane: "
                                                   "studenci (2), czesne semestralne (1).")});
    EXPECT_EQ(count(QStringLiteral("select count(*) from specjalnosci where IDSpecjalnosci = 2")), 1);
    // After the refusal the selection stays on HR.
    EXPECT_EQ(page->specialities()->currentName(), QStringLiteral("HR"));
}

} // namespace
