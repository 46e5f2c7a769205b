/*
 * Tests two charge dialogs on their own, with no database: `Tfrmob` adds one charge or a series of
 * instalments, and `Tfrmczesne` edits one instalment. Both take the same currency list and hand
 * back the number paired with the chosen currency. Each test types into the fields, checks when OK
 * is enabled, accepts, and reads the result the dialog builds. `Warnings` records what a dialog
 * warns about while every other kind of interaction stays standard.
 */
#include "charging/ui/Tfrmczesne.h"
#include "charging/ui/Tfrmob.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

// Each currency pairs a name with the number that comes back as `lcid`. Choosing index 1 must give
// 1031, and index 0 must give 1045.
const QList<ChargeFormChoices::Currency> currencies{{QStringLiteral("PLN"), 1045}, {QStringLiteral("EUR"), 1031}};
// The date given to `Tfrmob` and expected as its initial date.
const QDate today(2026, 12, 14);

struct Warnings
{
    QStringList texts;
    UserInteraction interaction()
    {
        UserInteraction recording = UserInteraction::standard();
        recording.warn = [this](QWidget *, const QString &, const QString &text) { texts.append(text); };
        return recording;
    }
};

// In single mode, OK needs both an amount and a title, and the template field is disabled. In
// series mode, the single amount is disabled, and OK needs the series amount and a non-empty
// template.
TEST(Tfrmob, OkNeedsTheTitleAndAmountOfTheChosenMode)
{
    Tfrmob dialog(currencies, {QStringLiteral("Czesne")}, today);
    EXPECT_TRUE(dialog.singleMode()->isChecked());
    EXPECT_EQ(dialog.templateField()->text(), QStringLiteral("Czesne - rata z $m $r"));
    EXPECT_EQ(dialog.dateField()->date(), today);
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    dialog.amountField()->setText(QStringLiteral("100"));
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    dialog.titleField()->setCurrentText(QStringLiteral("Legitymacja"));
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    EXPECT_FALSE(dialog.templateField()->isEnabled());

    dialog.seriesMode()->setChecked(true);
    EXPECT_FALSE(dialog.okButton()->isEnabled()) << "the series has no amount yet";
    EXPECT_FALSE(dialog.amountField()->isEnabled());
    // A space groups the thousands and a comma marks the decimals, so this reads as 1100.50.
    dialog.seriesAmountField()->setText(QStringLiteral("1 100,50"));
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    dialog.templateField()->clear();
    EXPECT_FALSE(dialog.okButton()->isEnabled());
}

// With no titles offered, a series takes its title from the default template. `1 100,50` becomes
// 110050 cents.
TEST(Tfrmob, AcceptedSeriesAndSingleRowCarryWhatWasTyped)
{
    Tfrmob series(currencies, {}, today);
    series.seriesMode()->setChecked(true);
    series.firstDateField()->setDate(QDate(2025, 10, 31));
    series.countField()->setValue(3);
    series.seriesAmountField()->setText(QStringLiteral("1 100,50"));
    series.currencyField()->setCurrentIndex(1);
    series.accept();
    EXPECT_EQ(series.result(), QDialog::Accepted);
    const Tfrmob::Entry entry = series.entry();
    EXPECT_TRUE(entry.series);
    EXPECT_EQ(entry.amount, Money::fromCents(110050));
    EXPECT_EQ(entry.title, QStringLiteral("Czesne - rata z $m $r"));
    EXPECT_EQ(entry.date, QDate(2025, 10, 31));
    EXPECT_EQ(entry.count, 3);
    EXPECT_EQ(entry.lcid, 1031);

    Warnings warnings;
    Tfrmob single(currencies, {}, today);
    single.setInteraction(warnings.interaction());
    // An amount that does not parse is refused on accept with one warning. The dialog stays
    // unaccepted and the typed text is kept.
    single.amountField()->setText(QStringLiteral("dwieście"));
    single.titleField()->setCurrentText(QStringLiteral("Legitymacja"));
    single.accept();
    EXPECT_EQ(warnings.texts, QStringList{QStringLiteral("Niepoprawna kwota.")});
    EXPECT_NE(single.result(), QDialog::Accepted);
    EXPECT_EQ(single.amountField()->text(), QStringLiteral("dwieście")) << "the typed values stay";
}

TEST(Tfrmczesne, EditsAmountDateTitleAndCurrency)
{
    // The amount is shown with two decimals, and the currency is preselected by its number. An
    // emptied title disables OK. After the edits, index 0 brings back 1045.
    Tfrmczesne dialog(currencies, {Money::fromWhole(800), QDate(2026, 1, 31), QStringLiteral("Czesne rata z 1 2026"), 1031});
    EXPECT_EQ(dialog.amountField()->text(), QStringLiteral("800,00"));
    EXPECT_EQ(dialog.currencyField()->currentData().toInt(), 1031);
    dialog.titleField()->clear();
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    dialog.titleField()->setText(QStringLiteral("Czesne rata z 2 2026"));
    dialog.amountField()->setText(QStringLiteral("850,25"));
    dialog.dateField()->setDate(QDate(2026, 2, 28));
    dialog.currencyField()->setCurrentIndex(0);
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const Tfrmczesne::Instalment edited = dialog.instalment();
    EXPECT_EQ(edited.czesne, Money::fromCents(85025));
    EXPECT_EQ(edited.data, QDate(2026, 2, 28));
    EXPECT_EQ(edited.tytul, QStringLiteral("Czesne rata z 2 2026"));
    EXPECT_EQ(edited.lcid, 1045);
}

} // namespace
