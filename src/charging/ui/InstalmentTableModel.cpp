/*
 * A flat table model over a list of Row values. setRows swaps the whole list under a model reset.
 * data formats each cell on request: the date as dd.MM.yyyy, the title as is, and the amount
 * through AccountDisplay in the row's own lcid, right-aligned. Headers give display text for
 * horizontal sections only.
 */
#include "charging/ui/InstalmentTableModel.h"

#include "core/AccountDisplay.h"

void InstalmentTableModel::setRows(QList<Row> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int InstalmentTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent means a child index; a flat table has no children, so it reports 0.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int InstalmentTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant InstalmentTableModel::data(const QModelIndex &index, int role) const
{
    // Out-of-range rows give an empty value instead of reading past m_rows.
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    // Alignment is checked before the DisplayRole filter, which would otherwise return empty for
    // this role.
    if (role == Qt::TextAlignmentRole && index.column() == Czesne)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Data:
        return row.data.toString(QStringLiteral("dd.MM.yyyy"));
    case Tytul:
        return row.tytul;
    case Czesne:
        return AccountDisplay::amount(row.czesne, row.lcid);
    default:
        return {};
    }
}

QVariant InstalmentTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Data:
        return QStringLiteral("Data");
    case Tytul:
        return QStringLiteral("Tytuł");
    case Czesne:
        return QStringLiteral("Czesne");
    default:
        return {};
    }
}
