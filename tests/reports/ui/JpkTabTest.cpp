/*
 * Exercises the tab that saves a JPK file for a period, and the reports page that holds it as its
 * only tab. The fixture adds two invoices of March 2025, stores the taxpayer's settings, and
 * collects warnings instead of showing them. Its file chooser records the progress label and bar
 * at the moment it is called. The tests thus show the data is prepared before a file name is asked
 * for. After every click, whether it saves, is cancelled or is refused, the label must be empty
 * and the bar at zero.
 */
#include "invoicing/InvoicePrintFixture.h"
#include "invoicing/JpkSchemaCheck.h"

#include "core/SettingsStore.h"
#include "reports/ui/JpkTab.h"
#include "reports/ui/ReportsPage.h"

#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

namespace {

// Two invoices of March 2025 and the taxpayer in the settings.
class JpkTabTest : public InvoicePrintFixture
{
protected:
    JpkTabTest()
    {
        addPayment({.paid = QDate(2025, 3, 5), .number = 12});
        addPayment({.paid = QDate(2025, 3, 20), .number = 13});
        setTaxpayer(QStringLiteral("5250000000"));

        UserInteraction interaction = UserInteraction::standard();
        interaction.warn = [this](QWidget *, const QString &, const QString &text) { warnings.append(text); };
        tab.setInteraction(interaction);
        // The chooser returns whatever `chosen` holds at the time of the click. It stays an empty
        // string unless a test sets it.
        tab.setFileChooser([this](QWidget *) {
            asked.append(tab.progressLabel()->text() + QStringLiteral(" %1/%2")
                                                         .arg(tab.progressBar()->value())
                                                         .arg(tab.progressBar()->maximum()));
            return chosen;
        });
    }

    // Writes the NIP, full name and system name through one store and commits them, so the tab's
    // next click reads the new values.
    void setTaxpayer(const QString &nip)
    {
        const auto store = SettingsStore::open();
        store->setValue(QStringLiteral("JPK/NIP"), nip);
        store->setValue(QStringLiteral("JPK/PelnaNazwa"), QStringLiteral("Akademia Testowa"));
        store->setValue(QStringLiteral("JPK/NazwaSystemu"), QStringLiteral("Orvenda"));
        SettingsStore::commit(*store);
    }

    void expectReset()
    {
        EXPECT_EQ(tab.progressLabel()->text(), QString());
        EXPECT_EQ(tab.progressBar()->value(), 0);
    }

    // The tab opens on the month before 15 April 2025.
    JpkTab tab{*db, QDate(2025, 4, 15)};
    QStringList warnings;
    QStringList asked; // the progress when the file was asked for
    QString chosen;
};

TEST_F(JpkTabTest, TheReportsPageHoldsTheTab)
{
    ReportsPage page(*db, QDate(2025, 4, 15));
    ASSERT_EQ(page.tabs()->count(), 1);
    EXPECT_EQ(page.tabs()->tabText(0), QStringLiteral("JPK"));
    EXPECT_EQ(page.tabs()->widget(0), page.jpkTab());
    // The tab was opened on 15 April 2025, so it proposes the whole of March: 1 to 31 March.
    EXPECT_EQ(tab.fromDate()->date(), QDate(2025, 3, 1));
    EXPECT_EQ(tab.toDate()->date(), QDate(2025, 3, 31));
    EXPECT_EQ(tab.saveButton()->text(), QStringLiteral("Zapisz JPK"));
    expectReset();
}

TEST_F(JpkTabTest, ThePreparedFileIsSavedUnderTheChosenNameAsXml)
{
    const struct
    {
        const char *chosen;
        const char *written;
    } cases[] = {{"marzec", "marzec.xml"}, {"JPK_03.XML", "JPK_03.XML"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen);
        asked.clear();
        chosen = home.filePath(QString::fromUtf8(c.chosen));
        QTest::mouseClick(tab.saveButton(), Qt::LeftButton);

        // The bar stands at 2 of 2 when the name is asked for, showing the file is fully prepared
        // before that point.
        EXPECT_EQ(asked, QStringList{QStringLiteral("Przygotowuje strukturę JPK (2/2) 2/2")});
        const QString written = home.filePath(QString::fromUtf8(c.written));
        ASSERT_TRUE(QFile::exists(written));
        // The written file must pass the JPK schema check with no errors.
        EXPECT_EQ(jpkSchemaErrors(written), QString());
        expectReset();
    }
    EXPECT_TRUE(warnings.isEmpty()) << qPrintable(warnings.join(u'\n'));
}

// An empty name from the chooser writes no XML file and raises no warning, yet the tab still
// resets its progress.
TEST_F(JpkTabTest, WithoutANameNothingIsWritten)
{
    QTest::mouseClick(tab.saveButton(), Qt::LeftButton);

    EXPECT_EQ(asked.size(), 1);
    EXPECT_TRUE(QDir(home.path()).entryList({QStringLiteral("*.xml")}).isEmpty());
    EXPECT_TRUE(warnings.isEmpty());
    expectReset();
}

// A missing NIP and a period ending before it starts each give one warning. The file chooser is
// never called and no file is written.
TEST_F(JpkTabTest, WhatCannotMakeAValidFileIsToldBeforeAnyQuestion)
{
    const struct
    {
        const char *nip;
        QDate to;
        const char *warning;
    } cases[] = {
        {"", QDate(2025, 3, 31), "Brak danych podatnika do pliku JPK w ustawieniach programu (JPK/NIP)."},
        {"5250000000", QDate(2025, 2, 28), "Okres pliku JPK kończy się przed swoim początkiem."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.warning);
        warnings.clear();
        // An empty NIP is saved as an empty setting, and the warning then names the JPK/NIP key.
        setTaxpayer(QString::fromUtf8(c.nip));
        tab.toDate()->setDate(c.to);
        chosen = home.filePath(QStringLiteral("jpk.xml"));
        QTest::mouseClick(tab.saveButton(), Qt::LeftButton);

        EXPECT_EQ(warnings, QStringList{QString::fromUtf8(c.warning)});
        EXPECT_TRUE(asked.isEmpty());
        EXPECT_FALSE(QFile::exists(chosen));
        expectReset();
    }
}

} // namespace
