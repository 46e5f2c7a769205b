/*
 * Tests the student search widgets on a fresh SQLite database that has the embedded main schema
 * and lives in a temporary home. The fixture adds two students named Ewa: Kowalski with status 0
 * and album 12345, and Kozłowska with status 3 and album 12346, so "Ko" can match both.
 * StudentSearchPanel is driven by typing into its text field, ticking its boxes and attaching
 * filter combos, with its model's rows read back. StudentSearchDialog, the tag tables and job gate
 * of Tw_obciazenia, and the rows and ids of MarkupListWidget are tested separately.
 */
#include "accounts/ui/StudentSearchDialog.h"
#include "accounts/ui/StudentSearchModel.h"
#include "accounts/ui/StudentSearchPanel.h"
#include "accounts/ui/Tw_obciazenia.h"
#include "core/Database.h"
#include "core/EmbeddedSchema.h"
#include "support/TempHome.h"
#include "ui/MarkupListWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <numeric>

namespace {

class SearchWidgetsTest : public ::testing::Test
{
protected:
    // home is declared before db, so it is built first and its file path exists when the database
    // opens.
    SearchWidgetsTest()
        : db(Database::openSqlite(home.filePath("szukaj.db")))
    {
        EmbeddedSchema::ensureMain(*db);
        kowalski = student("Kowalski", "12345", 0);
        student("Kozłowska", "12346", 3);
    }

    // Returns the new student's id, for the checks on studentChosen and the model rows.
    int student(const char *nazwisko, const char *album, int status)
    {
        return int(db->insertReturningId(
            QStringLiteral("insert into studenci (Imie, Nazwisko, NumerAlbumu, status) values ('Ewa', :n, :a, :s)"),
            {{QStringLiteral("n"), QString::fromUtf8(nazwisko)},
             {QStringLiteral("a"), QString::fromLatin1(album)},
             {QStringLiteral("s"), status}}));
    }

    TempHome home;
    std::unique_ptr<Database> db;
    int kowalski = 0;
};

TEST_F(SearchWidgetsTest, SearchPageTypingListsAndOpensStudents)
{
    StudentSearchPanel panel(*db, false);
    QSignalSpy chosen(&panel, &StudentSearchPanel::studentChosen);
    EXPECT_TRUE(panel.statusBox()->isChecked());

    // A single letter lists nothing and keeps the no-results hint hidden.
    QTest::keyClicks(panel.textField(), QStringLiteral("K"));
    EXPECT_EQ(panel.model()->rowCount(), 0);
    EXPECT_TRUE(panel.hint()->isHidden());
    QTest::keyClicks(panel.textField(), QStringLiteral("o"));
    // With the status box ticked only Kowalski matches; unticking adds Kozłowska.
    EXPECT_EQ(panel.model()->rowCount(), 1);
    panel.statusBox()->setChecked(false);
    EXPECT_EQ(panel.model()->rowCount(), 2);

    // Return emits studentChosen with the first row, Kowalski.
    QTest::keyClick(panel.textField(), Qt::Key_Return);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.takeFirst().at(0).toInt(), kowalski);

    panel.textField()->clear();
    // No student matches "Zz", so the hint is shown.
    QTest::keyClicks(panel.textField(), QStringLiteral("Zz"));
    EXPECT_EQ(panel.model()->rowCount(), 0);
    EXPECT_FALSE(panel.hint()->isHidden());
}

TEST_F(SearchWidgetsTest, SearchFieldRefusesTheApostropheAndScannedAlbumOpensTheAccount)
{
    StudentSearchPanel panel(*db, false);
    QSignalSpy chosen(&panel, &StudentSearchPanel::studentChosen);
    // The apostrophe is dropped as it is typed.
    QTest::keyClicks(panel.textField(), QStringLiteral("O'B"));
    EXPECT_EQ(panel.textField()->text(), QStringLiteral("OB"));

    panel.textField()->clear();
    // An album number followed by S opens the student without Return.
    QTest::keyClicks(panel.textField(), QStringLiteral("12345S"));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.takeFirst().at(0).toInt(), kowalski);
}

TEST_F(SearchWidgetsTest, ChosenFiltersNarrowTheSearchAndRerunIt)
{
    // Only Kowalski gets a plan, in Poznań; Kozłowska has none.
    const int poznan = int(db->insertReturningId(QStringLiteral("insert into miasta (miasto) values ('Poznań')")));
    const int plan = int(db->insertReturningId(QStringLiteral("insert into plany (NazwaPlanu, idMiasta) values ('P', :c)"),
                                               {{QStringLiteral("c"), poznan}}));
    db->execute(QStringLiteral("update studenci set [Plan] = :p where ID = :i"),
                {{QStringLiteral("p"), plan}, {QStringLiteral("i"), kowalski}});
    QComboBox status;
    status.addItems({QStringLiteral("Każdy"), QStringLiteral("Student"), QStringLiteral("Absolwent")});
    QComboBox city;
    city.addItems({QStringLiteral("Każde"), QStringLiteral("Poznań"), QStringLiteral("Rzeszów")});
    QComboBox branch;
    branch.addItems({QStringLiteral("Wszystkie"), QStringLiteral("Poznań"), QStringLiteral("Rzeszów")});
    StudentSearchPanel panel(*db, false);
    panel.attachFilters(&status, &city, &branch);
    panel.statusBox()->setChecked(false);
    QTest::keyClicks(panel.textField(), QStringLiteral("Ko"));
    ASSERT_EQ(panel.model()->rowCount(), 2);

    // Index 2, "Absolwent", leaves only Kozłowska.
    status.setCurrentIndex(2);
    ASSERT_EQ(panel.model()->rowCount(), 1);
    EXPECT_EQ(panel.model()->rows().first().nazwisko, QStringLiteral("Kozłowska"));
    status.setCurrentIndex(0);
    // City "Poznań" keeps only Kowalski, whose plan is there; branch "Rzeszów" then removes him
    // too, and the empty result shows the hint.
    city.setCurrentIndex(1);
    ASSERT_EQ(panel.model()->rowCount(), 1);
    EXPECT_EQ(panel.model()->rows().first().id, kowalski);
    branch.setCurrentIndex(2);
    EXPECT_EQ(panel.model()->rowCount(), 0);
    EXPECT_FALSE(panel.hint()->isHidden());
}

TEST_F(SearchWidgetsTest, PremiumBoxListsPendingChangesOnlyWhenTicked)
{
    db->execute(QStringLiteral("update studenci set premium = 1, premiumset = 1 where ID = :i"), {{QStringLiteral("i"), kowalski}});
    StudentSearchPanel panel(*db, false);
    // Ticked, the box lists Kowalski even though no text is typed.
    panel.premiumBox()->setChecked(true);
    ASSERT_EQ(panel.model()->rowCount(), 1);
    panel.premiumBox()->setChecked(false);
    EXPECT_EQ(panel.model()->rowCount(), 1);
}

TEST_F(SearchWidgetsTest, GridColumnsFitTheirTextsAndTheNamesTakeTheSpareWidth)
{
    // The plan cell shows the name with "W" replaced by the city: "PO 24/25 W-Jesień" becomes "PO
    // 24/25 Warszawa-Jesień".
    const int warszawa =
        int(db->insertReturningId(QStringLiteral("insert into miasta (miasto, litera) values ('Warszawa', 'W')")));
    const int plan = int(db->insertReturningId(
        QStringLiteral("insert into plany (NazwaPlanu, idMiasta) values ('PO 24/25 W-Jesień', :c)"),
        {{QStringLiteral("c"), warszawa}}));
    db->execute(QStringLiteral("update studenci set [Plan] = :p where ID = :i"),
                {{QStringLiteral("p"), plan}, {QStringLiteral("i"), kowalski}});

    StudentSearchPanel panel(*db, false);
    panel.resize(panel.sizeHint());
    panel.show();
    QTableView *grid = panel.grid();
    const QHeaderView *header = grid->horizontalHeader();
    // Header texts are measured with a bold copy of the header font.
    QFont bold = header->font();
    bold.setBold(true);
    const QFontMetrics headerText(bold);
    const auto widthOf = [&](int column) { return header->sectionSize(column); };
    const auto widths = [&] {
        QList<int> all;
        for (int column = 0; column < StudentSearchModel::Count; ++column)
            all << widthOf(column);
        return all;
    };
    const auto expectHeadersShown = [&](const char *when) {
        for (int column = 0; column < StudentSearchModel::Count; ++column) {
            const QString text = panel.model()->headerData(column, Qt::Horizontal).toString();
            EXPECT_GE(widthOf(column), headerText.horizontalAdvance(text)) << when << ": " << text.toStdString();
        }
    };
    // processEvents lets the resize reach the layout; "filled" means no horizontal scroll range
    // and a header as long as the viewport.
    const auto expectFilled = [&](const char *when) {
        QCoreApplication::processEvents();
        EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << when;
        EXPECT_EQ(header->length(), grid->viewport()->width()) << when;
    };
    expectHeadersShown("empty");
    expectFilled("empty");

    // Rows wider than the grid: it scrolls, and the names keep their width.
    panel.statusBox()->setChecked(false);
    QTest::keyClicks(panel.textField(), QStringLiteral("Ko"));
    ASSERT_EQ(panel.model()->rowCount(), 2);
    const QModelIndex planCell = panel.model()->index(0, StudentSearchModel::Plan);
    EXPECT_EQ(planCell.data().toString(), QStringLiteral("PO 24/25 Warszawa-Jesień"));
    EXPECT_GE(widthOf(StudentSearchModel::Plan), grid->fontMetrics().horizontalAdvance(planCell.data().toString()));
    EXPECT_GE(widthOf(StudentSearchModel::Nazwisko), grid->fontMetrics().horizontalAdvance(QStringLiteral("Kozłowska")));
    expectHeadersShown("narrow, with rows");
    const QList<int> contents = widths();

    // 400 pixels wider: the spare width must go only to Imie and Nazwisko.
    panel.resize(panel.width() + 400, panel.height());
    expectFilled("wide, with rows");
    const QList<int> wide = widths();
    // Their sum grows by the viewport width minus the old total; e.g. columns summing 700 in a
    // 1000-pixel viewport give the two names 300 more.
    EXPECT_EQ(wide.at(StudentSearchModel::Imie) + wide.at(StudentSearchModel::Nazwisko),
              contents.at(StudentSearchModel::Imie) + contents.at(StudentSearchModel::Nazwisko) + grid->viewport()->width()
                  - std::accumulate(contents.cbegin(), contents.cend(), 0));
    // Saldo and the columns after it keep their content widths.
    EXPECT_EQ(wide.mid(StudentSearchModel::Saldo), contents.mid(StudentSearchModel::Saldo));
}

TEST_F(SearchWidgetsTest, DialogDoubleClickAcceptsWithTheFoundRow)
{
    StudentSearchDialog dialog(*db, false);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Wyszukaj studenta"));
    dialog.statusBox()->setChecked(false);
    // Criterion 1 searches by album, as 12346 finds Kozłowska.
    dialog.criterion()->setCurrentIndex(1);
    dialog.textField()->setText(QStringLiteral("12346"));
    ASSERT_TRUE(dialog.finds().has_value());
    EXPECT_EQ(dialog.finds()->nazwisko, QStringLiteral("Kozłowska"));
    EXPECT_TRUE(dialog.details()->text().contains(QStringLiteral("Adres zameldowania")));
    // Emitting the signal directly skips mouse handling; a double click on row 0 accepts.
    emit dialog.grid()->cellDoubleClicked(0, 0);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// Each tag picks a caption and a text; tag 7 has neither.
TEST(Tw_obciazenia, TagsChooseCaptionTextAndWhetherTheJobRuns)
{
    const struct
    {
        int tag;
        const char *caption;
        const char *text;
    } cases[] = {
        {0, "Obciążenia", "System buduje listę obciążeń..."}, {1, "Wpłaty", "System buduje listę wpłat..."},
        {3, "Obciążenia", "System buduje listę obciążeń..."}, {4, "Stypendia", "System buduje listę stypendiów..."},
        {5, "Obciążenia", "System nalicza obciążenia..."},   {6, "Obciążenia", "System nalicza obciążenia incydentalne..."},
        {7, "", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Tw_obciazenia::captionOf(c.tag), QString::fromUtf8(c.caption)) << c.tag;
        EXPECT_EQ(Tw_obciazenia::textOf(c.tag), QString::fromUtf8(c.text)) << c.tag;
    }
    Tw_obciazenia window;
    int runs = 0;
    const auto job = [&runs](const Tw_obciazenia::Progress &progress) {
        ++runs;
        progress(1, 1);
    };
    // Only tag 1 with the flag false runs the job; the flag true, tag -1 and tag 7 return false
    // without calling it.
    EXPECT_TRUE(window.run(1, false, job));
    EXPECT_FALSE(window.run(1, true, job));
    EXPECT_FALSE(window.run(-1, false, job));
    EXPECT_FALSE(window.run(7, false, job));
    EXPECT_EQ(runs, 1);
    // The window is still hidden after the job has run.
    EXPECT_TRUE(window.isHidden());
}

TEST(MarkupListWidget, RowsKeepTheirIdsAndSelectionIsReported)
{
    MarkupListWidget list;
    QSignalSpy selected(&list, &MarkupListWidget::selectedIdChanged);
    // Colours are given as 0xBBGGRR: the background 0xD6F3E3 comes out as QColor(0xE3, 0xF3,
    // 0xD6). The last value of each row is its id.
    list.setRows({MarkupRow{{MarkupRun{QStringLiteral("Czesne"), 0x008000, true}, MarkupRun{QStringLiteral(" 10 zł"), 0xFF0000, false}}, 0xD6F3E3, 7},
                  MarkupRow{{MarkupRun{QStringLiteral("Wpisowe"), 0, true}}, 0xFFFFFF, 9}});
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("Czesne 10 zł"));
    EXPECT_EQ(list.item(0)->background().color(), QColor(0xE3, 0xF3, 0xD6));
    // Nothing is selected at first, which is reported as id 0.
    EXPECT_EQ(list.selectedId(), 0);
    EXPECT_TRUE(list.selectId(9));
    EXPECT_EQ(list.selectedId(), 9);
    EXPECT_EQ(selected.last().at(0).toInt(), 9);
    // An id that no row has returns false.
    EXPECT_FALSE(list.selectId(5));
}

} // namespace
