#include "accounts/AccountFixture.h"

#include "accounts/InterestFreePeriods.h"
#include "accounts/ui/InterestFreePeriodCommands.h"
#include "accounts/ui/PeriodDialog.h"
#include "accounts/ui/Tfrmproc.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>

namespace {

class LocaleScope
{
public:
    explicit LocaleScope(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

TEST(TfrmprocTest, ReadsThePercentageWithTheLocalDecimalSeparator)
{
    LocaleScope polish{QLocale(QLocale::Polish, QLocale::Poland)};
    Tfrmproc dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Procent odesetek"));
    dialog.setPeriod(QDate(2024, 1, 1), QDate(2024, 12, 31), 11.25);
    auto *field = dialog.findChild<QLineEdit *>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), QStringLiteral("11,25"));
    field->setText(QStringLiteral("7,5"));
    EXPECT_EQ(dialog.procent(), 7.5);
    EXPECT_EQ(dialog.od(), QDate(2024, 1, 1));
    EXPECT_EQ(dialog.to(), QDate(2024, 12, 31));
}

TEST(TfrmprocTest, RefusesAPercentageThatIsNoNumber)
{
    Tfrmproc dialog;
    dialog.findChild<QLineEdit *>()->setText(QStringLiteral("dużo"));
    dialog.show();
    QTimer::singleShot(0, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->accept();
    });
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.isVisible());
}

class InterestFreePeriodCommandsTest : public AccountFixture
{
};

TEST_F(InterestFreePeriodCommandsTest, AddsThePeriodAndPutsThePrintPromptBack)
{
    InterestFreePeriods periods(*m_db);
    PeriodDialog dialog;
    EXPECT_EQ(dialog.prompt(), PeriodDialog::printPrompt);
    QString promptWhileAsking;
    QTimer::singleShot(0, [&] {
        promptWhileAsking = dialog.prompt();
        dialog.setPeriod(QDate(2024, 2, 1), QDate(2024, 2, 29));
        dialog.accept();
    });
    EXPECT_TRUE(InterestFreePeriodCommands::add(dialog, periods, 12));
    EXPECT_EQ(promptWhileAsking, QStringLiteral("Za jaki okres nie chcesz naliczać odsetek?"));
    EXPECT_EQ(dialog.prompt(), QStringLiteral("Za jaki okres chcesz wydrukować obciążenia?"));
    const QList<InterestFreePeriods::Row> rows = periods.rows(12);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.at(0).od, QDate(2024, 2, 1));
    EXPECT_EQ(rows.at(0).to, QDate(2024, 2, 29));
}

TEST_F(InterestFreePeriodCommandsTest, CancelChangesNothing)
{
    InterestFreePeriods periods(*m_db);
    const int id = periods.add(12, QDate(2024, 3, 1), QDate(2024, 3, 5));
    PeriodDialog dialog;
    QTimer::singleShot(0, [&] {
        dialog.setPeriod(QDate(2025, 1, 1), QDate(2025, 1, 2));
        dialog.reject();
    });
    EXPECT_FALSE(InterestFreePeriodCommands::change(dialog, periods, {id, QDate(2024, 3, 1), QDate(2024, 3, 5)}));
    EXPECT_EQ(periods.rows(12).at(0).od, QDate(2024, 3, 1));
    EXPECT_EQ(dialog.prompt(), PeriodDialog::printPrompt);
}

} // namespace
