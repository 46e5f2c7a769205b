/*
 * Checks the additional-data page of the main window before and after a catalogue is set. One plan
 * and one interest rate for 2024 are stored first. The tab widget starts with "Dni wolne" and
 * "Oprocentowanie". setCatalogue puts "Struktura studiów" in front, makes it the current tab and
 * fills its plan list from the database.
 */
#include "accounts/ui/InterestRatePage.h"
#include "app/Tmain.h"
#include "catalogue/TObiekty.h"
#include "catalogue/ui/CatalogueEditorPage.h"
#include "core/Database.h"
#include "core/EmbeddedSchema.h"
#include "support/TempHome.h"

#include <QListWidget>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// Collects the tab captions in display order, for comparing whole lists.
QStringList tabTitles(const QTabWidget *tabs)
{
    QStringList titles;
    for (int index = 0; index < tabs->count(); ++index)
        titles.append(tabs->tabText(index));
    return titles;
}

TEST(AdditionalDataPageTest, CarriesTheRateTableAndAfterTheCatalogueArrivesTheStructureInFront)
{
    TempHome home;
    auto database = Database::openSqlite(home.filePath(QStringLiteral("t.db")));
    EmbeddedSchema::ensureMain(*database);
    database->execute(QStringLiteral("insert into plany (IDPlanu, NazwaPlanu) values (1, 'Plan A')"));
    database->execute(QStringLiteral("insert into procenty (od, [do], procent) values (:od, :do, 9)"),
                      {{QStringLiteral("od"), QDate(2024, 1, 1)}, {QStringLiteral("do"), QDate(2024, 12, 31)}});
    SessionInfo session;
    session.userName = QStringLiteral("Anna Kowalska");
    // The window gets a fixed date and time, so the test does not depend on the clock.
    Tmain window(session, QString(), *database, QDateTime(QDate(2026, 3, 10), QTime(9, 30)));

    auto *tabs = window.strony->widget(Tmain::str_dod)->findChild<QTabWidget *>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabTitles(tabs), (QStringList{QStringLiteral("Dni wolne"), QStringLiteral("Oprocentowanie")}));
    ASSERT_NE(window.interestRatePage(), nullptr);
    EXPECT_EQ(window.interestRatePage()->table()->rowCount(), 1);
    // No catalogue editor exists until setCatalogue is called.
    EXPECT_EQ(window.catalogueEditor(), nullptr);

    TObiekty obiekty(*database, session.userName);
    window.setCatalogue(obiekty);
    EXPECT_EQ(tabTitles(tabs), (QStringList{QStringLiteral("Struktura studiów"), QStringLiteral("Dni wolne"),
                                            QStringLiteral("Oprocentowanie")}));
    EXPECT_EQ(tabs->currentWidget(), window.catalogueEditor());
    EXPECT_EQ(window.catalogueEditor()->plans()->names(), QStringList{QStringLiteral("Plan A")});
}

} // namespace
