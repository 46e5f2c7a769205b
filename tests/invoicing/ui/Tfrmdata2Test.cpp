/*
 * Checks that the document-number dialog proposes the next free number for its date, explains in a
 * warning why a typed number cannot be used, and refuses a closed month only when OK is pressed.
 * The fixture gives one student paid invoices 1 and 2 in March 2025 and holds number 3 in reserve.
 * That makes 4 the first usable invoice number of 2025 in every test.
 */
#include "../DocumentNumberingFixture.h"

#include "invoicing/ui/Tfrmdata2.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class Tfrmdata2Test : public DocumentNumberingFixture
{
protected:
    // Every test gets this same student, documents and reservation, built on the fixture's
    // database.
    Tfrmdata2Test()
        : numbering(*db, QStringLiteral("Anna"))
    {
        student = addStudent(QStringLiteral("1001"));
        for (int number : {1, 2})
            addPaidDocument(student, DocumentKind::Invoice, number, QDate(2025, 3, number));
        // A reserved number is neither issued nor free, so the proposal and the typed-number check
        // must both step over it.
        reserve(3, QDate(2025, 3, 5));
    }

    DocumentNumbering numbering;
    int student = 0;
};

TEST_F(Tfrmdata2Test, ProposesForTheDateAndTellsWhyANumberCannotBeUsed)
{
    Tfrmdata2 dialog(numbering, {DocumentKind::Invoice, student}, QDate(2025, 6, 1));
    EXPECT_EQ(dialog.numberField()->text(), QStringLiteral("4")) << "the reserved 3 is skipped";
    EXPECT_TRUE(dialog.okButton()->isEnabled());

    // Each number is typed into the same dialog in turn. Every row is checked against the state
    // left by the one before it, which is why "4" comes last.
    const struct
    {
        const char *typed;
        const char *warning; // nullptr: none
        bool ok;
    } cases[] = {
        {"2", "Dokument o tym numerze już istnieje", false},
        {"5", "Dokument ma za duży numer", false},
        {"3", "Numer w poczekalni", false},
        {"abc", "Dokument o tym numerze już istnieje", false}, // read as 1
        {"4", nullptr, true},
    };
    // Setting the text has to re-check the number at once, because the warning and the OK button
    // are read on the next lines without any event processing.
    for (const auto &c : cases) {
        dialog.numberField()->setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(!dialog.warning()->isHidden(), c.warning != nullptr) << c.typed;
        if (c.warning) {
            EXPECT_EQ(dialog.warning()->text(), QString::fromUtf8(c.warning)) << c.typed;
        }
        EXPECT_EQ(dialog.okButton()->isEnabled(), c.ok) << c.typed;
    }

    // Moving the date into 2026 makes the dialog propose a number again, counted only among that
    // year's documents.
    dialog.dateField()->setDate(QDate(2026, 1, 10));
    EXPECT_EQ(dialog.numberField()->text(), QStringLiteral("1")) << "a new year starts its own sequence";

    // Supervisor mode lets an existing number through: 2 enables OK here, although it was refused
    // above.
    Tfrmdata2 supervisor(numbering, {DocumentKind::Invoice, student, DocumentNumbering::MonthCheck::Student,
                                     DocumentNumbering::Mode::Supervisor},
                         QDate(2025, 6, 1));
    supervisor.numberField()->setText(QStringLiteral("2"));
    EXPECT_TRUE(supervisor.okButton()->isEnabled());
}

TEST_F(Tfrmdata2Test, AnOlderDateIsOnlyANoticeAndAClosedMonthIsRefusedOnOk)
{
    // The student's payments are all in March, so a January date only produces a notice, and OK
    // stays enabled.
    Tfrmdata2 dialog(numbering, {DocumentKind::Note, student}, QDate(2025, 1, 15));
    EXPECT_TRUE(dialog.warning()->text().startsWith(QStringLiteral("Data jest wcześniejsza od najstarszej wpłaty")));
    EXPECT_TRUE(dialog.okButton()->isEnabled());

    // The month is closed after the dialog is built, so only the check run by accept() can see it.
    db->execute(QStringLiteral("insert into miesiace (rok, miesiac, zamkniety) values (2025, 1, 1)"));
    QStringList warnings;
    // Replacing warn collects the message instead of showing a message box, and the test runs
    // without a user.
    UserInteraction interaction = UserInteraction::standard();
    interaction.warn = [&](QWidget *, const QString &, const QString &text) { warnings.append(text); };
    dialog.setInteraction(interaction);
    dialog.accept();
    EXPECT_EQ(warnings, QStringList{QStringLiteral("Nie możesz dodać wpłaty do zamkniętego miesiąca!")});
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

} // namespace
