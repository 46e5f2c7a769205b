/*
 * Serves a table view from a list of ids whose cell texts come from a caller-supplied reader, one
 * page of rowsPerPage rows at a time. setRows swaps in the ids and the reader and drops every
 * cached page inside a model reset. data maps a row to its page and reads that page through page()
 * the first time it is needed, then indexes into it. The page cache is mutable so that the const
 * data() can fill it, and it is emptied all at once when it holds pagesKept pages.
 */
#include "ui/PagedTableModel.h"

namespace {
constexpr qsizetype pagesKept = 40;
}

PagedTableModel::PagedTableModel(QStringList headers, QList<int> rightAligned, QObject *parent)
    : QAbstractTableModel(parent)
    , m_headers(std::move(headers))
    , m_rightAligned(std::move(rightAligned))
{
}

void PagedTableModel::setRows(QList<int> ids, ReadPage readPage)
{
    beginResetModel();
    m_ids = std::move(ids);
    m_readPage = std::move(readPage);
    m_pages.clear();
    endResetModel();
}

int PagedTableModel::idAt(int row) const
{
    return row >= 0 && row < m_ids.size() ? m_ids.at(row) : 0;
}

int PagedTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_ids.size());
}

int PagedTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

const QList<QStringList> &PagedTableModel::page(qsizetype number) const
{
    if (const auto found = m_pages.constFind(number); found != m_pages.cend())
        return *found;
    if (m_pages.size() >= pagesKept)
        m_pages.clear();
    // With 600 ids, page 2 starts at row 500 and asks for min(250, 100) = 100 rows.
    const qsizetype first = number * rowsPerPage;
    return m_pages[number] = m_readPage(first, std::min<qsizetype>(rowsPerPage, m_ids.size() - first));
}

QVariant PagedTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_ids.size())
        return {};
    if (role == Qt::TextAlignmentRole && m_rightAligned.contains(index.column()))
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const QList<QStringList> &rows = page(index.row() / rowsPerPage);
    return rows.value(index.row() % rowsPerPage).value(index.column());
}

QVariant PagedTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return m_headers.value(section);
}
