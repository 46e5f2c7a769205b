/*
 * Tests the interest-rate dialog Tfrmproc and the commands for interest-free periods. TfrmprocTest
 * switches the default locale to Polish for the fixture's lifetime and stores two rate periods,
 * the second open-ended. It routes the dialog's questions and warnings into lists, with answer
 * deciding each reply. Its tests cover parsing the percentage, showing stored values in Polish
 * format and where typed keys go. They confirm the dialog through accept(), which refuses with a
 * warning, asks to end the open period, or saves. The interest-free tests run PeriodDialog modally
 * and answer it from a zero-delay timer.
 */
#include "accounts/AccountFixture.h"

#include "accounts/InterestFreePeriods.h"
#include "accounts/ui/InterestFreePeriodCommands.h"
#include "accounts/ui/PeriodDialog.h"
#include "accounts/ui/Tfrmproc.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QTimer>

namespace {

class LocaleScope
{
public:
    // m_previous is initialized before this body runs, so it holds the default that was in force
    // before the change, and the destructor puts that back.
    explicit LocaleScope(const QLocale &locale) { QLocale::setDefault(locale); }
    ~LocaleScope() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

class TfrmprocTest : public AccountFixture
{
protected:
    TfrmprocTest()
        : periods(*m_db)
    {
        // closed ends before openEnded starts; openEnded runs to the far end date used for a
        // period with no end.
        closed = periods.add(QDate(2021, 10, 1), QDate(2022, 12, 31), 7.0);
        openEnded = periods.add(QDate(2023, 1, 1), QDate(2099, 12, 31), 11.25);
        // Every question is recorded and answered with the current value of answer, which a test
        // may flip between confirmations.
        interaction.ask = [this](QWidget *, const QString &, const QString &question) {
            questions.append(question);
            return answer;
        };
        interaction.warn = [this](QWidget *, const QString &, const QString &text) { warnings.append(text); };
    }

    QLineEdit *percentField(Tfrmproc &dialog) { return dialog.findChild<QLineEdit *>(); }
    QList<QDateEdit *> datePickers(Tfrmproc &dialog) { return dialog.findChildren<QDateEdit *>(); }

    // Types into the fields as the user does and presses OK on the shown dialog.
    void enterAndConfirm(Tfrmproc &dialog, const QDate &od, const QDate &to, const QString &percent)
    {
        dialog.show();
        datePickers(dialog).at(0)->setDate(od);
        datePickers(dialog).at(1)->setDate(to);
        percentField(dialog)->setText(percent);
        // accept() runs the dialog's checks, so a refused entry leaves the dialog shown and not
        // accepted, which the tests below rely on.
        dialog.accept();
    }

    // Declared before periods, so the Polish locale is in force while the rows are added and is
    // restored only after the later members are destroyed.
    LocaleScope polish{QLocale(QLocale::Polish, QLocale::Poland)};
    InterestRatePeriods periods;
    int closed = 0;
    int openEnded = 0;
    UserInteraction interaction;
    bool answer = false;
    QStringList questions;
    QStringList warnings;
};

TEST_F(TfrmprocTest, ReadsThePercentageWithACommaOrAPointAndNothingElse)
{
    Tfrmproc dialog(periods, 0, interaction);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Procent odesetek"));
    // procent() accepts digits with at most one comma or point that has digits on both sides,
    // ignoring surrounding spaces. It returns nothing for empty text, a dangling separator, two
    // points, letters, an exponent, a minus sign or a grouping space.
    const std::pair<const char *, std::optional<double>> cases[] = {
        {"9,75", 9.75},        {"9.75", 9.75},       {" 7 ", 7.0},        {"0", 0.0},
        {"12,5", 12.5},        {"", std::nullopt},   {"9,", std::nullopt}, {",5", std::nullopt},
        {"9.7.5", std::nullopt}, {"9,7a", std::nullopt}, {"dużo", std::nullopt}, {"1e2", std::nullopt},
        {"-1", std::nullopt},  {"1 000", std::nullopt},
    };
    for (const auto &[text, expected] : cases) {
        percentField(dialog)->setText(QString::fromUtf8(text));
        EXPECT_EQ(dialog.procent(), expected) << text;
    }
}

TEST_F(TfrmprocTest, ShowsAStoredPeriodWithPolishDaysAndDecimalComma)
{
    Tfrmproc dialog(periods, openEnded, interaction);
    // A stored value is shown with the decimal comma and as many decimals as it needs, so 1234.125
    // appears as 1234,125 with no grouping. The dates appear as day.month.year.
    dialog.setPeriod(QDate(2023, 1, 1), QDate(2099, 12, 31), 1234.125);
    EXPECT_EQ(percentField(dialog)->text(), QStringLiteral("1234,125"));
    EXPECT_EQ(dialog.procent(), 1234.125);
    ASSERT_EQ(datePickers(dialog).size(), 2);
    EXPECT_EQ(datePickers(dialog).at(0)->text(), QStringLiteral("01.01.2023"));
    EXPECT_EQ(datePickers(dialog).at(1)->text(), QStringLiteral("31.12.2099"));
}

TEST_F(TfrmprocTest, KeysTypedRightAfterOpeningGoToThePercentage)
{
    Tfrmproc dialog(periods, 0, interaction);
    dialog.setPeriod(QDate(2026, 3, 1), QDate(2099, 12, 31), 0.0);
    percentField(dialog)->clear();
    dialog.show();
    // Waiting for the window to become active makes focusWidget the dialog's focused field, so the
    // keys show which field holds focus when the dialog opens.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9.75"));
    EXPECT_EQ(dialog.procent(), 9.75);
    EXPECT_EQ(dialog.od(), QDate(2026, 3, 1));
    EXPECT_EQ(dialog.to(), QDate(2099, 12, 31));
}

TEST_F(TfrmprocTest, RefusesWhatTheTableCannotTakeAndKeepsTheTypedValues)
{
    struct Case
    {
        QDate od;
        QDate to;
        const char *percent;
        QString warning;
    };
    // A percentage that does not parse, a start after the end and an overlap with the closed
    // period are each refused with one warning. The overlap gets a warning rather than the
    // question that is asked for the open last period.
    const Case cases[] = {
        {QDate(2020, 1, 1), QDate(2020, 12, 31), "9.75x", QStringLiteral("Procent musi być liczbą, np. 9,75.")},
        {QDate(2020, 12, 31), QDate(2020, 1, 1), "9,75",
         QStringLiteral("Data „Od:” nie może być późniejsza niż data „Do:”.")},
        {QDate(2022, 6, 1), QDate(2022, 6, 30), "9,75",
         QStringLiteral("Ten okres nakłada się na okres od 01.10.2021 do 31.12.2022 (7,00%). "
                        "Okresy oprocentowania nie mogą się pokrywać.")},
    };
    for (const Case &c : cases) {
        warnings.clear();
        Tfrmproc dialog(periods, 0, interaction);
        enterAndConfirm(dialog, c.od, c.to, QString::fromUtf8(c.percent));
        EXPECT_EQ(warnings, QStringList{c.warning});
        // After a refusal the dialog stays shown with what was typed, and the table still holds
        // its two rows.
        EXPECT_TRUE(dialog.isVisible()) << c.percent;
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.od(), c.od);
        EXPECT_EQ(dialog.to(), c.to);
        EXPECT_EQ(percentField(dialog)->text(), QString::fromUtf8(c.percent));
        EXPECT_EQ(count("select count(*) from procenty"), 2);
    }
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(TfrmprocTest, OffersToEndTheOpenPeriodBeforeTheNewRate)
{
    Tfrmproc dialog(periods, 0, interaction);
    answer = false;
    // The new start falls inside the open-ended period, so the user is asked whether to end that
    // period the day before the new start. Answering No keeps the dialog open, the old end date
    // and the row count.
    enterAndConfirm(dialog, QDate(2026, 3, 1), QDate(2099, 12, 31), QStringLiteral("9,75"));
    EXPECT_EQ(questions, QStringList{QStringLiteral("Ten okres nakłada się na ostatni okres, od 01.01.2023 do "
                                                    "31.12.2099 (11,25%).\nCzy zakończyć tamten okres 28.02.2026, "
                                                    "dzień przed początkiem nowego?")});
    EXPECT_TRUE(dialog.isVisible()) << "\"Nie\" leaves the dialog open";
    EXPECT_EQ(dialog.od(), QDate(2026, 3, 1));
    EXPECT_EQ(percentField(dialog)->text(), QStringLiteral("9,75"));
    EXPECT_EQ(periods.rows().at(1).to, QDate(2099, 12, 31));
    EXPECT_EQ(count("select count(*) from procenty"), 2);

    answer = true;
    // Accepting again with Yes ends the old period the day before the new start and adds the new
    // rate as the third row, whose id savedIdp reports.
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const QList<InterestRatePeriods::Row> rows = periods.rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(1).to, QDate(2026, 2, 28));
    EXPECT_EQ(rows.at(2).idp, dialog.savedIdp());
    EXPECT_EQ(rows.at(2).od, QDate(2026, 3, 1));
    EXPECT_EQ(rows.at(2).procent, 9.75);
    EXPECT_TRUE(warnings.isEmpty());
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
    // add runs the dialog modally, so this zero-delay timer fires inside its event loop. It
    // records the prompt shown while asking, fills in the period and accepts. Afterwards the print
    // prompt is back, and one row is stored under 12, the value passed to add.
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
    // change returns false on a reject, leaves the stored row alone and still restores the print
    // prompt.
    EXPECT_FALSE(InterestFreePeriodCommands::change(dialog, periods, {id, QDate(2024, 3, 1), QDate(2024, 3, 5)}));
    EXPECT_EQ(periods.rows(12).at(0).od, QDate(2024, 3, 1));
    EXPECT_EQ(dialog.prompt(), PeriodDialog::printPrompt);
}

} // namespace
