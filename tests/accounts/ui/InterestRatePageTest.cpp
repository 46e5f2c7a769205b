/*
 * Tests the page that lists interest-rate periods in a table with add, change and remove buttons.
 * The fixture sets the Polish locale and stores two periods before building the page. It gives the
 * page an interaction that answers every question yes, records warnings, and runs each dialog by
 * handing the Tfrmproc to enter and accepting it. When enter is unset, the dialog is rejected
 * instead. Tests compare the table's text rows and the procenty table after each command.
 */
#include "accounts/AccountFixture.h"

#include "accounts/ui/InterestRatePage.h"
#include "accounts/ui/Tfrmproc.h"

#include <QApplication>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>

#include <functional>
#include <memory>

namespace {

class InterestRatePageTest : public AccountFixture
{
protected:
    InterestRatePageTest()
        : m_previousLocale(QLocale())
    {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        // Rates are stored before the page is built; a later addRate needs reload, as one test
        // below does.
        addRate(QDate(2021, 10, 1), QDate(2022, 12, 31), 7.0);
        addRate(QDate(2023, 1, 1), QDate(2023, 12, 31), 11.25);
        page = std::make_unique<InterestRatePage>(*m_db);
        UserInteraction interaction;
        interaction.ask = [this](QWidget *, const QString &, const QString &question) {
            questions.append(question);
            return true;
        };
        interaction.warn = [this](QWidget *, const QString &, const QString &text) { warnings.append(text); };
        // Any dialog that is not a Tfrmproc fails the expectation and is rejected. Otherwise enter
        // fills the dialog and accept() runs its checks, so the returned result tells whether the
        // entry passed.
        interaction.run = [this](QDialog &dialog) {
            auto *rate = qobject_cast<Tfrmproc *>(&dialog);
            EXPECT_NE(rate, nullptr);
            if (!rate || !enter)
                return int(QDialog::Rejected);
            enter(*rate);
            rate->accept();
            return rate->result();
        };
        page->setInteraction(interaction);
    }
    ~InterestRatePageTest() override { QLocale::setDefault(m_previousLocale); }

    // Each table row becomes start, end and rate joined by spaces, in the page's Polish formats.
    QStringList shownRows() const
    {
        QStringList rows;
        const QTableWidget *table = page->table();
        for (int row = 0; row < table->rowCount(); ++row)
            rows.append(table->item(row, 0)->text() + ' ' + table->item(row, 1)->text() + ' '
                        + table->item(row, 2)->text());
        return rows;
    }

    QLocale m_previousLocale;
    std::unique_ptr<InterestRatePage> page;
    std::function<void(Tfrmproc &)> enter;
    QStringList questions;
    QStringList warnings;
};

// Rates show with two decimals and a comma. Change and remove stay off until a row is chosen, and
// currentPeriod then returns that row.
TEST_F(InterestRatePageTest, ListsThePeriodsAndEnablesChangesOnlyForAChosenOne)
{
    EXPECT_EQ(shownRows(), (QStringList{QStringLiteral("01.10.2021 31.12.2022 7,00"),
                                        QStringLiteral("01.01.2023 31.12.2023 11,25")}));
    EXPECT_TRUE(page->addButton()->isEnabled());
    EXPECT_FALSE(page->changeButton()->isEnabled());
    EXPECT_FALSE(page->removeButton()->isEnabled());
    page->table()->selectRow(1);
    EXPECT_TRUE(page->changeButton()->isEnabled());
    EXPECT_TRUE(page->removeButton()->isEnabled());
    EXPECT_EQ(page->currentPeriod()->procent, 11.25);
}

TEST_F(InterestRatePageTest, TheColumnsShareThePageWidth)
{
    // At each width the header must span the viewport exactly, and each column must get at least a
    // quarter of it. processEvents lets the resize take effect before measuring.
    for (const int width : {400, 900}) {
        page->resize(width, 300);
        page->show();
        QApplication::processEvents();
        const QHeaderView *header = page->table()->horizontalHeader();
        EXPECT_EQ(header->length(), page->table()->viewport()->width()) << width;
        for (int column = 0; column < header->count(); ++column)
            EXPECT_GE(header->sectionSize(column), header->length() / 4) << width << " column " << column;
    }
}

TEST_F(InterestRatePageTest, AddChangeAndRemoveReachTheTable)
{
    // The added period lands last and becomes the chosen one, so the change that follows edits it
    // without selecting a row first.
    enter = [](Tfrmproc &dialog) { dialog.setPeriod(QDate(2024, 1, 1), QDate(2024, 6, 30), 9.5); };
    page->addButton()->click();
    ASSERT_EQ(shownRows().size(), 3);
    EXPECT_EQ(shownRows().last(), QStringLiteral("01.01.2024 30.06.2024 9,50"));
    ASSERT_TRUE(page->currentPeriod());
    EXPECT_EQ(page->currentPeriod()->od, QDate(2024, 1, 1)) << "the new period is chosen";

    double shown = 0.0;
    enter = [&shown](Tfrmproc &dialog) {
        shown = dialog.procent().value_or(0.0);
        dialog.setPeriod(dialog.od(), QDate(2024, 12, 31), 8.75);
    };
    page->changeButton()->click();
    EXPECT_EQ(shown, 9.5) << "the dialog opens with the chosen period";
    EXPECT_EQ(shownRows().last(), QStringLiteral("01.01.2024 31.12.2024 8,75"));
    // do is bracketed because it is an SQL keyword.
    EXPECT_EQ(m_db->scalar(QStringLiteral("select count(*) from procenty where procent = 8.75 and [do] = :do"),
                           {{QStringLiteral("do"), QDate(2024, 12, 31)}})
                  .toInt(),
              1);

    // Removing the first row asks nothing and warns nothing, and only the two later periods
    // remain.
    page->table()->selectRow(0);
    page->removeButton()->click();
    EXPECT_EQ(shownRows(), (QStringList{QStringLiteral("01.01.2023 31.12.2023 11,25"),
                                        QStringLiteral("01.01.2024 31.12.2024 8,75")}));
    EXPECT_EQ(count("select count(*) from procenty"), 2);
    EXPECT_TRUE(warnings.isEmpty());
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(InterestRatePageTest, ANewRateAfterTheLastPeriodEndsItAndIsChosen)
{
    // The new start lies inside the last period, so the one question is answered yes and that
    // period ends the day before. The new rate is appended and chosen.
    enter = [](Tfrmproc &dialog) { dialog.setPeriod(QDate(2023, 7, 1), QDate(2099, 12, 31), 9.75); };
    page->addButton()->click();
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(shownRows(), (QStringList{QStringLiteral("01.10.2021 31.12.2022 7,00"),
                                        QStringLiteral("01.01.2023 30.06.2023 11,25"),
                                        QStringLiteral("01.07.2023 31.12.2099 9,75")}));
    ASSERT_TRUE(page->currentPeriod());
    EXPECT_EQ(page->currentPeriod()->procent, 9.75);
}

TEST_F(InterestRatePageTest, ANewRateIsOfferedUpToTheEndOfTheOpenEndedPeriod)
{
    // With an open-ended last period, add proposes a period from today to that period's end.
    // Accepting it as offered brings the one question about ending the old period.
    addRate(QDate(2024, 1, 1), QDate(2099, 12, 31), 11.25);
    page->reload();
    QDate offeredFrom;
    QDate offeredTo;
    enter = [&](Tfrmproc &dialog) {
        offeredFrom = dialog.od();
        offeredTo = dialog.to();
        dialog.setPeriod(dialog.od(), dialog.to(), 9.75);
    };
    page->addButton()->click();
    EXPECT_EQ(offeredFrom, QDate::currentDate());
    EXPECT_EQ(offeredTo, QDate(2099, 12, 31));
    EXPECT_EQ(questions.size(), 1);
    EXPECT_TRUE(shownRows().contains(QStringLiteral("%1 31.12.2099 9,75").arg(QDate::currentDate().toString("dd.MM.yyyy"))));
}

// With enter unset the interaction rejects every dialog, so neither add nor change alters the
// list.
TEST_F(InterestRatePageTest, CancelledDialogChangesNothing)
{
    page->addButton()->click();
    page->table()->selectRow(0);
    page->changeButton()->click();
    EXPECT_EQ(shownRows(), (QStringList{QStringLiteral("01.10.2021 31.12.2022 7,00"),
                                        QStringLiteral("01.01.2023 31.12.2023 11,25")}));
}

} // namespace
