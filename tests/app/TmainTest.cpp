/*
 * Tests the main window against a SQLite database in a temporary home seeded with three cities. It
 * checks which commands the session's permissions enable on the navigation bar, the desk tiles and
 * the function keys, and which page each opens. It also checks what the desk and the filters show
 * when the window is created. Each test opens the window with a list of permission names; the
 * connection string feeds only the desk's texts. The window is shown and made active so that key
 * presses reach it.
 */
#include "app/DeskPage.h"
#include "app/DeskTile.h"
#include "app/FocusHighlighter.h"
#include "app/NavigationBar.h"
#include "app/TitledPage.h"
#include "app/Tmain.h"
#include "banking/ui/PayerList.h"
#include "core/Database.h"
#include "core/EmbeddedSchema.h"
#include "reports/ui/ReportsPage.h"
#include "support/TempHome.h"
#include "ui/TKakusTytul.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A fixed time keeps the desk's date, expiry and year texts stable.
const QDateTime Now(QDate(2026, 3, 10), QTime(9, 30));

SessionInfo sessionWith(const QStringList &permissions)
{
    SessionInfo session;
    session.userName = QStringLiteral("Anna Kowalska");
    // One day ahead gives the singular expiry sentence checked on the desk.
    session.passwordExpiry = Now.addDays(1);
    session.lastLogin = QDateTime(QDate(2026, 3, 9), QTime(16, 45));
    // Grants exactly the names in the list and refuses any other.
    session.permit = [permissions](const QString &name) { return permissions.contains(name); };
    return session;
}

} // namespace

class TmainTest : public ::testing::Test
{
protected:
    TmainTest()
        : database(Database::openSqlite(home.filePath("t.db")))
    {
        EmbeddedSchema::ensureMain(*database);
        // The cities are inserted out of order, and the filters are expected to list them as
        // Gdańsk, Łódź, Wrocław.
        for (const char *city : {"Wrocław", "Łódź", "Gdańsk"})
            database->execute(QStringLiteral("insert into miasta (miasto) values (:m)"), {{"m", QString::fromUtf8(city)}});
    }

    void open(const QStringList &permissions)
    {
        window = std::make_unique<Tmain>(sessionWith(permissions),
                                         QStringLiteral("Provider Name=SQL Server;Data Source=db01;Initial "
                                                        "Catalog=czesne;Authentication=Windows;Login Prompt=False"),
                                         *database, Now);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    int page() const { return window->strony->currentIndex(); }
    void press(int key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(window.get(), Qt::Key(key), modifiers); }
    QList<DeskTile *> tiles() const { return window->desk()->tiles(); }
    // A synthetic enter event lights a tile as a mouse hover would, without moving the real
    // cursor.
    static void enter(QWidget *tile)
    {
        QEnterEvent event(QPointF(5, 5), QPointF(5, 5), tile->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(tile, &event);
    }

    TempHome home;
    std::unique_ptr<Database> database;
    std::unique_ptr<Tmain> window;
};

TEST_F(TmainTest, OnlyLogowanieDisablesEveryCommandTileAndKey)
{
    // Logowanie alone enables no command. Every button and tile is off, hover does not light a
    // tile, and neither clicks nor F1 to F9 leave the desk.
    open({QStringLiteral("Logowanie")});
    EXPECT_EQ(page(), Tmain::Pulpit);
    for (QToolButton *button : window->navigationBar()->buttons())
        EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();

    ASSERT_EQ(tiles().size(), 10);
    for (DeskTile *tile : tiles()) {
        EXPECT_FALSE(tile->isEnabled());
        EXPECT_EQ(tile->paintedColour(), DeskTile::disabledColour());
        enter(tile);
        EXPECT_FALSE(tile->isLit());
        QTest::mouseClick(tile, Qt::LeftButton);
        EXPECT_EQ(page(), Tmain::Pulpit) << tile->caption().toStdString();
    }

    QSignalSpy statements(window.get(), &Tmain::statementRequested);
    for (int key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7, Qt::Key_F8,
                    Qt::Key_F9}) {
        press(key);
        EXPECT_EQ(page(), Tmain::Pulpit) << key;
    }
    // Not even F3 asks for a bank statement.
    EXPECT_EQ(statements.count(), 0);
}

TEST_F(TmainTest, BarAndDeskKeepBarOrderWithoutStypendiaAndBilans)
{
    open({QStringLiteral("Logowanie")});
    QStringList captions;
    for (QToolButton *button : window->navigationBar()->buttons())
        captions << button->text();
    // The desk tiles are expected in the same order and with the same captions as the bar.
    const QStringList expected{"Studenci [F1]", "Wyszukaj [F2]", "Faktury [F9]", "Wyciągi [F3]", "Płatnicy [F4]",
                               "Poczekalnia [F6]", "Raporty [F8]", "Czesne", "Dodatkowe dane", "Serwis"};
    EXPECT_EQ(captions, expected);
    QStringList tileCaptions;
    for (DeskTile *tile : tiles())
        tileCaptions << tile->caption();
    EXPECT_EQ(tileCaptions, expected);
}

TEST_F(TmainTest, PermittedCommandsOpenTheirPagesFromButtonTileAndKey)
{
    open({QStringLiteral("Logowanie"), QStringLiteral("Studenci"), QStringLiteral("Wyszukaj"),
          QStringLiteral("Wplaty"), QStringLiteral("Stypendia"), QStringLiteral("Bilans"),
          QStringLiteral("Diagnostyka")});
    NavigationBar *bar = window->navigationBar();
    EXPECT_TRUE(bar->button(QStringLiteral("Studenci [F1]"))->isEnabled());
    EXPECT_FALSE(bar->button(QStringLiteral("Faktury [F9]"))->isEnabled());
    EXPECT_FALSE(bar->button(QStringLiteral("Serwis"))->isEnabled());

    // F9 needs Faktury, which is not granted, so the page stays on str_stan.
    press(Qt::Key_F1);
    EXPECT_EQ(page(), Tmain::str_stan);
    press(Qt::Key_F9); // no "Faktury"
    EXPECT_EQ(page(), Tmain::str_stan);
    // Taken off the bar, the pages stay on their keys.
    press(Qt::Key_F5);
    EXPECT_EQ(page(), Tmain::str_sty);
    press(Qt::Key_F7);
    EXPECT_EQ(page(), Tmain::Bilans);

    QTest::mouseClick(bar->button(QStringLiteral("Dodatkowe dane")), Qt::LeftButton);
    EXPECT_EQ(page(), Tmain::str_dod);

    window->strony->setCurrentIndex(Tmain::Pulpit);
    // Tile 1 is Wyszukaj. Hovering paints it light blue, and the window keeps the tile's own
    // colour in cl.
    enter(tiles()[1]);
    EXPECT_EQ(tiles()[1]->paintedColour(), QColor(180, 226, 255));
    EXPECT_EQ(window->cl, tiles()[1]->colour());
    QTest::mouseClick(tiles()[1], Qt::LeftButton);
    EXPECT_EQ(page(), Tmain::str_find);

    QSignalSpy statements(window.get(), &Tmain::statementRequested);
    // Both the bar button and F3 ask for a statement without changing the page; the flag tells the
    // two apart.
    QTest::mouseClick(bar->button(QStringLiteral("Wyciągi [F3]")), Qt::LeftButton);
    press(Qt::Key_F3);
    ASSERT_EQ(statements.count(), 2);
    EXPECT_TRUE(statements[0][0].toBool());  // the button deletes unpaid interest afterwards
    EXPECT_FALSE(statements[1][0].toBool()); // the key does not
    EXPECT_EQ(page(), Tmain::str_find);
}

TEST_F(TmainTest, PayersKeyShowsThePayersReadWhenThePageOpens)
{
    open({QStringLiteral("Logowanie"), QStringLiteral("Platnicy")});
    // The payer is inserted after the window opened, so seeing it proves the list is read when the
    // page opens, not when the window is built.
    database->execute(QStringLiteral("insert into platnicy (nazwa) values (:n)"), {{"n", QStringLiteral("Firma Alfa")}});
    press(Qt::Key_F4);
    EXPECT_EQ(page(), Tmain::str_platnicy);
    auto *payers = window->strony->currentWidget()->findChild<PayerList *>();
    ASSERT_NE(payers, nullptr);
    EXPECT_EQ(payers->currentPayer().value_or(Payer{}).nazwa, QStringLiteral("Firma Alfa"));
}

TEST_F(TmainTest, ReportsKeyShowsTheReportsPageWithItsJpkTab)
{
    open({QStringLiteral("Logowanie"), QStringLiteral("Raporty")});
    press(Qt::Key_F8);
    EXPECT_EQ(page(), Tmain::str_raporty);
    auto *reports = window->strony->currentWidget()->findChild<ReportsPage *>();
    ASSERT_NE(reports, nullptr);
    // The JPK tab is the one current when the page first opens.
    EXPECT_EQ(reports->tabs()->tabText(reports->tabs()->currentIndex()), QStringLiteral("JPK"));
}

TEST_F(TmainTest, PagesNotBuiltYetKeepTheirBandAtTheTopAndSayWhatIsMissing)
{
    open({QStringLiteral("Logowanie")});
    window->resize(1024, 768);
    // For pages not built yet, on a 1024 by 768 window, the title band must stay at the top and
    // the notice of what is missing must sit in the top quarter.
    for (int index : {int(Tmain::str_sty), int(Tmain::Serwis)}) {
        window->strony->setCurrentIndex(index);
        QApplication::processEvents();
        auto *page = static_cast<TitledPage *>(window->strony->currentWidget());
        EXPECT_EQ(page->title()->y(), 0) << index;
        auto *notice = page->findChild<QLabel *>(QStringLiteral("niedostepne"));
        ASSERT_NE(notice, nullptr) << index;
        EXPECT_TRUE(notice->isVisible()) << index;
        EXPECT_TRUE(notice->text().startsWith(QStringLiteral("Jeszcze niedostępne: "))) << index;
        EXPECT_LT(notice->y(), page->height() / 4) << index;
    }
}

TEST_F(TmainTest, DeskShowsUserPasswordLoginAndConnection)
{
    open({QStringLiteral("Logowanie")});
    EXPECT_EQ(window->who, QStringLiteral("Anna Kowalska"));
    // The user line adds the date taken from Now, with the month written as a word.
    EXPECT_EQ(window->kto()->text(), QStringLiteral("Anna Kowalska, 10 marca 2026"));
    EXPECT_EQ(window->desk()->expiryText(), QStringLiteral("Hasło wygaśnie za 1 dzień."));
    EXPECT_EQ(window->desk()->lastLoginText(), QStringLiteral("O. logowanie: 9 marca 2026 r. 16:45"));
    EXPECT_EQ(window->desk()->versionText(),
              QStringLiteral("Wersja:  Studia podyplomowe, Uczelnia Lindora\nSerwer: db01\nBaza: czesne"));
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("2005–2026 Pelmark Technologies")));

    QSignalSpy change(window.get(), &Tmain::passwordChangeRequested);
    // Emitting the link's signal directly asks for a password change exactly once.
    emit window->desk()->passwordLink()->linkActivated(QStringLiteral("#"));
    EXPECT_EQ(change.count(), 1);
}

TEST_F(TmainTest, StateYearSelectorAndFiltersAtCreation)
{
    open({QStringLiteral("Logowanie")});
    // These are the values of the window's state fields right after creation.
    EXPECT_EQ(window->copys1, -1);
    EXPECT_TRUE(window->czyup);
    EXPECT_FALSE(window->bylkom);
    EXPECT_EQ(window->odbl, (QStringList{"Płatnik", "Odbiorca", "Nabywca"}));

    QComboBox *years = window->balanceYearSelector();
    // Index 11 is 2019, because the fixed years 2005 to 2015 fill indices 0 to 10. The list ends
    // at the year after Now.
    EXPECT_EQ(years->itemText(0), QStringLiteral("2005"));
    EXPECT_EQ(years->itemText(11), QStringLiteral("2019"));
    EXPECT_EQ(years->itemText(years->count() - 1), QStringLiteral("2027"));
    EXPECT_EQ(years->currentText(), QStringLiteral("2026"));

    QComboBox *statuses = window->statusFilter();
    EXPECT_EQ(statuses->itemText(0), QStringLiteral("Każdy"));
    // One entry per row of statusy, plus the leading "Każdy".
    EXPECT_EQ(statuses->count(), 1 + database->scalar(QStringLiteral("select count(*) from statusy")).toInt());
    EXPECT_EQ(statuses->currentIndex(), 0);

    const QStringList cities{"Gdańsk", "Łódź", "Wrocław"};
    // Both filters list the same cities in sorted order after their own first item, and both start
    // on that item.
    for (auto [filter, first] : {std::pair{window->cityFilter(), "Każde"}, std::pair{window->branchFilter(), "Wszystkie"}}) {
        QStringList items;
        for (int i = 0; i < filter->count(); ++i)
            items << filter->itemText(i);
        EXPECT_EQ(items, QStringList{QString::fromUtf8(first)} + cities);
        EXPECT_EQ(filter->currentIndex(), 0);
    }
}

TEST_F(TmainTest, EditFieldsTurnLightGreenWithTheFocusAndWhiteWithout)
{
    open({QStringLiteral("Logowanie")});
    // The field belongs to no window, yet it is highlighted while the window exists.
    QLineEdit field;
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(&field, &in);
    EXPECT_EQ(field.palette().color(QPalette::Base), QColor(225, 255, 196));
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&field, &out);
    EXPECT_EQ(field.palette().color(QPalette::Base), QColor(Qt::white));

    QLineEdit own;
    // The property opts a widget out, so its base colour stays as it was.
    own.setProperty("ownFocusHandling", true);
    const QColor before = own.palette().color(QPalette::Base);
    QApplication::sendEvent(&own, &in);
    EXPECT_EQ(own.palette().color(QPalette::Base), before);

    // Destroying the window ends the highlighting, so later fields never take the focus colour.
    window.reset();
    QLineEdit afterwards;
    QApplication::sendEvent(&afterwards, &in);
    EXPECT_NE(afterwards.palette().color(QPalette::Base), FocusHighlighter::focusColour());
}
