/*
 * Tests the tuition page over a fixture database holding one plan chain: city, plan, mode, field,
 * three specialisations and three students on the first specialisation. The constructor builds
 * `TObiekty` and the page, replaces the page's interaction so warnings are recorded and every
 * dialog is answered by `fill` (rejected when unset), fixes today's date and shows the page. Tests
 * pick the chain in the level selectors, add a series through `Tfrmob`, copy it through
 * `TfrmKopiowanie`, then charge students or save the preview. Rows are checked in the grids'
 * models and in the database.
 */
#include "../ChargingFixture.h"

#include "catalogue/TObiekty.h"
#include "catalogue/ui/StudyLevelSelectors.h"
#include "catalogue/ui/TfrmKopiowanie.h"
#include "charging/ui/InstalmentGrid.h"
#include "charging/ui/SchemeFamilyPanel.h"
#include "charging/ui/Tfrmob.h"
#include "charging/ui/TuitionPage.h"
#include "charging/ui/TuitionPreviewTab.h"
#include "core/AccountDisplay.h"
#include "core/XlsxTable.h"
#include "support/XlsxReader.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>

namespace {

// The text the scheme line must show once a specialisation with no scheme rows is chosen.
const QString noScheme = QStringLiteral("Nie ma schematów czesnego dla tej specjalności.");

// One plan of Gdańsk with a mode, a field and three specialisations; two
// active students and a graduate in "Logistyka".
class TuitionPageTest : public ChargingFixture
{
protected:
    TuitionPageTest()
    {
        const qint64 city = insert(QStringLiteral("miasta"), {{"miasto", QStringLiteral("Gdańsk")}, {"litera", "G"}});
        plan = insert(QStringLiteral("plany"), {{"NazwaPlanu", QStringLiteral("PO 26/27 G-Jesień")}, {"idMiasta", city}});
        mode = insert(QStringLiteral("tryby"), {{"NazwaTrybu", QStringLiteral("Niestacjonarne")}, {"Plan", plan}});
        field = insert(QStringLiteral("kierunki"), {{"NazwaKierunku", QStringLiteral("Zarządzanie")}, {"Tryb", mode}});
        for (const char *name : {"Logistyka", "HR", "Controlling"})
            specialisations.append(insert(QStringLiteral("specjalnosci"),
                                          {{"NazwaSpecjalnosci", QString::fromUtf8(name)}, {"Kierunek", field}}));
        const struct
        {
            const char *imie;
            const char *nazwisko;
            int status;
            qint64 saldo;
        } students[] = {{"Ewa", "Zielińska", 0, -110000}, {"Adam", "Nowak", 0, 0}, {"Jan", "Absolwent", 3, 0}};
        for (const auto &s : students)
            insert(QStringLiteral("studenci"), {{"Imie", QString::fromUtf8(s.imie)},
                                                {"Nazwisko", QString::fromUtf8(s.nazwisko)},
                                                {"status", s.status},
                                                {"RodzajPlatnosci", 0},
                                                {"Saldo", QVariant::fromValue(Money::fromCents(s.saldo))},
                                                {"Plan", plan},
                                                {"Tryb", mode},
                                                {"Kierunek", field},
                                                {"Specjalnosc", specialisations.first()}});
        // Declared before `page`, so as a member it outlives the page that is built on it.
        obiekty = std::make_unique<TObiekty>(*db, QStringLiteral("Anna"));
        page = std::make_unique<TuitionPage>(*db, *obiekty);
        UserInteraction interaction = UserInteraction::standard();
        interaction.warn = [this](QWidget *, const QString &, const QString &text) { warnings.append(text); };
        // Every dialog the page runs returns whatever `fill` returns. With no `fill`, it counts as
        // cancelled.
        interaction.run = [this](QDialog &dialog) { return fill ? fill(dialog) : int(QDialog::Rejected); };
        page->setInteraction(interaction);
        // Fixes the page's idea of today, so dates it derives do not follow the clock.
        page->setToday([] { return QDate(2025, 9, 1); });
        page->pageShown();
    }

    // Fails before choosing when the list is too short. A fatal assertion in a helper only returns
    // from the helper, so the test itself goes on.
    void choose(StudyLevelSelectors::Level level, int index)
    {
        QComboBox *list = page->selectors()->list(level);
        ASSERT_GT(list->count(), index);
        list->setCurrentIndex(index);
    }

    // Index 1 is taken for plan, mode and field, and the specialisation is found by its name, so
    // the choice does not depend on where Logistyka is listed.
    void chooseLogistyka()
    {
        choose(StudyLevelSelectors::Plan, 1);
        choose(StudyLevelSelectors::Tryb, 1);
        choose(StudyLevelSelectors::Kierunek, 1);
        choose(StudyLevelSelectors::Specjalnosc,
               page->selectors()->list(StudyLevelSelectors::Specjalnosc)->findText(QStringLiteral("Logistyka")));
    }

    // "Dodaj" on the standard monthly grid: a series of three from 31 October 2025.
    void addStandardSeries()
    {
        // Uses EXPECT rather than ASSERT, because gtest's fatal assertions need a function
        // returning void and this lambda returns the dialog's result.
        fill = [](QDialog &dialog) {
            auto *charges = qobject_cast<Tfrmob *>(&dialog);
            EXPECT_NE(charges, nullptr);
            charges->seriesMode()->setChecked(true);
            charges->firstDateField()->setDate(QDate(2025, 10, 31));
            charges->countField()->setValue(3);
            charges->seriesAmountField()->setText(QStringLiteral("1 100,00"));
            charges->accept();
            return charges->result();
        };
        page->family(SchemeFamily::Standard)->grid(SchemeKind::Monthly)->button(InstalmentGrid::Dodaj)->click();
    }

    // Reads cells straight from the grid's model rows. A missing cell reads as an empty string.
    QStringList column(SchemeFamily family, SchemeKind kind, int column) const
    {
        QStringList texts;
        const TextTableModel *model = page->family(family)->grid(kind)->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts.append(model->rows().at(row).cells.value(column));
        return texts;
    }

    qint64 plan = 0;
    qint64 mode = 0;
    qint64 field = 0;
    QList<qint64> specialisations;
    std::unique_ptr<TObiekty> obiekty;
    std::unique_ptr<TuitionPage> page;
    std::function<int(QDialog &)> fill;
    QStringList warnings;
};

TEST_F(TuitionPageTest, ANewUserAddsASeriesCopiesItToTwoSpecialisationsAndSavesThePreview)
{
    SchemeFamilyPanel *standard = page->family(SchemeFamily::Standard);
    // No scheme set exists until a specialisation is chosen. Until then, adding is disabled and
    // the scheme line is empty.
    EXPECT_EQ(page->schemes(), nullptr);
    EXPECT_FALSE(standard->grid(SchemeKind::Monthly)->button(InstalmentGrid::Dodaj)->isEnabled())
        << "nothing to add to while no specialisation is chosen";
    EXPECT_TRUE(standard->schemeLine()->text().isEmpty());

    chooseLogistyka();
    ASSERT_NE(page->schemes(), nullptr);
    EXPECT_EQ(standard->schemeLine()->text(), noScheme);

    addStandardSeries();
    // A series of three gives one instalment per month, titled with month and year. Each date
    // falls on the last day of its month, so a 30-day month gets the 30th.
    EXPECT_EQ(column(SchemeFamily::Standard, SchemeKind::Monthly, InstalmentGrid::Tytul),
              (QStringList{"Czesne rata z 10 2025", "Czesne rata z 11 2025", "Czesne rata z 12 2025"}));
    EXPECT_EQ(column(SchemeFamily::Standard, SchemeKind::Monthly, InstalmentGrid::Data),
              (QStringList{"31.10.2025", "30.11.2025", "31.12.2025"}));
    EXPECT_EQ(column(SchemeFamily::Standard, SchemeKind::Monthly, InstalmentGrid::Czesne).value(0),
              AccountDisplay::amount(Money::fromWhole(1100), 1045));
    // Once the standard monthly grid has rows, both families report that the standard scheme
    // applies.
    EXPECT_EQ(standard->schemeLine()->text(),
              QStringLiteral("Studentom będą naliczane raty czesnego wg. schematu standardowego, widocznego w tym oknie."));
    EXPECT_EQ(page->family(SchemeFamily::NonStandard)->schemeLine()->text(),
              QStringLiteral("Studentom będą naliczane raty czesnego wg. schematu standardowego, widocznego na karcie "
                             "\"Standardowe\"."));

    // The copy dialog is filled with the same plan, mode and field, with every specialisation
    // except the source one ticked. Each target must then hold the three instalments as rows whose
    // rodzaj is null or zero.
    fill = [](QDialog &dialog) {
        auto *copy = qobject_cast<TfrmKopiowanie *>(&dialog);
        EXPECT_NE(copy, nullptr);
        dialog.show();
        copy->planList()->setCurrentIndex(1);
        copy->trybList()->setCurrentIndex(1);
        copy->kierunekList()->setCurrentIndex(1);
        for (int row = 0; row < copy->specjalnosciList()->count(); ++row) {
            QListWidgetItem *item = copy->specjalnosciList()->item(row);
            if (item->text() != QStringLiteral("Logistyka"))
                item->setCheckState(Qt::Checked);
        }
        return int(QDialog::Accepted);
    };
    standard->grid(SchemeKind::Monthly)->button(InstalmentGrid::KopiujDo)->click();
    for (const char *target : {"HR", "Controlling"})
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from raty where NazwaSpec = :s and NazwaKier = 'Zarządzanie' "
                                        "and NazwaTryb = 'Niestacjonarne' and isnull(rodzaj, 0) = 0"),
                         {{"s", QString::fromUtf8(target)}})
                      .toInt(),
                  3)
            << target;

    TuitionPreviewTab *preview = page->preview();
    // Only the two status-0 students appear. A double click on a row emits `studentChosen` exactly
    // once.
    ASSERT_EQ(preview->students()->model()->rowCount(), 2) << "only the active students";
    QSignalSpy chosen(page.get(), &TuitionPage::studentChosen);
    emit preview->students()->doubleClicked(preview->students()->model()->index(1, 2));
    ASSERT_EQ(chosen.count(), 1);

    // The saved sheet has a header row, then students by surname. The balance in column D is
    // stored as a number in the money format, and column A repeats the grid's first column.
    const QString path = home.filePath(QStringLiteral("podgląd.xlsx"));
    preview->save(path);
    const XlsxSheet sheet = XlsxSheet::read(path);
    EXPECT_EQ(sheet.cells.value("C1").text, QStringLiteral("Nazwisko"));
    EXPECT_EQ(sheet.cells.value("C2").text, QStringLiteral("Nowak"));
    EXPECT_EQ(sheet.cells.value("C3").text, QStringLiteral("Zielińska"));
    EXPECT_EQ(sheet.cells.value("D3").text, QStringLiteral("-1100"));
    EXPECT_TRUE(sheet.cells.value("D3").number);
    EXPECT_EQ(sheet.cells.value("D3").numberFormat, QString::fromLatin1(XlsxTable::moneyFormat));
    EXPECT_EQ(sheet.cells.value("A2").text, preview->students()->model()->index(0, 0).data().toString());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(' ').toStdString();
}

// Charging is enabled only after a specialisation, a series and the monthly kind are chosen. One
// click charges three instalments to each of the two status-0 students, six in all, and reports
// success through a warning. A second click adds nothing, because students who already have
// charges are skipped.
TEST_F(TuitionPageTest, NaliczChargesTheActiveStudentsWithoutChargesOnce)
{
    EXPECT_FALSE(page->chargeButton()->isEnabled());
    chooseLogistyka();
    addStandardSeries();
    page->family(SchemeFamily::Standard)->kinds()->setCurrentIndex(int(SchemeKind::Monthly));
    ASSERT_TRUE(page->chargeButton()->isEnabled());
    const QString generated = QStringLiteral("select count(*) from obciazenia o join studenci s on s.ID = o.IDStudenta "
                                             "where s.status = :st");

    page->chargeButton()->click();
    EXPECT_EQ(scalar(generated, {{"st", 0}}).toInt(), 6) << "three instalments for each of the two active students";
    EXPECT_EQ(scalar(generated, {{"st", 3}}).toInt(), 0) << "the graduate is not charged";
    EXPECT_EQ(warnings, QStringList{QStringLiteral("Obciążenia naliczone")});

    page->chargeButton()->click();
    EXPECT_EQ(scalar(generated, {{"st", 0}}).toInt(), 6) << "students who have charges are left alone";
    EXPECT_TRUE(page->chargeButton()->isEnabled());
}

// Pasting into the non-standard semester grid with nothing copied before writes no raty row and
// raises no warning.
TEST_F(TuitionPageTest, PastingANonStandardSchemeBeforeAnyCopyAddsNothing)
{
    choose(StudyLevelSelectors::Plan, 1);
    choose(StudyLevelSelectors::Tryb, 1);
    choose(StudyLevelSelectors::Kierunek, 1);
    choose(StudyLevelSelectors::Specjalnosc, 1);
    page->family(SchemeFamily::NonStandard)->grid(SchemeKind::Semester)->button(InstalmentGrid::Wklej)->click();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from raty")).toInt(), 0);
    EXPECT_TRUE(warnings.isEmpty());
}

} // namespace
