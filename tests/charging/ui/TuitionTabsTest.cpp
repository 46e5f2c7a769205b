/*
 * Drives three tuition tabs through their widgets against the fixture's database and checks both
 * the grid models and the rows the tabs write. A ScriptedUser stands in for the person at the
 * screen: a test sets user.fill to a filling for the dialog class it expects and then clicks a
 * button, and the tab's interaction runs that filling on the dialog it opens. Warnings, notes and
 * a count of dialogs are recorded on the user for later checks. The helpers lines and cells
 * flatten database rows and model rows into pipe-joined strings, so whole tables are compared at
 * once. The interest-free group tests build a catalogue object on the same database and hand it to
 * the group.
 */
#include "charging/ChargingFixture.h"

#include "catalogue/TObiekty.h"
#include "charging/ui/InstalmentGrid.h"
#include "charging/ui/SchemeNameDialog.h"
#include "charging/ui/TfrmCzesneSemestr.h"
#include "charging/ui/Tfrmczesne.h"
#include "charging/ui/Tfrmob.h"
#include "charging/ui/TuitionIncidentalTab.h"
#include "charging/ui/TuitionInterestFreeGroup.h"
#include "charging/ui/TuitionSemesterTab.h"
#include "core/SqlQuery.h"
#include "ui/TextTableModel.h"

#include "ScriptedUser.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Uses a real mouse click rather than calling a slot, so the press goes through Qt's event
// handling as a user's would.
void click(QPushButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Adds to ChargingFixture a scripted user and two helpers that turn query results and table models
// into lists of strings of the same shape.
class TuitionTabsTest : public ChargingFixture
{
protected:
    // The rows of a statement, the columns of each joined with "|": dates
    // (data, od, do) as "2025-10-31", amounts (czesne...) as "1000.50".
    QStringList lines(const QString &sql)
    {
        SqlQuery query = db->prepare(sql);
        query.execute();
        QStringList result;
        while (query.next()) {
            QStringList cells;
            for (int column = 0; column < query.columnCount(); ++column) {
                // Names are compared lower-cased, so data, od and do in any case are read as
                // dates, any column starting with czesne is read as money, and every other column
                // is read as text.
                const QString name = query.columnName(column).toLower();
                if (name == QStringLiteral("data") || name == QStringLiteral("od") || name == QStringLiteral("do"))
                    cells.append(query.date(column).toString(Qt::ISODate));
                else if (name.startsWith(QStringLiteral("czesne")))
                    cells.append(query.money(column).toPlainString());
                else
                    cells.append(query.text(column));
            }
            // A row whose columns are 7, II and the amount 1000 becomes 7|II|1000.00.
            result.append(cells.join(QLatin1Char('|')));
        }
        return result;
    }

    // Keeps the model's display text as it is, so amounts appear in local form, such as 1 000,00
    // with a non-breaking space, unlike the dotted form that lines gives for the same value in the
    // table.
    static QStringList cells(const TextTableModel *model)
    {
        QStringList result;
        for (const TextTableModel::Row &row : model->rows())
            result.append(row.cells.join(QLatin1Char('|')));
        return result;
    }

    TuitionTabsTest()
    {
        user.answer = std::nullopt; // no window of these tabs asks a question
    }

    // Shared by every widget in a test; each widget receives user.interaction() before use, and
    // the test reads fill results, warnings, notes and the dialog count back from it.
    ScriptedUser user;
};

// --- "Wysokość czesnego" -------------------------------------------------------------------------

TEST_F(TuitionTabsTest, SemesterRowsAreAddedChangedAndRemovedThroughTheDialog)
{
    // A row for specialisation 8 shows that the tab lists only the specialisation it shows and
    // that removal touches only its own row.
    insert(QStringLiteral("CzesneSpecjalnosc"),
           {{QStringLiteral("idspec"), 8}, {QStringLiteral("semestr"), QStringLiteral("I")},
            {QStringLiteral("CzesneM"), 99}});
    TuitionSemesterTab tab(*db);
    tab.setInteraction(user.interaction());
    tab.show();
    EXPECT_FALSE(tab.addButton()->isEnabled()) << "no specialisation chosen";

    // Showing specialisation 7 enables adding, while change stays disabled because no row is
    // selected yet.
    tab.showSpecialisation(7);
    EXPECT_EQ(tab.model()->rowCount(), 0) << "rows of another specialisation are not shown";
    EXPECT_TRUE(tab.addButton()->isEnabled());
    EXPECT_FALSE(tab.changeButton()->isEnabled());

    // The filling runs inside the dialog opened by the next click; it checks the six semester
    // choices and types amounts in Polish style, with a space between thousands and a comma before
    // the decimals.
    user.fill = filling<TfrmCzesneSemestr>([](TfrmCzesneSemestr &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Wysokość czesnego"));
        EXPECT_EQ(dialog.semesterField()->count(), 6);
        dialog.semesterField()->setCurrentText(QStringLiteral("II"));
        dialog.monthlyField()->setText(QStringLiteral("1 000"));
        dialog.semesterAmountField()->setText(QStringLiteral("5500,5"));
        // A cleared yearly field is saved as zero, as the expected 0,00 and 0.00 show.
        dialog.yearlyField()->clear();
    });
    click(tab.addButton());
    // The grid shows 1 000,00 with non-breaking spaces and commas, while the table holds 1000.00,
    // 5500.50 and 0.00 for CzesneM, CzesneS and CzesneR.
    EXPECT_EQ(cells(tab.model()), QStringList{QStringLiteral("II|1\u00A0000,00|5\u00A0500,50|0,00")});
    EXPECT_EQ(lines(QStringLiteral("select idspec, semestr, CzesneM, CzesneS, CzesneR from CzesneSpecjalnosc "
                                   "where idspec = 7")),
              QStringList{QStringLiteral("7|II|1000.00|5500.50|0.00")});

    // A wrong amount keeps the dialog open and the row as it was.
    tab.grid()->selectRow(0);
    // The dialog opens filled from the selected row, so its semester reads II.
    user.fill = filling<TfrmCzesneSemestr>([](TfrmCzesneSemestr &dialog) {
        EXPECT_EQ(dialog.semesterField()->currentText(), QStringLiteral("II"));
        dialog.yearlyField()->setText(QStringLiteral("tysiąc"));
    });
    click(tab.changeButton());
    // The rejected amount gives exactly one warning text.
    EXPECT_EQ(user.warnings, QStringList{QStringLiteral("Niepoprawna kwota.")});
    EXPECT_EQ(cells(tab.model()), QStringList{QStringLiteral("II|1\u00A0000,00|5\u00A0500,50|0,00")});

    // A double click changes the row as "Zmień" does.
    user.fill = filling<TfrmCzesneSemestr>([](TfrmCzesneSemestr &dialog) {
        dialog.semesterField()->setCurrentText(QStringLiteral("III"));
        dialog.yearlyField()->setText(QStringLiteral("12000"));
    });
    // The mouse events go to the viewport, which receives them for the view, at the centre of the
    // first cell: a single click and then a double click at the same point.
    const QRect line = tab.grid()->visualRect(tab.model()->index(0, 0));
    QTest::mouseClick(tab.grid()->viewport(), Qt::LeftButton, {}, line.center());
    QTest::mouseDClick(tab.grid()->viewport(), Qt::LeftButton, {}, line.center());
    // Only the semester and the yearly amount change; the monthly and semester amounts keep their
    // earlier values.
    EXPECT_EQ(cells(tab.model()), QStringList{QStringLiteral("III|1\u00A0000,00|5\u00A0500,50|12\u00A0000,00")});

    // Removing the selected row deletes it from the table as well as from the grid.
    click(tab.removeButton());
    EXPECT_EQ(tab.model()->rowCount(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from CzesneSpecjalnosc")).toInt(), 1)
        << "only the row of specialisation 8 is left";
    // The add, the rejected change and the double-click change each account for one dialog.
    EXPECT_EQ(user.dialogs, 3);

    // -1 stands for no specialisation and disables adding again.
    tab.showSpecialisation(-1);
    EXPECT_FALSE(tab.addButton()->isEnabled());
}

// --- "Czesne incydentalne" -----------------------------------------------------------------------

TEST_F(TuitionTabsTest, IncidentalTabLoadsWhenShownAndAddsASchemeWithASeriesTitledAsTyped)
{
    // One scheme exists before the tab is built.
    insert(QStringLiteral("RatyInneOpis"), {{QStringLiteral("opis"), QStringLiteral("Wpisowe")}});
    TuitionIncidentalTab tab(*db);
    tab.setInteraction(user.interaction());
    // Nothing is loaded until the tab is shown.
    EXPECT_EQ(tab.schemeModel()->rowCount(), 0);
    tab.show();
    EXPECT_EQ(cells(tab.schemeModel()), QStringList{QStringLiteral("Wpisowe")});

    // A name of spaces only keeps OK disabled; the name with spaces around it is listed trimmed,
    // as the next check shows.
    user.fill = filling<SchemeNameDialog>([](SchemeNameDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Nazwa schematu"));
        dialog.nameField()->setText(QStringLiteral("   "));
        EXPECT_FALSE(dialog.okButton()->isEnabled());
        dialog.nameField()->setText(QStringLiteral(" Kurs językowy "));
        EXPECT_TRUE(dialog.okButton()->isEnabled());
    });
    click(tab.addSchemeButton());
    EXPECT_EQ(cells(tab.schemeModel()), (QStringList{QStringLiteral("Wpisowe"), QStringLiteral("Kurs językowy")}));
    // The id of the new scheme is kept to check the idi of every instalment created below.
    const int scheme = tab.currentScheme();
    EXPECT_EQ(scheme, tab.schemeModel()->idAt(1)) << "the new scheme is chosen";

    // Series mode from 31 October 2025 with a count of 3 makes one instalment a month; each title
    // names its month and year, and later dates fall on the last day of their month, 30 November
    // and 31 December.
    user.fill = filling<Tfrmob>([](Tfrmob &dialog) {
        dialog.seriesMode()->setChecked(true);
        dialog.firstDateField()->setDate(QDate(2025, 10, 31));
        dialog.countField()->setValue(3);
        dialog.seriesAmountField()->setText(QStringLiteral("250"));
    });
    click(tab.instalments()->button(InstalmentGrid::Dodaj));
    const QStringList expected{
        QStringLiteral("%1|Czesne - rata z 10 2025|2025-10-31|250.00").arg(scheme),
        QStringLiteral("%1|Czesne - rata z 11 2025|2025-11-30|250.00").arg(scheme),
        QStringLiteral("%1|Czesne - rata z 12 2025|2025-12-31|250.00").arg(scheme),
    };
    // Ordering by date makes the expected list match regardless of insert order.
    EXPECT_EQ(lines(QStringLiteral("select idi, tytul, data, czesne from RatyInne order by data")), expected);
    // The instalment grid shows the three new rows without a separate reload.
    EXPECT_EQ(tab.instalments()->model()->rowCount(), 3);
}

TEST_F(TuitionTabsTest, IncidentalInstalmentsAreChangedAndRemovedAndAGoneSchemeTakesThemAlong)
{
    // Kept is inserted first and chosen when the tab loads; removed is second, and its instalment
    // should disappear with it.
    const int kept = int(insert(QStringLiteral("RatyInneOpis"), {{QStringLiteral("opis"), QStringLiteral("Kurs")}}));
    const int removed =
        int(insert(QStringLiteral("RatyInneOpis"), {{QStringLiteral("opis"), QStringLiteral("Stary")}}));
    // Inserts an instalment of 100 with lcid 1045 on the given day of January 2026 for scheme idi
    // and returns its id.
    const auto instalment = [this](int idi, const char *tytul, int day) {
        return int(insert(QStringLiteral("RatyInne"), {{QStringLiteral("idi"), idi},
                                                      {QStringLiteral("tytul"), QString::fromUtf8(tytul)},
                                                      {QStringLiteral("czesne"), 100},
                                                      {QStringLiteral("lcid"), 1045},
                                                      {QStringLiteral("data"), QDate(2026, 1, day)}}));
    };
    instalment(kept, "Rata 1", 10);
    instalment(kept, "Rata 2", 20);
    instalment(removed, "Stara rata", 10);
    TuitionIncidentalTab tab(*db);
    tab.setInteraction(user.interaction());
    // reload fills the tab without showing it and chooses the first scheme.
    tab.reload();
    ASSERT_EQ(tab.currentScheme(), kept);

    // Row 0 is Rata 1 on 10 January and row 1 is Rata 2 on 20 January, as the titles checked here
    // and the remaining rows below show.
    tab.instalments()->view()->selectRow(0);
    user.fill = filling<Tfrmczesne>([](Tfrmczesne &dialog) {
        EXPECT_EQ(dialog.titleField()->text(), QStringLiteral("Rata 1"));
        dialog.amountField()->setText(QStringLiteral("120,50"));
    });
    click(tab.instalments()->button(InstalmentGrid::Zmien));
    tab.instalments()->view()->selectRow(1);
    // Removing row 1 deletes Rata 2.
    click(tab.instalments()->button(InstalmentGrid::Usun));
    // The change stores 120,50 as 120.50, and the instalment of the other scheme is untouched.
    EXPECT_EQ(lines(QStringLiteral("select idi, tytul, czesne from RatyInne order by idraty")),
              (QStringList{QStringLiteral("%1|Rata 1|120.50").arg(kept),
                           QStringLiteral("%1|Stara rata|100.00").arg(removed)}));

    // Selecting the second scheme row switches the instalment grid to that scheme's single
    // instalment.
    tab.schemes()->selectRow(1);
    ASSERT_EQ(tab.currentScheme(), removed);
    EXPECT_EQ(tab.instalments()->model()->rowCount(), 1);
    // Removing a scheme also deletes its instalments from RatyInne.
    click(tab.removeSchemeButton());
    EXPECT_EQ(cells(tab.schemeModel()), QStringList{QStringLiteral("Kurs")});
    EXPECT_EQ(lines(QStringLiteral("select idi, tytul from RatyInne")),
              QStringList{QStringLiteral("%1|Rata 1").arg(kept)});
    EXPECT_EQ(tab.currentScheme(), kept) << "the remaining scheme is shown with its instalments";
    EXPECT_EQ(tab.instalments()->model()->rowCount(), 1);
}

// --- "Odsetki" -----------------------------------------------------------------------------------

class InterestFreeGroupTest : public TuitionTabsTest
{
protected:
    // Two plans and four students, three in plan 1 with statuses 0, 2 and 5 and one in plan 2; the
    // catalogue is created after these rows are inserted, and the group is built on it.
    InterestFreeGroupTest()
    {
        for (const auto &[id, name] : {std::pair{1, "Plan A"}, std::pair{2, "Plan B"}})
            insert(QStringLiteral("plany"),
                   {{QStringLiteral("IDPlanu"), id}, {QStringLiteral("NazwaPlanu"), QString::fromUtf8(name)}});
        for (const auto &[plan, status] : {std::pair{1, 0}, std::pair{1, 2}, std::pair{1, 5}, std::pair{2, 0}})
            insert(QStringLiteral("studenci"), {{QStringLiteral("Plan"), plan}, {QStringLiteral("status"), status}});
        catalogue = std::make_unique<TObiekty>(*db, QStringLiteral("Anna"));
        group = std::make_unique<TuitionInterestFreeGroup>(*db, *catalogue);
        group->setInteraction(user.interaction());
    }

    std::unique_ptr<TObiekty> catalogue;
    std::unique_ptr<TuitionInterestFreeGroup> group;
};

TEST_F(InterestFreeGroupTest, GrantsEveryStudentOfTheChosenPlanAndTheBarReachesTheirNumber)
{
    // Item 0 is a placeholder, and while it is chosen the set button stays disabled.
    EXPECT_EQ(group->planList()->itemText(0), QStringLiteral("Wybierz"));
    EXPECT_FALSE(group->setButton()->isEnabled()) << "no plan chosen";
    // Each plan with its number of students and the expected note, whose noun form differs between
    // 3 and 1.
    const struct
    {
        const char *plan;
        int students;
        const char *message;
    } cases[] = {
        {"Plan A", 3, "Ustawiono okres bez odsetek dla 3 studentów."},
        {"Plan B", 1, "Ustawiono okres bez odsetek dla 1 studenta."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.plan);
        // The table and the notes are cleared so each case sees only its own rows and message.
        db->execute(QStringLiteral("delete from nieodsetki"));
        user.notes.clear();
        group->planList()->setCurrentText(QString::fromUtf8(c.plan));
        // The period runs from 20 December 2025 to 6 January 2026.
        group->fromDate()->setDate(QDate(2025, 12, 20));
        group->toDate()->setDate(QDate(2026, 1, 6));
        click(group->setButton());
        EXPECT_EQ(user.notes, QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(user.warnings.isEmpty());
        // The bar's maximum and final value both equal the number of students granted.
        EXPECT_EQ(group->progressBar()->maximum(), c.students);
        EXPECT_EQ(group->progressBar()->value(), c.students);
        // The plan id is looked up through the catalogue by name rather than assumed.
        const QString plan = QString::number(catalogue->Plany.GetID(QString::fromUtf8(c.plan)));
        // Distinct collapses the rows to one per plan and period, so a single line means every
        // granted student is in the chosen plan with the same dates.
        EXPECT_EQ(lines(QStringLiteral("select distinct s.[plan], n.od, n.[do] from nieodsetki n "
                                       "join studenci s on s.id = n.id")),
                  QStringList{plan + QStringLiteral("|2025-12-20|2026-01-06")});
        // One row per student: all three of plan A are granted whatever their status.
        EXPECT_EQ(scalar(QStringLiteral("select count(distinct id) from nieodsetki")).toInt(), c.students);
    }
}

TEST_F(InterestFreeGroupTest, RefusesAPeriodThatEndsBeforeItStarts)
{
    // 7 January to 6 January ends a day before it starts.
    group->planList()->setCurrentText(QStringLiteral("Plan A"));
    group->fromDate()->setDate(QDate(2026, 1, 7));
    group->toDate()->setDate(QDate(2026, 1, 6));
    click(group->setButton());
    ASSERT_EQ(user.warnings.size(), 1);
    // Only one word of the warning is checked, so its other wording may change.
    EXPECT_TRUE(user.warnings.first().contains(QStringLiteral("późniejsza"))) << user.warnings.first().toStdString();
    // Nothing is written and the bar stays at 0.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from nieodsetki")).toInt(), 0);
    EXPECT_EQ(group->progressBar()->value(), 0);
}

} // namespace
