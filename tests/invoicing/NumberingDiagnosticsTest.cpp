/*
 * Checks NumberingDiagnostics::check, which reports, for one year and one document kind, the
 * largest number, the numbers missing from 1 up to it, and the numbers used more than once. Each
 * test fills the fixture's database with paid documents through addPaidDocument and with reserved
 * numbers through reserve, then compares the Report fields and message(). A reserved number fills
 * a gap and also counts as a use when it is repeated. Corrections count in the year of their
 * second date.
 */
#include "DocumentNumberingFixture.h"

#include "invoicing/NumberingDiagnostics.h"

namespace {

class NumberingDiagnosticsTest : public DocumentNumberingFixture
{
protected:
    // Every document in these tests belongs to this one student.
    int student = addStudent(QStringLiteral("1001"));
};

TEST_F(NumberingDiagnosticsTest, ListsMissingAndRepeatedNumbersOfTheYearAndKind)
{
    const struct
    {
        QList<int> invoices;
        QList<int> reserved;
        int largest;
        QList<int> missing;
        QStringList repeated;
        // Each entry in repeated is the number followed by its count in parentheses.
        QString message;
    } cases[] = {
        {{1, 2, 2, 5}, {3}, 5, {4}, {"2 (2)"}, "Brak spójnosci danych."},
        {{1, 2, 2, 5}, {2, 3, 4}, 5, {}, {"2 (3)"}, "Brak spójnosci danych."},
        {{1, 3, 4}, {2}, 4, {}, {}, "Numery dokumentów są spójne."},
        {{2, 3}, {}, 3, {1}, {}, "Brak spójnosci danych."},
    };
    for (const auto &c : cases) {
        // Both tables are emptied because all the cases share one database.
        db->execute(QStringLiteral("delete from faktury"));
        db->execute(QStringLiteral("delete from poczekalnia"));
        for (int number : c.invoices)
            addPaidDocument(student, DocumentKind::Invoice, number, QDate(2025, 4, 1));
        for (int number : c.reserved)
            reserve(number, QDate(2025, 4, 2));
        // Other kinds and years do not count.
        addPaidDocument(student, DocumentKind::Note, 9, QDate(2025, 4, 1));
        addPaidDocument(student, DocumentKind::Invoice, 2, QDate(2024, 12, 31));
        // The second date puts this correction in 2026, and it is a different kind in any case.
        addPaidDocument(student, DocumentKind::Correction, 4, QDate(2025, 4, 1), QDate(2026, 1, 2));

        const NumberingDiagnostics::Report report = NumberingDiagnostics(*db).check(2025, DocumentKind::Invoice);
        EXPECT_EQ(report.largest, c.largest);
        EXPECT_EQ(report.missing, c.missing);
        EXPECT_EQ(report.repeated, c.repeated);
        EXPECT_EQ(report.message(), c.message);
    }
}

TEST_F(NumberingDiagnosticsTest, CorrectionsAreCheckedInTheYearOfTheirOwnDate)
{
    // The second date, 2025, counts this correction in 2025 although its first date is in 2024.
    // That makes 3 the largest number, with 2 missing.
    addPaidDocument(student, DocumentKind::Correction, 1, QDate(2024, 12, 20), QDate(2025, 1, 3));
    addPaidDocument(student, DocumentKind::Correction, 3, QDate(2025, 2, 20));
    const NumberingDiagnostics::Report report = NumberingDiagnostics(*db).check(2025, DocumentKind::Correction);
    EXPECT_EQ(report.largest, 3);
    EXPECT_EQ(report.missing, QList<int>{2});
    EXPECT_FALSE(report.consistent());
}

} // namespace
