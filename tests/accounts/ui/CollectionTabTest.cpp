/*
 * Checks the no-print box and its date on the collection tab. Ticking the box writes niedrukuj for
 * the shown student at once and enables the date. A date picked in the calendar is saved to that
 * student even when another student is shown without the field losing focus, and each student's
 * own box and date come back on return.
 */
#include "AccountPageFixture.h"

#include "accounts/ui/CollectionTab.h"
#include "core/SqlValue.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>

namespace {

TEST_F(AccountPageTest, NoPrintBoxEnablesTheDateAndBothAreSavedWithTheStudentAtOnce)
{
    open({});
    page->show();
    page->showTab(AccountPage::Windykacja);
    CollectionTab *collection = page->collectionTab();
    QCheckBox *box = collection->noPrintBox();
    QDateEdit *date = collection->noPrintDate();
    EXPECT_FALSE(date->isEnabled());

    box->click();
    EXPECT_TRUE(date->isEnabled());
    EXPECT_EQ(column("niedrukuj", first).toInt(), 1);

    // Chosen in the calendar, then another student shown without the field losing the focus.
    date->setFocus();
    emit date->calendarWidget()->clicked(QDate(2026, 6, 30));
    page->nextButton()->click();
    EXPECT_EQ(SqlValue::toDateTime(column("data", first)).date(), QDate(2026, 6, 30)) << "the student's own date";
    EXPECT_FALSE(box->isChecked()) << "the next student's box";

    page->priorButton()->click();
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(date->date(), QDate(2026, 6, 30));
    box->click();
    EXPECT_EQ(column("niedrukuj", first).toInt(), 0);
    EXPECT_FALSE(date->isEnabled());
}

} // namespace
