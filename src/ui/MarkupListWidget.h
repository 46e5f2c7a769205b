#pragma once

#include "core/MarkupRow.h"

#include <QListWidget>

// A list whose rows are simple mark-up (coloured and bold text runs on a
// coloured background), each standing for a record id.
class MarkupListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit MarkupListWidget(QWidget *parent = nullptr);

    void setRows(const QList<MarkupRow> &rows);
    const QList<MarkupRow> &rows() const { return m_rows; }
    // The id of the selected row; 0 without a selection.
    int selectedId() const;
    // The ids of the selected rows in list order (lists that allow several).
    QList<int> selectedIds() const;
    // Selects the row of that id; false when there is none.
    bool selectId(int id);

signals:
    // A row was selected (its id) or the selection was cleared (0).
    void selectedIdChanged(int id);

private:
    QList<MarkupRow> m_rows;
};
