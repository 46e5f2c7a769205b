/*
 * Checks DocumentNumbering against a fixture database of two students' paid documents, reserved
 * numbers and per-student closed months. The tests cover the number proposed for each document
 * kind and year, how check judges a typed number, and what happens when the existence query itself
 * fails. They also cover the warning and refusal for payment dates, and two connections writing
 * the same proposed number. Each test uses a DocumentNumbering on the fixture's connection under
 * the user name Kasia, and the table-driven tests run every case against the same unchanged data.
 */
#include "DocumentNumberingFixture.h"

#include "core/SqlQuery.h"
#include "invoicing/DocumentNumberTaken.h"
#include "invoicing/DocumentNumbering.h"

namespace {

using Kind = DocumentKind;
using MonthCheck = DocumentNumbering::MonthCheck;
using Mode = DocumentNumbering::Mode;

// The texts check returns for each refusal; an empty QString in the cases below means the number
// is accepted.
const QString taken = QStringLiteral("Dokument o tym numerze już istnieje");
const QString tooBig = QStringLiteral("Dokument ma za duży numer");
const QString waiting = QStringLiteral("Numer w poczekalni");
const QString closed = QStringLiteral("Miesiąc zamknięty");

// Invoices 1 (student A) and 2 (student B) of 2025 with 3 and 4 reserved,
// invoice 7 of 2024 dated 31 December, notes 1 and 2 of 2025, a correction 1
// dated 2025 of a 2024 payment; student A's July 2025 closed.
class DocumentNumberingTest : public DocumentNumberingFixture
{
protected:
    DocumentNumberingTest()
    {
        a = addStudent(QStringLiteral("1001"));
        b = addStudent(QStringLiteral("1002"));
        addPaidDocument(a, Kind::Invoice, 1, QDate(2025, 1, 10));
        addPaidDocument(b, Kind::Invoice, 2, QDate(2025, 2, 10));
        reserve(3, QDate(2025, 2, 11));
        reserve(4, QDate(2025, 2, 12));
        addPaidDocument(a, Kind::Invoice, 7, QDate(2024, 12, 31));
        addPaidDocument(a, Kind::Note, 1, QDate(2025, 1, 10));
        addPaidDocument(b, Kind::Note, 2, QDate(2025, 1, 11));
        // The correction carries two dates, 20 December 2024 and 10 January 2025. The proposals of
        // 2 for 2025 and 1 for 2024 below show that its number counts in the 2025 year.
        addPaidDocument(a, Kind::Correction, 1, QDate(2024, 12, 20), QDate(2025, 1, 10));
        // Closed months in MiesiaceStudenci belong to one student: this row closes July 2025 for
        // student a only, so a July invoice is refused for a but accepted for b.
        db->execute(QStringLiteral("insert into MiesiaceStudenci (ids, rok, miesiac, zamkniety) values (:s, 2025, 7, 1)"),
                    {{QStringLiteral("s"), a}});
        // An August row with zamkniety 0 shows that a row alone does not close a month; the flag
        // does.
        db->execute(QStringLiteral("insert into MiesiaceStudenci (ids, rok, miesiac, zamkniety) values (:s, 2025, 8, 0)"),
                    {{QStringLiteral("s"), a}});
    }

    int a = 0;
    int b = 0;
    // Member initialisers run after the base fixture is built, so db is open, though the
    // constructor body that adds the data runs later. Kasia is the name that appears as eWho in
    // errorLog.
    DocumentNumbering numbering{*db, QStringLiteral("Kasia")};
};

// The proposal is one past the highest number of the kind in the date's year, not the lowest gap.
// For 2024 the lone invoice 7 gives 8, although 1 to 6 are unused. For 2025 the invoices 1 and 2
// and the reserved 3 and 4 give 5.
TEST_F(DocumentNumberingTest, ProposesTheFirstFreeNumberOfTheKindAndYearOfTheDate)
{
    const struct
    {
        Kind kind;
        QDate date;
        int expected;
    } cases[] = {
        {Kind::Invoice, QDate(2025, 6, 1), 5},      // past both students' invoices and the reserved 3, 4
        {Kind::Invoice, QDate(2024, 12, 31), 8},    // the last day proposes from its own year
        {Kind::Invoice, QDate(2023, 5, 5), 1},      // first document of a year
        {Kind::Note, QDate(2025, 6, 1), 3},         // reserved numbers are invoice numbers
        {Kind::Credit, QDate(2025, 6, 1), 1},
        {Kind::Correction, QDate(2025, 3, 1), 2},   // dated by its own date
        {Kind::Correction, QDate(2024, 12, 31), 1},
        {Kind::NoteCorrection, QDate(2025, 3, 1), 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(numbering.proposal(c.kind, c.date), c.expected)
            << qPrintable(DocumentKinds::label(c.kind)) << ' ' << qPrintable(c.date.toString(Qt::ISODate));
}

// The rows trace each rule. A number above the proposal is tooBig even if taken in another year (7
// in 2025). A used number is taken. A reserved invoice number is waiting, and a month closed for
// the student is closed unless MonthCheck::Skipped. Supervisor mode accepts a taken, a reserved
// and a too big number, and a July date for student a with MonthCheck::Student.
TEST_F(DocumentNumberingTest, ChecksANumberAsTheNumberDialogShowsIt)
{
    const struct
    {
        Kind kind;
        int number;
        QDate date;
        int student;
        MonthCheck monthCheck;
        Mode mode;
        QString expected;
    } cases[] = {
        {Kind::Invoice, 5, QDate(2025, 6, 1), a, MonthCheck::Student, Mode::Normal, {}},
        {Kind::Invoice, 6, QDate(2025, 6, 1), a, MonthCheck::Student, Mode::Normal, tooBig},
        {Kind::Invoice, 2, QDate(2025, 6, 1), a, MonthCheck::Student, Mode::Normal, taken},
        {Kind::Invoice, 7, QDate(2025, 6, 1), a, MonthCheck::Student, Mode::Normal, tooBig},
        {Kind::Invoice, 7, QDate(2024, 6, 1), a, MonthCheck::Student, Mode::Normal, taken},
        {Kind::Invoice, 3, QDate(2025, 6, 1), a, MonthCheck::Student, Mode::Normal, waiting},
        {Kind::Note, 3, QDate(2025, 6, 1), a, MonthCheck::Student, Mode::Normal, {}},
        {Kind::Note, 2, QDate(2025, 6, 1), a, MonthCheck::Student, Mode::Normal, taken},
        {Kind::Correction, 1, QDate(2024, 12, 31), a, MonthCheck::Student, Mode::Normal, {}},
        {Kind::Correction, 1, QDate(2025, 12, 31), a, MonthCheck::Student, Mode::Normal, taken},
        {Kind::Invoice, 5, QDate(2025, 7, 15), a, MonthCheck::Student, Mode::Normal, closed},
        {Kind::Invoice, 5, QDate(2025, 8, 15), a, MonthCheck::Student, Mode::Normal, {}},
        {Kind::Invoice, 5, QDate(2025, 7, 15), a, MonthCheck::Skipped, Mode::Normal, {}},
        {Kind::Invoice, 5, QDate(2025, 7, 15), b, MonthCheck::Student, Mode::Normal, {}},
        {Kind::Invoice, 2, QDate(2025, 7, 15), a, MonthCheck::Student, Mode::Supervisor, {}},
        {Kind::Invoice, 3, QDate(2025, 6, 1), a, MonthCheck::Student, Mode::Supervisor, {}},
        {Kind::Invoice, 99, QDate(2025, 6, 1), 0, MonthCheck::Skipped, Mode::Supervisor, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(numbering.check(c.kind, c.number, c.date, c.student, c.monthCheck, c.mode), c.expected)
            << qPrintable(DocumentKinds::label(c.kind)) << ' ' << c.number << ' '
            << qPrintable(c.date.toString(Qt::ISODate)) << (c.mode == Mode::Supervisor ? " supervisor" : "");
}

// Renaming faktury makes the existence query fail. exists then answers true and sets the flag, and
// check returns checkFailedText rather than accepting number 5. MonthCheck::Skipped keeps the
// closed-month rule out of the result.
TEST_F(DocumentNumberingTest, AFailedExistenceTestCountsAsTakenAndIsLogged)
{
    db->executeNative(QStringLiteral("alter table faktury rename to faktury_stare"));
    bool failed = false;
    EXPECT_TRUE(numbering.exists(Kind::Invoice, 5, QDate(2025, 6, 1), &failed));
    EXPECT_TRUE(failed);
    EXPECT_EQ(numbering.check(Kind::Invoice, 5, QDate(2025, 6, 1), a, MonthCheck::Skipped, Mode::Normal),
              DocumentNumbering::checkFailedText());

    // The failure is logged with the prefix NumerExists error, and eWho holds the user name the
    // DocumentNumbering was built with.
    SqlQuery log = db->prepare(QStringLiteral("select eMessage, eWho from errorLog"));
    log.execute();
    ASSERT_TRUE(log.next());
    EXPECT_TRUE(log.text(0).startsWith(QStringLiteral("NumerExists error "))) << qPrintable(log.text(0));
    EXPECT_EQ(log.text(1), QStringLiteral("Kasia"));
    log.finish();
}

// Against the payment added here on 20 March 2025, only the 19 March date warns, and the warning
// names 20.03.2025. closedMonthRefusal reads the global miesiace table, not MiesiaceStudenci.
// April 2025 is closed, May has a row with zamkniety 0, and months without a row (March, January
// 2026) are not refused.
TEST_F(DocumentNumberingTest, WarnsOfAnEarlierDateAndRefusesAClosedMonth)
{
    addPayment(b, QDate(2025, 3, 20));
    db->execute(QStringLiteral("insert into miesiace (rok, miesiac, zamkniety) values (2025, 4, 1), (2025, 5, 0)"));
    const QString later = QStringLiteral("Data jest wcześniejsza od najstarszej wpłaty w systemie (20.03.2025)\n"
                                         "Spowoduje to problemy z nuemracją faktur.");
    const QString refused = QStringLiteral("Nie możesz dodać wpłaty do zamkniętego miesiąca!");
    const struct
    {
        QDate date;
        QString warning;
        QString refusal;
    } cases[] = {
        {QDate(2025, 3, 19), later, {}},
        {QDate(2025, 3, 20), {}, {}},
        {QDate(2025, 4, 30), {}, refused},
        {QDate(2025, 5, 1), {}, {}},
        {QDate(2026, 1, 2), {}, {}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(numbering.olderPaymentWarning(c.date), c.warning) << qPrintable(c.date.toString(Qt::ISODate));
        EXPECT_EQ(numbering.closedMonthRefusal(c.date), c.refusal) << qPrintable(c.date.toString(Qt::ISODate));
    }
}

// Two workstations propose the same number; the one that writes second is refused.
TEST_F(DocumentNumberingTest, TheSecondOfTwoWorkstationsWritingOneNumberIsRefused)
{
    // A second connection to the same SQLite file stands for another workstation, with its own
    // DocumentNumbering and user name Ola.
    auto other = Database::openSqlite(databaseFile());
    DocumentNumbering first(*db, QStringLiteral("Kasia"));
    DocumentNumbering second(*other, QStringLiteral("Ola"));
    const QDate day(2025, 6, 1);
    const int number = first.proposal(Kind::Invoice, day);
    // Both read the data before either writes, so both propose the same number.
    ASSERT_EQ(second.proposal(Kind::Invoice, day), number);

    // Writes a payment and its document in one transaction, always with the shared proposed number
    // rather than a new proposal. commit is reached only if insertDocument returns.
    const auto write = [&](Database &database, DocumentNumbering &numbering, Kind kind, const QDate &date) {
        Transaction transaction(database);
        const int payment = int(database.insertReturningId(
            QStringLiteral("insert into wplaty (IDStudenta, DataZaplaty) values (:s, :d)"),
            {{QStringLiteral("s"), a}, {QStringLiteral("d"), date}}));
        numbering.insertDocument({payment, kind, number, date, QStringLiteral("Czesne")});
        transaction.commit();
    };
    write(*db, first, Kind::Invoice, day);
    // The second writer's insertDocument throws DocumentNumberTaken with the same text check gives
    // for a taken number; leaving the lambda by the exception skips commit.
    try {
        write(*other, second, Kind::Invoice, day);
        ADD_FAILURE() << "the second document was written";
    } catch (const DocumentNumberTaken &refused) {
        EXPECT_EQ(refused.text(), taken);
    }
    const auto documentsNumbered = [&] {
        return db->scalar(QStringLiteral("select count(*) from faktury where numer= :n"), {{QStringLiteral("n"), number}})
            .toInt();
    };
    // One document with the number and one payment on the day show that the second writer's
    // payment insert did not remain after its document was refused.
    EXPECT_EQ(documentsNumbered(), 1);
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from wplaty where DataZaplaty= :d"), {{QStringLiteral("d"), day}})
                  .toInt(),
              1);

    // The same number of another kind or year is free.
    write(*other, second, Kind::Note, day);
    write(*other, second, Kind::Invoice, QDate(2026, 1, 5));
    // The note and the 2026 invoice now share the number with the first invoice.
    EXPECT_EQ(documentsNumbered(), 3);
    // Of the three, only the first writer's document has ktowys Kasia and a null status.
    EXPECT_EQ(db->scalar(QStringLiteral("select count(*) from faktury where numer= :n and status is null and ktowys='Kasia'"),
                         {{QStringLiteral("n"), number}})
                  .toInt(),
              1);
}

} // namespace
