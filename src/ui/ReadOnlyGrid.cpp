/*
 * Creates a table view over the given model with whole-row single selection, no editing,
 * alternating colours and a hidden row header.
 */
#include "ui/ReadOnlyGrid.h"

#include <QHeaderView>
#include <QTableView>

namespace ReadOnlyGrid {

QTableView *create(QAbstractItemModel *model, QWidget *parent)
{
    auto *view = new QTableView(parent);
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAlternatingRowColors(true);
    view->verticalHeader()->hide();
    // A 16-pixel font line gives 24-pixel rows.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 8);
    return view;
}

} // namespace ReadOnlyGrid
