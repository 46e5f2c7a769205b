/*
 * Checks the PDF reports StatementReports builds for a statement and for a day's waiting room.
 * Each layout is written to a temporary PDF and its text extracted, and the tests look for
 * expected fragments in that text. The fragments are dates in dd.MM.yyyy form, amounts with a
 * space thousands separator and "zł", and the count and sum of transfers.
 */
#include "banking/StatementReports.h"
#include "reports/render/ReportPdf.h"
#include "support/PdfText.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString printed(const ReportLayout &layout)
{
    // The temporary directory and the PDF inside it are deleted when the function returns.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("raport.pdf"));
    ReportPdf::write(layout, path);
    // Non-breaking spaces become plain spaces and whitespace runs collapse to one space. This lets
    // "1 234,50 zł" and row fragments match however the PDF spaced them.
    return pdfText(path).replace(QChar(0x00A0), u' ').replace(QRegularExpression(QStringLiteral("\\s+")),
                                                               QStringLiteral(" "));
}

TEST(StatementReportsTest, TheStatementReportListsEveryTransferAndTheTotal)
{
    StatementRecord paid;
    paid.transfer = {2, QDate(2025, 10, 15), QStringLiteral("JAN KOWALSKI"), QStringLiteral("Czesne za 10"),
                     Money::fromWhole(500)};
    paid.amount = paid.transfer.amount;
    paid.studentId = 7;
    paid.studentName = QStringLiteral("Jan Kowalski");
    paid.chargeIds = {3};
    paid.chargeTitles = QStringLiteral("Czesne za 10");
    // This record has no student or charges, so the report shows it as "[Nie przypisano]" next to
    // the counterparty.
    StatementRecord unknown;
    unknown.transfer = {3, QDate(2025, 10, 15), QStringLiteral("KTOŚ INNY"), QStringLiteral("Wpłata"),
                        Money::fromCents(123450)};
    unknown.amount = unknown.transfer.amount;

    const QString text = printed(StatementReports::statement(QDate(2025, 10, 15), {paid, unknown}));
    // "Razem (2)" counts both records, and the total is 500 + 1234.50 = 1734.50, the unassigned
    // transfer included.
    for (const QString &expected :
         {QStringLiteral("Raport z dnia 15.10.2025"), QStringLiteral("Jan Kowalski"), QStringLiteral("Czesne za 10"),
          QStringLiteral("500,00 zł"), QStringLiteral("[Nie przypisano]"), QStringLiteral("KTOŚ INNY"),
          QStringLiteral("1 234,50 zł"), QStringLiteral("Razem (2)"), QStringLiteral("1 734,50 zł")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
}

TEST(StatementReportsTest, TheWaitingRoomReportListsTheDaysRows)
{
    // The two empty braces leave two of the row's fields at their default values. The last field,
    // 41 or 42, is the reserved number printed in the report.
    const QList<WaitingRoom::Row> rows{{1, Money::fromWhole(300), QDate(2025, 10, 15), {}, {}, 41},
                                       {2, Money::fromCents(5050), QDate(2025, 10, 15), {}, {}, 42}};
    const QString text = printed(StatementReports::waitingRoom(QDate(2025, 10, 15), rows));
    EXPECT_TRUE(text.contains(WaitingRoom::reportTitle(QDate(2025, 10, 15)))) << text.toStdString();
    // Each row prints its amount, then its number, then its date.
    EXPECT_TRUE(text.contains(QStringLiteral("300,00 zł 41 15.10.2025"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("50,50 zł 42 15.10.2025"))) << text.toStdString();
}

} // namespace
