/*
 * Checks that XlsxTable writes a workbook that the test's XlsxReader can read back. It covers the
 * header row, typed cells with their number formats and the column widths. It also checks that
 * save throws XlsxTable::Error when the target folder does not exist.
 */
#include "core/XlsxTable.h"
#include "support/TempHome.h"
#include "support/XlsxReader.h"

#include <gtest/gtest.h>

namespace {

TEST(XlsxTable, WritesHeadersTypedCellsAndColumnWidths)
{
    TempHome home;
    XlsxTable table(QStringLiteral("Studenci"), {{QStringLiteral("Id"), 6},
                                                 {QStringLiteral("Nazwisko"), 24},
                                                 {QStringLiteral("Saldo"), 14},
                                                 {QStringLiteral("Data"), 12}});
    table.addRow({qint64(7), QStringLiteral("Żółkiewska & <Syn>"), Money::fromCents(-123456), QDate(2025, 10, 31)});
    table.addRow({qint64(8), QString(), Money::fromUnits(5), std::monostate()});
    const QString path = home.filePath(QStringLiteral("podgląd.xlsx"));
    table.save(path);

    const XlsxSheet sheet = XlsxSheet::read(path);
    // Each case names a cell, the text the reader returns for it, whether the cell was stored as a
    // number, and its number format. Headers and plain strings use General.
    const struct
    {
        const char *cell;
        const char *text;
        bool number;
        const char *format;
    } cases[] = {
        {"A1", "Id", false, "General"},
        {"B1", "Nazwisko", false, "General"},
        {"D1", "Data", false, "General"},
        {"A2", "7", true, "General"},
        {"B2", "Żółkiewska & <Syn>", false, "General"},
        {"C2", "-1234.56", true, XlsxTable::moneyFormat},
        {"D2", "45961", true, XlsxTable::dateFormat}, // 2025-10-31 as a spreadsheet day number
        {"C3", "0", true, XlsxTable::moneyFormat},     // a twentieth of a grosz rounds to none
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(sheet.cells.contains(QString::fromLatin1(c.cell))) << c.cell;
        const XlsxSheet::Cell &cell = sheet.cells[QString::fromLatin1(c.cell)];
        EXPECT_EQ(cell.text, QString::fromUtf8(c.text)) << c.cell;
        EXPECT_EQ(cell.number, c.number) << c.cell;
        EXPECT_EQ(cell.numberFormat, QString::fromUtf8(c.format)) << c.cell;
    }
    // The std::monostate in the last column leaves D3 out of the sheet entirely. No empty cell is
    // written for it.
    EXPECT_FALSE(sheet.cells.contains(QStringLiteral("D3")));
    // columnWidths is keyed by one-based column number, so 2 and 3 are Nazwisko (24) and Saldo
    // (14). The stored widths are expected about 0.7 wider than requested, within 0.5.
    EXPECT_NEAR(sheet.columnWidths.value(2), 24.7, 0.5);
    EXPECT_NEAR(sheet.columnWidths.value(3), 14.7, 0.5);
}

TEST(XlsxTable, AFileThatCannotBeWrittenIsAnErrorNotASilentLoss)
{
    TempHome home;
    XlsxTable table(QStringLiteral("Arkusz"), {{QStringLiteral("A"), 10}});
    table.addRow({QStringLiteral("x")});
    // No brak/katalogu folders exist under the temporary home, so the file cannot be created and
    // the failure must surface as an exception.
    EXPECT_THROW(table.save(home.filePath(QStringLiteral("brak/katalogu/plik.xlsx"))), XlsxTable::Error);
}

} // namespace
