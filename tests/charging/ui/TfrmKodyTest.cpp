/*
 * Tests the promotional-code dialog `TfrmKody` on a fixture database, through its buttons,
 * checkboxes, range fields and two grids. `addCode` and `addStudent` seed PromKody and studenci
 * rows. `open` then builds the dialog and replaces every way it reaches the user: warnings, notes
 * and titles of nested dialogs are recorded, and text prompts are answered from the `answers`
 * queue. File opening is recorded and succeeds or fails according to `openerSucceeds`. Each test
 * clicks through the dialog and checks the grid columns and the stored rows.
 */
#include "charging/ChargingFixture.h"

#include "charging/ui/TfrmKody.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace {

class TfrmKodyTest : public ChargingFixture
{
protected:
    // Inserts one code with its active flag, numbered flag and range bounds, and returns the new
    // row's id cut to int.
    int addCode(const QString &kod, bool numerowany = false, int nod = 0, int ndo = 0, bool active = true)
    {
        return int(insert(QStringLiteral("PromKody"), {{QStringLiteral("kod"), kod},
                                                       {QStringLiteral("active"), active},
                                                       {QStringLiteral("numerowany"), numerowany},
                                                       {QStringLiteral("nod"), nod},
                                                       {QStringLiteral("ndo"), ndo}}));
    }

    // The album number is the surname's first three letters, so a surname of five letters gives a
    // three-letter number.
    void addStudent(const QString &kodprom, const QString &nazwisko, const QDate &dataE)
    {
        insert(QStringLiteral("studenci"), {{QStringLiteral("kodprom"), kodprom},
                                            {QStringLiteral("Imie"), QStringLiteral("Anna")},
                                            {QStringLiteral("Nazwisko"), nazwisko},
                                            {QStringLiteral("NumerAlbumu"), nazwisko.left(3)},
                                            {QStringLiteral("DataE"), dataE}});
    }

    // The dialog on the database's codes; the user's part is played by the members below.
    std::unique_ptr<TfrmKody> open()
    {
        // The dialog reads the database it is given, so any rows a test wants to see must be
        // inserted before this call.
        auto dialog = std::make_unique<TfrmKody>(*db);
        UserInteraction interaction = UserInteraction::standard();
        interaction.warn = [this](QWidget *, const QString &, const QString &text) { warnings.append(text); };
        interaction.inform = [this](QWidget *, const QString &, const QString &text) { messages.append(text); };
        // Any nested dialog is logged by its window title and rejected at once, so it never
        // changes data here.
        interaction.run = [this](QDialog &dialog) {
            messages.append(dialog.windowTitle());
            return int(QDialog::Rejected);
        };
        dialog->setInteraction(interaction);
        // Each prompt is logged as caption, label and initial text joined by `|`, for example
        // `Zmień kod|Podaj kod promocyjny|STARY` when renaming STARY. It then takes the front
        // queued answer.
        dialog->setTextInput([this](QWidget *, const QString &caption, const QString &label, const QString &initial) {
            questions.append(caption + u'|' + label + u'|' + initial);
            // The queue must hold one answer for each prompt a click causes. A queued
            // `std::nullopt` plays a cancelled prompt.
            std::optional<QString> answer = answers.front();
            answers.pop_front();
            return answer;
        });
        dialog->setFileOpener([this](const QString &path) {
            opened.append(path);
            return openerSucceeds;
        });
        return dialog;
    }

    // Reads the display text of every row in one column through the view's model, top to bottom.
    static QStringList column(const QTableView &view, int column)
    {
        QStringList texts;
        for (int row = 0; row < view.model()->rowCount(); ++row)
            texts.append(view.model()->index(row, column).data().toString());
        return texts;
    }

    // Takes column 0 of the current row, which holds the code itself.
    static QString currentCode(const TfrmKody &dialog)
    {
        return dialog.codes()->currentIndex().siblingAtColumn(0).data().toString();
    }

    std::deque<std::optional<QString>> answers;
    QStringList questions;
    QStringList warnings;
    QStringList messages;
    QStringList opened;
    // When false, the opener reports failure, and the dialog is expected to turn that into one
    // warning naming the file.
    bool openerSucceeds = true;
};

// With an empty PromKody table, every control that needs a current code must be disabled and the
// range line hidden. Only adding and closing are left.
TEST_F(TfrmKodyTest, WithoutCodesOnlyAddingIsOffered)
{
    const auto dialog = open();

    EXPECT_TRUE(dialog->addButton()->isEnabled());
    EXPECT_TRUE(dialog->closeButton()->isEnabled());
    for (QWidget *needsCode : std::initializer_list<QWidget *>{
             dialog->changeButton(), dialog->removeButton(), dialog->copyButton(), dialog->usageButton(),
             dialog->activeBox(), dialog->numberedBox(), dialog->fromField(), dialog->toField(), dialog->saveButton()})
        EXPECT_FALSE(needsCode->isEnabled()) << needsCode->metaObject()->className();
    EXPECT_TRUE(dialog->rangeLine()->isHidden());
    EXPECT_EQ(dialog->codes()->model()->rowCount(), 0);
    EXPECT_EQ(dialog->students()->model()->rowCount(), 0);
}

// Spaces and punctuation are dropped and letters are upper-cased, so ` ab.c! ` is stored as `ABC`.
// ` %.!@ ` leaves nothing, which costs one warning and stores no row. A cancelled prompt stores
// nothing and warns nothing.
TEST_F(TfrmKodyTest, AddStoresTheNormalisedCodeAndRefusesAnEmptyOne)
{
    const struct
    {
        const char *name;
        std::optional<QString> typed;
        QStringList shown;
        int warnings;
    } cases[] = {
        {"normalised", QStringLiteral(" ab.c! "), {QStringLiteral("ABC")}, 0},
        {"nothing left of it", QStringLiteral(" %.!@ "), {}, 1},
        {"cancelled", std::nullopt, {}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens a fresh dialog on an emptied table, so the row counts cannot carry over
        // between cases.
        db->execute(QStringLiteral("delete from PromKody"));
        warnings.clear();
        questions.clear();
        const auto dialog = open();
        // The answer is queued after `open` and before the click that asks for it.
        answers = {c.typed};

        dialog->addButton()->click();

        EXPECT_EQ(questions, QStringList{QStringLiteral("Nowy kod|Podaj kod promocyjny|")});
        EXPECT_EQ(column(*dialog->codes(), 0), c.shown);
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from PromKody")).toInt(), c.shown.size());
        EXPECT_EQ(warnings.size(), c.warnings);
        // Changing a code is only offered once a code exists.
        EXPECT_EQ(dialog->changeButton()->isEnabled(), !c.shown.isEmpty());
    }
}

TEST_F(TfrmKodyTest, CommandsWorkOnTheCurrentCode)
{
    addCode(QStringLiteral("PIERWSZY"));
    addCode(QStringLiteral("STARY"), false, 0, 0, false);
    addCode(QStringLiteral("TRZECI"));
    const auto dialog = open();
    // On opening, the first row of the codes grid is current.
    EXPECT_EQ(currentCode(*dialog), QStringLiteral("PIERWSZY"));
    dialog->codes()->selectRow(1);
    EXPECT_FALSE(dialog->activeBox()->isChecked());

    // The trailing space and the lower case go, as when adding, so this renames STARY to NOWY.
    answers = {QStringLiteral("nowy ")};
    dialog->changeButton()->click();
    EXPECT_EQ(questions, QStringList{QStringLiteral("Zmień kod|Podaj kod promocyjny|STARY")});
    EXPECT_EQ(column(*dialog->codes(), 0),
              (QStringList{QStringLiteral("PIERWSZY"), QStringLiteral("NOWY"), QStringLiteral("TRZECI")}));
    // Column 1 of the grid shows the active flag. After the rename, the formerly inactive code
    // reads Tak and its checkbox is checked again.
    EXPECT_EQ(column(*dialog->codes(), 1),
              (QStringList{QStringLiteral("Tak"), QStringLiteral("Tak"), QStringLiteral("Tak")}));
    EXPECT_TRUE(dialog->activeBox()->isChecked());

    dialog->activeBox()->click();
    dialog->numberedBox()->click();
    // Clicking the checkboxes writes to PromKody at once, with no save step.
    EXPECT_EQ(scalar(QStringLiteral("select active from PromKody where kod = 'NOWY'")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select numerowany from PromKody where kod = 'NOWY'")).toInt(), 1);
    EXPECT_EQ(column(*dialog->codes(), 2),
              (QStringList{QStringLiteral("Nie"), QStringLiteral("Tak"), QStringLiteral("Nie")}));

    // After removal, the row below becomes current. When the last row is removed, the row above
    // does.
    dialog->removeButton()->click();
    EXPECT_EQ(column(*dialog->codes(), 0), (QStringList{QStringLiteral("PIERWSZY"), QStringLiteral("TRZECI")}));
    EXPECT_EQ(currentCode(*dialog), QStringLiteral("TRZECI")) << "the code below becomes current";
    dialog->removeButton()->click();
    EXPECT_EQ(currentCode(*dialog), QStringLiteral("PIERWSZY")) << "at the end, the code above";
    EXPECT_TRUE(warnings.isEmpty());
}

// Only a numbered code shows the range line, and only then are the from and to fields, their
// captions and Zapisz enabled. The line pads numbers to four digits, so bounds 1 and 250 on KOD
// read KOD0001 and KOD0250.
TEST_F(TfrmKodyTest, OnlyANumberedCodeShowsAndEditsItsRange)
{
    addCode(QStringLiteral("KOD"), true, 1, 250);
    addCode(QStringLiteral("ABC"), false, 3, 4);
    const auto dialog = open();

    const struct
    {
        int row;
        bool numbered;
        QString line;
    } cases[] = {
        {0, true, QStringLiteral("Numer od KOD0001 do KOD0250")},
        {1, false, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        dialog->codes()->selectRow(c.row);
        EXPECT_EQ(dialog->numberedBox()->isChecked(), c.numbered);
        EXPECT_EQ(dialog->rangeLine()->isHidden(), !c.numbered);
        EXPECT_EQ(dialog->rangeLine()->text(), c.line);
        // A field's caption is found as the label whose buddy is that field.
        const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
        for (QWidget *field : std::initializer_list<QWidget *>{dialog->fromField(), dialog->toField()}) {
            EXPECT_EQ(field->isEnabled(), c.numbered);
            const auto caption =
                std::find_if(labels.begin(), labels.end(), [&](QLabel *label) { return label->buddy() == field; });
            ASSERT_NE(caption, labels.end());
            EXPECT_EQ((*caption)->isEnabled(), c.numbered);
        }
        EXPECT_EQ(dialog->saveButton()->isEnabled(), c.numbered);
    }

    // After the loop, row 1 (ABC) is current. Ticking its numbered box shows its stored bounds 3
    // and 4, although they were hidden while it was unnumbered.
    dialog->numberedBox()->click();
    EXPECT_TRUE(dialog->fromField()->isEnabled());
    EXPECT_EQ(dialog->rangeLine()->text(), QStringLiteral("Numer od ABC0003 do ABC0004"));
}

// Three routes must each store the typed range: clicking Zapisz, finishing an edit in a field, and
// closing the dialog. The range line follows the fields before storing, so 5 and 1200 read KOD0005
// and KOD1200.
TEST_F(TfrmKodyTest, TheRangeIsStoredBySaveByLeavingAFieldAndOnClosing)
{
    const struct
    {
        const char *name;
        std::function<void(TfrmKody &)> store;
    } cases[] = {
        {"Zapisz", [](TfrmKody &dialog) { dialog.saveButton()->click(); }},
        {"leaving a field", [](TfrmKody &dialog) { emit dialog.toField()->editingFinished(); }},
        {"closing", [](TfrmKody &dialog) { dialog.closeButton()->click(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case restarts from a single numbered code, so the single-row queries read that
        // code.
        db->execute(QStringLiteral("delete from PromKody"));
        addCode(QStringLiteral("KOD"), true, 1, 250);
        const auto dialog = open();

        dialog->fromField()->setValue(5);
        dialog->toField()->setValue(1200);
        EXPECT_EQ(dialog->rangeLine()->text(), QStringLiteral("Numer od KOD0005 do KOD1200"));
        c.store(*dialog);

        EXPECT_EQ(scalar(QStringLiteral("select nod from PromKody")).toInt(), 5);
        EXPECT_EQ(scalar(QStringLiteral("select ndo from PromKody")).toInt(), 1200);
    }
}

// Two raty rows carry KOD and one carries INNY. Copying to `kod2` stores the normalised KOD2 and
// gives it only the two KOD rows. The dialog then reports Gotowe as a note and makes the new code
// current.
TEST_F(TfrmKodyTest, CopyGivesTheNewCodeTheSchemeRows)
{
    addCode(QStringLiteral("KOD"));
    for (const char *kod : {"KOD", "KOD", "INNY"})
        insert(QStringLiteral("raty"), {{QStringLiteral("idspecjalnosci"), 0},
                                        {QStringLiteral("tytul"), QStringLiteral("Czesne")},
                                        {QStringLiteral("kod"), QString::fromLatin1(kod)}});
    const auto dialog = open();
    answers = {QStringLiteral("kod2")};

    dialog->copyButton()->click();

    EXPECT_EQ(questions, QStringList{QStringLiteral("Kopiuj kod|Podaj nowy kod promocyjny|")});
    EXPECT_EQ(messages, QStringList{QStringLiteral("Gotowe")});
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from raty where kod = 'KOD2'")).toInt(), 2);
    EXPECT_EQ(currentCode(*dialog), QStringLiteral("KOD2"));
}

// The usage file is written as `tmp/<code>.csv` under the program folder, the fixture's `home`.
// The paths are compared in canonical form, so different spellings of the same location match.
TEST_F(TfrmKodyTest, ShowUsageOpensTheFileSavedInTheProgramFolder)
{
    addCode(QStringLiteral("KOD"));
    const auto dialog = open();

    dialog->usageButton()->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QFileInfo(opened.first()).canonicalFilePath(),
              QFileInfo(QDir(home.path()).filePath(QStringLiteral("tmp/KOD.csv"))).canonicalFilePath());
    EXPECT_TRUE(warnings.isEmpty());

    // A failing opener brings exactly one warning, which names the file that could not be opened.
    openerSucceeds = false;
    dialog->usageButton()->click();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().contains(QStringLiteral("KOD.csv"))) << warnings.first().toStdString();
}

// The lower grid lists only the current code's students, the newest entry date first. Column 3
// shows dates as day, month and year with dots. Selecting row 1 (ABC) switches the list to that
// code's single student.
TEST_F(TfrmKodyTest, TheLowerGridListsTheStudentsOfTheCurrentCode)
{
    addCode(QStringLiteral("KOD"));
    addCode(QStringLiteral("ABC"));
    addStudent(QStringLiteral("KOD"), QStringLiteral("Starsza"), QDate(2024, 9, 1));
    addStudent(QStringLiteral("KOD"), QStringLiteral("Nowak"), QDate(2025, 3, 7));
    addStudent(QStringLiteral("ABC"), QStringLiteral("Kowalska"), QDate(2025, 1, 2));
    const auto dialog = open();

    EXPECT_EQ(column(*dialog->students(), 1), (QStringList{QStringLiteral("Nowak"), QStringLiteral("Starsza")}));
    EXPECT_EQ(column(*dialog->students(), 3),
              (QStringList{QStringLiteral("07.03.2025"), QStringLiteral("01.09.2024")}));
    dialog->codes()->selectRow(1);
    EXPECT_EQ(column(*dialog->students(), 1), QStringList{QStringLiteral("Kowalska")});
}

TEST_F(TfrmKodyTest, ADatabaseErrorIsShownAndTheDialogStaysUsable)
{
    addCode(QStringLiteral("KOD"));
    // The SQLite trigger aborts every insert into PromKody with its own message, so adding must
    // fail at the database.
    db->executeNative(QStringLiteral("create trigger noNewCodes before insert on PromKody "
                                     "begin select raise(abort, 'disk full'); end"));
    const auto dialog = open();
    answers = {QStringLiteral("nowy")};

    dialog->addButton()->click();

    // The database message reaches the user as one warning. The grid keeps the old code, and the
    // remove command stays enabled for it.
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().contains(QStringLiteral("disk full"))) << warnings.first().toStdString();
    EXPECT_EQ(column(*dialog->codes(), 0), QStringList{QStringLiteral("KOD")});
    EXPECT_TRUE(dialog->removeButton()->isEnabled());
}

} // namespace
