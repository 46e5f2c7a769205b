/*
 * A single-selection list whose rows are drawn by MarkupItemDelegate and carry an integer id in
 * Qt::UserRole. Selection changes are reported as the selected id, with 0 meaning none.
 */
#include "ui/MarkupListWidget.h"

#include "ui/ColorRef.h"
#include "ui/MarkupItemDelegate.h"

MarkupListWidget::MarkupListWidget(QWidget *parent)
    : QListWidget(parent)
{
    setItemDelegate(new MarkupItemDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Row sizes are taken from a single item instead of being measured for each row.
    setUniformItemSizes(true);
    connect(this, &QListWidget::itemSelectionChanged, this, [this] { emit selectedIdChanged(selectedId()); });
}

void MarkupListWidget::setRows(const QList<MarkupRow> &rows)
{
    {
        // Signals are blocked while the list is rebuilt, so clearing emits no selection changes. A
        // single 0 follows, since nothing is selected after clear.
        const QSignalBlocker quiet(this);
        m_rows = rows;
        clear();
        for (const MarkupRow &row : rows) {
            // The plain text goes into the display role; the delegate paints from the runs role
            // instead.
            auto *item = new QListWidgetItem(row.plainText());
            item->setData(MarkupItemDelegate::RunsRole, QVariant::fromValue(row.runs));
            item->setBackground(QBrush(ColorRef::toColor(row.background)));
            item->setData(Qt::UserRole, row.id);
            addItem(item);
        }
    }
    emit selectedIdChanged(0);
}

int MarkupListWidget::selectedId() const
{
    const QList<QListWidgetItem *> chosen = selectedItems();
    // Returns 0 both when nothing is selected and when the selected row's id is 0.
    return chosen.isEmpty() ? 0 : chosen.first()->data(Qt::UserRole).toInt();
}

QList<int> MarkupListWidget::selectedIds() const
{
    QList<int> ids;
    for (int index = 0; index < count(); ++index) {
        if (item(index)->isSelected())
            ids.append(item(index)->data(Qt::UserRole).toInt());
    }
    return ids;
}

// Selects the first row with the id and scrolls to it. Returns false when no row has the id,
// leaving the selection unchanged.
bool MarkupListWidget::selectId(int id)
{
    for (int index = 0; index < count(); ++index) {
        if (item(index)->data(Qt::UserRole).toInt() == id) {
            setCurrentRow(index);
            item(index)->setSelected(true);
            scrollToItem(item(index));
            return true;
        }
    }
    return false;
}
