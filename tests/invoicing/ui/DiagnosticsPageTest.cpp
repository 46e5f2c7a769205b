/*
 * Tests the consistency check and the renumbering of document numbers that DiagnosticsPage offers
 * over one year of invoices. The fixture fills the database first. It then routes the page's
 * questions, warnings and notices into questions and messages, and answer decides every yes/no
 * question.
 */
#include "../DocumentNumberingFixture.h"

#include "invoicing/ui/DiagnosticsPage.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Collects the list widget's item texts in row order.
QStringList texts(const QListWidget *list)
{
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
        items.append(list->item(row)->text());
    return items;
}

// The page over a year of invoices 1, 2, 2, 5 with number 3 reserved; the
// user's part is played by the members below.
class DiagnosticsPageTest : public DocumentNumberingFixture
{
protected:
    DiagnosticsPageTest()
        : page(*db, QStringLiteral("db01"), QStringLiteral("czesne"), QDate(2026, 12, 14))
    {
        const int student = addStudent(QStringLiteral("1001"));
        // Each invoice is paid on the April day equal to its number, so the duplicate 2 falls
        // twice on 2 April.
        for (int number : {1, 2, 2, 5})
            addPaidDocument(student, DocumentKind::Invoice, number, QDate(2025, 4, number));
        // Number 3 is reserved, so the check below does not report it as missing.
        reserve(3, QDate(2025, 4, 3));
        UserInteraction interaction = UserInteraction::standard();
        interaction.ask = [this](QWidget *, const QString &, const QString &question) {
            questions.append(question);
            return answer;
        };
        interaction.warn = [this](QWidget *, const QString &caption, const QString &text) {
            messages.append(caption + u'|' + text);
        };
        // Notices share the warn handler, so success and failure texts land in the same list.
        interaction.inform = interaction.warn;
        page.setInteraction(interaction);
    }

    DiagnosticsPage page;
    bool answer = true;
    QStringList questions;
    QStringList messages;
};

TEST_F(DiagnosticsPageTest, CheckShowsTheLargestTheMissingAndTheRepeatedNumbers)
{
    ASSERT_EQ(page.checkKind()->currentText(), QStringLiteral("Faktury"));
    page.checkYear()->setCurrentText(QStringLiteral("2025"));
    page.checkButton()->click();
    EXPECT_EQ(page.largest()->text(), QStringLiteral("5"));
    EXPECT_EQ(texts(page.missing()), QStringList{QStringLiteral("4")});
    // A repeated number is shown with its count in brackets.
    EXPECT_EQ(texts(page.repeated()), QStringList{QStringLiteral("2 (2)")});
    // Finding a gap or a repeat also raises exactly one warning.
    EXPECT_EQ(messages, QStringList{QStringLiteral("Bład|Brak spójnosci danych.")});
}

TEST_F(DiagnosticsPageTest, RenumberingAsksFirstAndThenRenumbers)
{
    page.renumberFrom()->setDate(QDate(2025, 1, 1));
    page.firstNumber()->setText(QStringLiteral("1"));
    answer = false;
    page.renumberButton()->click();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(messages.isEmpty()) << "no renumbering without a yes";
    // A "no" leaves the numbers as they were: invoice 5 still exists, once.
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from faktury where Numer = 5")).toInt(), 1);

    answer = true;
    page.renumberButton()->click();
    EXPECT_EQ(messages, QStringList{QStringLiteral("Numerowanie faktur|Numerowanie zakończone.")});
    page.checkYear()->setCurrentText(QStringLiteral("2025"));
    messages.clear();
    // After renumbering, the check reports a clean year through the inform path.
    page.checkButton()->click();
    EXPECT_EQ(page.missing()->count(), 0);
    EXPECT_EQ(page.repeated()->count(), 0);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Dane poprawne|Numery dokumentów są spójne.")});
}

} // namespace
