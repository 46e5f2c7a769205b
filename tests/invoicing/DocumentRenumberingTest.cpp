/*
 * Tests DocumentRenumbering, which rewrites the numbers of one kind's documents from a start date
 * within that date's year, together with reserved numbers in poczekalnia. The fixture keeps each
 * document and reservation id under a name, and numbers() reads all their current numbers so each
 * check compares the whole state at once. The table-driven cases run in turn on the same database,
 * so each expected map includes the changes of the cases before it.
 */
#include "DocumentNumberingFixture.h"

#include "core/DatabaseError.h"
#include "invoicing/DocumentRenumbering.h"

#include <QMap>

namespace {

// Invoices on 1 March (two), 5 March and before and after the renumbered
// span, a note, and bank payments waiting on 1, 3 and 5 March.
class DocumentRenumberingTest : public DocumentNumberingFixture
{
protected:
    DocumentRenumberingTest()
    {
        const int student = addStudent(QStringLiteral("1001"));
        const auto invoice = [&](int number, const QDate &day) {
            return addDocument(addPayment(student, day), DocumentKind::Invoice, number, day);
        };
        documents = {{"february", invoice(1, QDate(2025, 2, 1))}, {"march5", invoice(12, QDate(2025, 3, 5))},
                     {"march1a", invoice(10, QDate(2025, 3, 1))}, {"march1b", invoice(11, QDate(2025, 3, 1))},
                     {"nextYear", invoice(3, QDate(2026, 1, 2))},
                     {"note", addDocument(addPayment(student, QDate(2025, 3, 2)), DocumentKind::Note, 40, QDate(2025, 3, 2))}};
        // reserve returns the poczekalnia row id; numbers() reads the reserved number back by that
        // id.
        waiting = {{"march5", reserve(50, QDate(2025, 3, 5))},
                   {"march1", reserve(51, QDate(2025, 3, 1))},
                   {"march3", reserve(52, QDate(2025, 3, 3))}};
    }

    QMap<QString, int> numbers()
    {
        QMap<QString, int> found;
        for (auto d = documents.cbegin(); d != documents.cend(); ++d)
            found.insert(d.key(), numberOf(d.value()));
        for (auto w = waiting.cbegin(); w != waiting.cend(); ++w)
            found.insert(QStringLiteral("waiting ") + w.key(),
                         db->scalar(QStringLiteral("select numer from poczekalnia where id= :i"), {{QStringLiteral("i"), w.value()}})
                             .toInt());
        return found;
    }

    QMap<QString, int> documents;
    QMap<QString, int> waiting;
};

// From 1 March at 7, the reservation of 1 March takes 7 ahead of that day's two invoices (8, 9),
// then 5 March's reservation takes 10 and its invoice 11. The 3 March reservation, on a day with
// no invoice, keeps 52. February, the 2026 invoice and the note fall outside the kind or span. The
// note case then changes only the note, from 40 to 1, leaving reservations, which go with
// invoices.
TEST_F(DocumentRenumberingTest, NumbersFromTheDayInDateOrderWithTheWaitingPaymentsOfEachDayFirst)
{
    const struct
    {
        DocumentKind kind;
        QDate from;
        int first;
        QMap<QString, int> expected;
    } cases[] = {
        {DocumentKind::Invoice, QDate(2025, 3, 1), 7,
         {{"february", 1}, {"waiting march1", 7}, {"march1a", 8}, {"march1b", 9}, {"waiting march5", 10},
          {"march5", 11}, {"waiting march3", 52}, {"nextYear", 3}, {"note", 40}}},
        {DocumentKind::Note, QDate(2025, 1, 1), 1,
         {{"february", 1}, {"waiting march1", 7}, {"march1a", 8}, {"march1b", 9}, {"waiting march5", 10},
          {"march5", 11}, {"waiting march3", 52}, {"nextYear", 3}, {"note", 1}}},
        {DocumentKind::Invoice, QDate(2025, 12, 1), 100, // nothing dated from then: the numbers stay
         {{"february", 1}, {"waiting march1", 7}, {"march1a", 8}, {"march1b", 9}, {"waiting march5", 10},
          {"march5", 11}, {"waiting march3", 52}, {"nextYear", 3}, {"note", 1}}},
    };
    // Each renumber call completes before numbers() reads, and the next case starts from that
    // state.
    for (const auto &c : cases) {
        DocumentRenumbering(*db).renumber(c.kind, c.from, c.first);
        EXPECT_EQ(numbers(), c.expected) << qPrintable(DocumentKinds::label(c.kind));
    }
}

// A trigger aborts any update of the 5 March invoice's number. The resulting DatabaseError leaves
// every number as it was, reservations included, so no part of the renumbering stays.
TEST_F(DocumentRenumberingTest, AFailureLeavesEveryNumberAsItWas)
{
    const QMap<QString, int> before = numbers();
    db->executeNative(QStringLiteral("create trigger stop_march5 before update of numer on faktury "
                                     "when old.IDFaktury = %1 begin select raise(abort, 'zablokowane'); end")
                          .arg(documents.value("march5")));
    EXPECT_THROW(DocumentRenumbering(*db).renumber(DocumentKind::Invoice, QDate(2025, 3, 1), 7), DatabaseError);
    EXPECT_EQ(numbers(), before);
}

// question shows the kind's label, the date's year, the date as dd.MM.yyyy and the first number.
// firstNumber ignores surrounding blanks and gives 1 for empty or non-numeric text.
TEST_F(DocumentRenumberingTest, TheQuestionAndTheFirstNumber)
{
    EXPECT_EQ(DocumentRenumbering::question(DocumentKind::Correction, QDate(2025, 3, 1), 7),
              QStringLiteral("Czy przenumerować dokumenty rodzaju „Korekty” z roku 2025 od dnia 01.03.2025, "
                             "zaczynając od numeru 7?"));
    const struct
    {
        QString typed;
        int number;
    } cases[] = {{"12", 12}, {" 3 ", 3}, {"", 1}, {"x", 1}};
    for (const auto &c : cases)
        EXPECT_EQ(DocumentRenumbering::firstNumber(c.typed), c.number) << qPrintable(c.typed);
}

} // namespace
