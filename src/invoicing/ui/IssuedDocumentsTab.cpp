#include "invoicing/ui/IssuedDocumentsTab.h"

#include "ui/ReadOnlyGrid.h"

#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

QStringList headersOf(const QList<XlsxTable::Column> &columns)
{
    QStringList headers;
    for (const XlsxTable::Column &column : columns)
        headers.append(column.header);
    return headers;
}

} // namespace

IssuedDocumentsTab::IssuedDocumentsTab(QString sheetName, QList<XlsxTable::Column> columns, QList<int> rightAligned,
                                       QWidget *parent)
    : QWidget(parent)
    , m_sheetName(std::move(sheetName))
    , m_columns(std::move(columns))
    , m_rows(new TextTableModel(headersOf(m_columns), std::move(rightAligned), this))
    , m_grid(ReadOnlyGrid::create(m_rows, this))
    , m_sum(new QLabel(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_sum);
    connect(m_grid, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        if (const int id = m_rows->idAt(index.row()))
            emit studentChosen(id);
    });
}

void IssuedDocumentsTab::setRows(QList<TextTableModel::Row> rows, const QString &sum, WorkbookRows workbookRows)
{
    m_rows->setRows(std::move(rows));
    m_sum->setText(sum);
    m_workbookRows = std::move(workbookRows);
    m_grid->resizeColumnsToContents();
}

XlsxTable IssuedDocumentsTab::workbook() const
{
    XlsxTable table(m_sheetName, m_columns);
    if (m_workbookRows)
        m_workbookRows(table);
    return table;
}

bool IssuedDocumentsTab::locate(const QString &numberPrefix)
{
    if (numberPrefix.isEmpty())
        return false;
    const QList<TextTableModel::Row> &rows = m_rows->rows();
    for (qsizetype row = 0; row < rows.size(); ++row) {
        if (rows.at(row).cells.value(0).startsWith(numberPrefix, Qt::CaseInsensitive)) {
            m_grid->selectRow(int(row));
            m_grid->scrollTo(m_rows->index(int(row), 0));
            return true;
        }
    }
    return false;
}
