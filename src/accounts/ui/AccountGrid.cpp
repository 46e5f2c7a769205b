/*
 * Builds and reads the account tabs' grids: create sets up an empty read-only table, cell makes
 * aligned items for it, and selectedRow reads back the chosen row.
 */
#include "accounts/ui/AccountGrid.h"

#include <QHeaderView>
#include <QTableWidget>

namespace AccountGrid {

QTableWidget *create(const QStringList &headers, QWidget *parent)
{
    auto *grid = new QTableWidget(0, int(headers.size()), parent);
    grid->setHorizontalHeaderLabels(headers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return grid;
}

QTableWidgetItem *cell(const QString &text, Qt::Alignment alignment)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    return item;
}

int selectedRow(const QTableWidget &grid)
{
    const QList<QTableWidgetItem *> selected = grid.selectedItems();
    // With whole rows selected one at a time, any selected item's row is the selected row; no
    // selected item gives -1.
    return selected.isEmpty() ? -1 : selected.first()->row();
}

} // namespace AccountGrid
