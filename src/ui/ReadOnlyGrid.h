#pragma once

class QAbstractItemModel;
class QTableView;
class QWidget;

// The read-only grids over table models: whole rows selected one at a time,
// no row numbers, alternating row colours, rows a little taller than the text.
namespace ReadOnlyGrid {

QTableView *create(QAbstractItemModel *model, QWidget *parent);

} // namespace ReadOnlyGrid
