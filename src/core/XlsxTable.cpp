/*
 * Collects a header definition and rows of typed cells in memory, then writes them in one pass
 * through libxlsxwriter when save is called. save creates the workbook, a single worksheet and
 * three shared formats (bold headers, amounts, dates), writes the header row, then each stored row
 * below it. WorkbookHandle ties the workbook's lifetime to the scope of save, so an early exit
 * still closes it, while the normal path closes it explicitly to learn whether the write
 * succeeded.
 */
#include "core/XlsxTable.h"

#include <xlsxwriter.h>

#include <QFile>

// Excel number-format codes passed to format_set_num_format; they change how the stored numbers
// are displayed, not the numbers themselves.
const char *XlsxTable::moneyFormat = "#,##0.00";
const char *XlsxTable::dateFormat = "yyyy-mm-dd";

namespace {

// Closes (and so writes) the workbook when it leaves scope on any path.
struct WorkbookHandle
{
    lxw_workbook *workbook;
    // Runs only if close() was not reached, for example when save leaves by an exception; the
    // close result is then ignored.
    ~WorkbookHandle()
    {
        if (workbook)
            workbook_close(workbook);
    }
    lxw_error close()
    {
        const lxw_error result = workbook_close(workbook);
        // Clearing the pointer keeps the destructor from closing the same workbook a second time.
        workbook = nullptr;
        return result;
    }
};

} // namespace

XlsxTable::XlsxTable(QString sheetName, QList<Column> columns)
    : m_sheetName(std::move(sheetName))
    , m_columns(std::move(columns))
{
}

void XlsxTable::addRow(QList<Cell> cells)
{
    m_rows.append(std::move(cells));
}

void XlsxTable::save(const QString &filePath) const
{
    // encodeName converts the path to the file system's local 8-bit encoding, which is what the C
    // library's file opening expects.
    const QByteArray path = QFile::encodeName(filePath);
    WorkbookHandle handle{workbook_new(path.constData())};
    // workbook_new returns null when the workbook cannot be created, so nothing else is attempted
    // on that path.
    if (!handle.workbook)
        throw Error(QStringLiteral("Nie można utworzyć pliku %1.").arg(filePath).toStdString());
    const QByteArray sheetName = m_sheetName.toUtf8();
    lxw_worksheet *sheet = workbook_add_worksheet(handle.workbook, sheetName.constData());
    lxw_format *bold = workbook_add_format(handle.workbook);
    format_set_bold(bold);
    lxw_format *money = workbook_add_format(handle.workbook);
    format_set_num_format(money, moneyFormat);
    lxw_format *date = workbook_add_format(handle.workbook);
    format_set_num_format(date, dateFormat);

    // Row 0 holds the headers; each column gets its width from its Column entry.
    for (int column = 0; column < m_columns.size(); ++column) {
        const lxw_col_t index = lxw_col_t(column);
        worksheet_set_column(sheet, index, index, m_columns[column].width, nullptr);
        worksheet_write_string(sheet, 0, index, m_columns[column].header.toUtf8().constData(), bold);
    }
    // Freezing below row 0 keeps the header visible while the data scrolls.
    worksheet_freeze_panes(sheet, 1, 0);

    for (int row = 0; row < m_rows.size(); ++row) {
        // Data starts at row 1 because row 0 holds the headers; stored row 0 goes to sheet row 1.
        const lxw_row_t rowIndex = lxw_row_t(row + 1);
        const QList<Cell> &cells = m_rows[row];
        // A row may have fewer or more cells than there are columns; only the cells present are
        // written.
        for (int column = 0; column < cells.size(); ++column) {
            const lxw_col_t index = lxw_col_t(column);
            const Cell &cell = cells[column];
            if (const auto *text = std::get_if<QString>(&cell)) {
                // The temporary UTF-8 buffer lives until the end of this full expression, which
                // covers the call.
                worksheet_write_string(sheet, rowIndex, index, text->toUtf8().constData(), nullptr);
            } else if (const auto *number = std::get_if<qint64>(&cell)) {
                worksheet_write_number(sheet, rowIndex, index, double(*number), nullptr);
            } else if (const auto *amount = std::get_if<Money>(&cell)) {
                // Amounts are rounded to cents before converting to double, so the cell holds the
                // two-decimal value.
                worksheet_write_number(sheet, rowIndex, index, amount->roundedToCents().toDouble(), money);
            } else if (const auto *day = std::get_if<QDate>(&cell); day && day->isValid()) {
                lxw_datetime when{day->year(), day->month(), day->day(), 0, 0, 0};
                worksheet_write_datetime(sheet, rowIndex, index, &when, date);
            }
        }
    }
    // Closing is what actually writes the file, so write errors show up only here, with
    // libxlsxwriter's error text added to the message.
    if (const lxw_error result = handle.close(); result != LXW_NO_ERROR)
        throw Error(QStringLiteral("Nie można zapisać pliku %1: %2.")
                        .arg(filePath, QString::fromUtf8(lxw_strerror(result)))
                        .toStdString());
}
