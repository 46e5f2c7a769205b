/*
 * Shows one list of issued documents in a read-only grid whose paged model asks readTexts for rows
 * only as they are needed. readTexts maps those rows to document ids, fetches typed cells through
 * the ReadCells function given to setListing, and formats each cell as text. setListing must come
 * before any read, and clear drops both the listing and the reader. workbook reads the same cells
 * in batches for export. locate selects a row by number prefix, and a double click emits the
 * student id the model holds for that row.
 */
#include "invoicing/ui/IssuedDocumentsTab.h"

#include "accounts/ui/CommandErrors.h"
#include "ui/PagedTableModel.h"
#include "ui/ReadOnlyGrid.h"

#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include <variant>

namespace {

// Rows read at a time into a workbook.
constexpr qsizetype rowsPerRead = 2000;

// The column headers in order, so the grid and the workbook carry the same titles.
QStringList headersOf(const QList<XlsxTable::Column> &columns)
{
    QStringList headers;
    for (const XlsxTable::Column &column : columns)
        headers.append(column.header);
    return headers;
}

// Money is formatted with the document's own currency code, a valid date as day.month.year, an
// invalid date as empty text, and an integer as its digits. A string passes through unchanged, and
// any other alternative gives empty text.
QString textOf(const XlsxTable::Cell &cell, int currency)
{
    if (const auto *amount = std::get_if<Money>(&cell))
        return CurrFormatFromLCID(currency, *amount);
    if (const auto *day = std::get_if<QDate>(&cell))
        return day->isValid() ? day->toString(QStringLiteral("dd.MM.yyyy")) : QString();
    if (const auto *number = std::get_if<qint64>(&cell))
        return QString::number(*number);
    if (const auto *text = std::get_if<QString>(&cell))
        return *text;
    return {};
}

} // namespace

IssuedDocumentsTab::IssuedDocumentsTab(QString sheetName, QList<XlsxTable::Column> columns, QList<int> amountColumns,
                                       QWidget *parent)
    : QWidget(parent)
    , m_sheetName(std::move(sheetName))
    , m_columns(std::move(columns))
    , m_rows(new PagedTableModel(headersOf(m_columns), std::move(amountColumns), this))
    , m_grid(ReadOnlyGrid::create(m_rows, this))
    , m_sum(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_sum);
    m_grid->resizeColumnsToContents();
    // The model's row ids are the documents' student ids set in setListing, so an id of 0 emits
    // nothing.
    connect(m_grid, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        if (const int id = m_rows->idAt(index.row()))
            emit studentChosen(id);
    });
}

// Resets m_readFailed, so a new listing reads again after an earlier failure. The model gets one
// student id per document, in listing order.
void IssuedDocumentsTab::setListing(IssuedDocuments::Listing listing, ReadCells readCells)
{
    m_listing = std::move(listing);
    m_readCells = std::move(readCells);
    m_readFailed = false;
    QList<int> students;
    students.reserve(m_listing.documents.size());
    for (const IssuedDocuments::ListedDocument &document : std::as_const(m_listing.documents))
        students.append(document.studentId);
    m_rows->setRows(std::move(students), [this](qsizetype first, qsizetype count) { return readTexts(first, count); });
    // The sum is always shown in the default currency, whatever the documents' own currencies.
    m_sum->setText(QStringLiteral("Suma: ") + CurrFormatFromLCID(defaultCurrencyLcid, m_listing.sum));
    m_grid->resizeColumnsToContents();
}

void IssuedDocumentsTab::clear()
{
    m_listing = {};
    m_readCells = {};
    m_rows->setRows({}, {});
    m_sum->clear();
}

// Requires first + count <= number of documents. For example, first 2000 and count 500 give the
// ids of rows 2000 to 2499.
QList<int> IssuedDocumentsTab::documentIds(qsizetype first, qsizetype count) const
{
    QList<int> ids;
    ids.reserve(count);
    for (qsizetype row = first; row < first + count; ++row)
        ids.append(m_listing.documents.at(row).id);
    return ids;
}

// After one failure this returns nothing without calling the reader, until the next setListing. An
// exception sets the flag, emits readFailed and yields no texts. Otherwise there is one string
// list per document the reader returned.
QList<QStringList> IssuedDocumentsTab::readTexts(qsizetype first, qsizetype count)
{
    if (m_readFailed)
        return {};
    QList<Cells> documents;
    try {
        documents = m_readCells(documentIds(first, count));
    } catch (const std::exception &error) {
        m_readFailed = true;
        emit readFailed(CommandErrors::textOf(error));
        return {};
    }
    QList<QStringList> texts;
    texts.reserve(documents.size());
    for (const Cells &document : std::as_const(documents)) {
        QStringList cells;
        cells.reserve(document.cells.size());
        for (const XlsxTable::Cell &cell : document.cells)
            cells.append(textOf(cell, document.currency));
        texts.append(std::move(cells));
    }
    return texts;
}

// Reads in blocks of rowsPerRead and lets reader exceptions propagate. With 4500 rows it reads
// rows 0–1999, then 2000–3999, then 4000–4499 (count min(2000, 500)). An empty listing gives a
// table with headers only.
XlsxTable IssuedDocumentsTab::workbook() const
{
    XlsxTable table(m_sheetName, m_columns);
    const qsizetype rows = m_listing.documents.size();
    for (qsizetype first = 0; first < rows; first += rowsPerRead) {
        for (Cells &document : m_readCells(documentIds(first, std::min(rowsPerRead, rows - first))))
            table.addRow(std::move(document.cells));
    }
    return table;
}

// An empty prefix matches nothing and leaves the selection alone. Otherwise the first match in
// listing order wins, ignoring case: "fv/1" selects "FV/12" and scrolls it into view.
bool IssuedDocumentsTab::locate(const QString &numberPrefix)
{
    if (numberPrefix.isEmpty())
        return false;
    const QList<IssuedDocuments::ListedDocument> &documents = m_listing.documents;
    for (qsizetype row = 0; row < documents.size(); ++row) {
        if (documents.at(row).numer.startsWith(numberPrefix, Qt::CaseInsensitive)) {
            m_grid->selectRow(int(row));
            m_grid->scrollTo(m_rows->index(int(row), 0));
            return true;
        }
    }
    return false;
}
