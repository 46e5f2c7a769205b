/*
 * Checks, for each DocumentKind, the number and caption built by DocumentNumberText, plus the list
 * label, SQL status condition and dating column that DocumentKinds reports.
 */
#include "invoicing/DocumentKind.h"
#include "invoicing/DocumentNumberText.h"

#include <gtest/gtest.h>

namespace {

TEST(DocumentNumberTextTest, NumbersAndCaptionsOfEachKind)
{
    const QDate paid2025(2025, 12, 30);
    const QDate issued2026(2026, 1, 4);
    const struct
    {
        DocumentKind kind;
        QDate paid;
        QDate issued;
        QString number;
        QString caption;
    } cases[] = {
        {DocumentKind::Invoice, paid2025, issued2026, "12/A77/P/2025", "Faktura numer: "},
        {DocumentKind::Invoice, QDate(2013, 5, 1), issued2026, "12/A77/P/2013", "Rachunek numer: "},
        {DocumentKind::Note, paid2025, issued2026, "12N/A77/P/2025", "NOTA ODSETKOWA"},
        {DocumentKind::Credit, paid2025, issued2026, "12U/A77/P/2025", "NOTA UZNANIOWA 12/U/A77/P/2026"},
        {DocumentKind::Correction, paid2025, issued2026, "12/K/A77/P/2026", "Faktura korygująca numer 12/K/A77/P/2026"},
        {DocumentKind::Correction, paid2025, QDate(2013, 12, 31), "12/K/A77/P/2013",
         "Rachunek korygujący numer 12/K/A77/P/2013"},
        {DocumentKind::NoteCorrection, paid2025, issued2026, "12/NK/A77/P/2026", "Nota-korekta numer 12/NK/A77/P/2026"},
    };
    for (const auto &c : cases) {
        const DocumentNumberText text(c.kind, 12, QStringLiteral("A77"), c.paid, c.issued);
        EXPECT_EQ(text.number(), c.number);
        EXPECT_EQ(text.caption(), c.caption);
    }
}

TEST(DocumentNumberTextTest, KindsOfTheListsAndQueries)
{
    const struct
    {
        DocumentKind kind;
        QString label;
        QString condition;
        QString dating;
    } expected[] = {
        {DocumentKind::Invoice, "Faktury", "isnull(status,'')=''", "datazaplaty"},
        {DocumentKind::Correction, "Korekty", "status='K'", "faktury.data"},
        {DocumentKind::Note, "Noty", "status='N'", "datazaplaty"},
        {DocumentKind::NoteCorrection, "Korekty not", "status='NK'", "faktury.data"},
        {DocumentKind::Credit, "Uznanie", "status='U'", "datazaplaty"},
    };
    // listed() must give the kinds in exactly the table's order. Corrections are dated by
    // faktury.data, the other kinds by datazaplaty.
    const QList<DocumentKind> &listed = DocumentKinds::listed();
    ASSERT_EQ(listed.size(), std::size(expected));
    for (qsizetype index = 0; index < listed.size(); ++index) {
        const auto &e = expected[index];
        EXPECT_EQ(listed.at(index), e.kind) << index;
        EXPECT_EQ(DocumentKinds::label(e.kind), e.label);
        EXPECT_EQ(DocumentKinds::condition(e.kind), e.condition);
        EXPECT_EQ(DocumentKinds::datingColumn(e.kind), e.dating);
    }
}

} // namespace
