#pragma once

#include <QStringList>

class QTableWidget;
class QTableWidgetItem;
class QWidget;

// The read-only grids of the account tabs: whole rows selected one at a
// time, no row numbers, the columns sharing the width.
namespace AccountGrid {

QTableWidget *create(const QStringList &headers, QWidget *parent);
QTableWidgetItem *cell(const QString &text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// The grid's selected row; -1 when none is selected.
int selectedRow(const QTableWidget &grid);

} // namespace AccountGrid
