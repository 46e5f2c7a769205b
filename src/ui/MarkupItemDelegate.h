#pragma once

#include <QStyledItemDelegate>

// Paints a list row of simple mark-up: its runs side by side, each in its own
// colour and weight, on the row's background.
class MarkupItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // The item data role holding the row's runs (QList<MarkupRun> in a QVariant).
    static constexpr int RunsRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
