#pragma once

#include "core/Money.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QList>

// The instalments of one scheme as a grid: date, title and amount in the
// row's own currency.
class InstalmentTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Data, Tytul, Czesne, ColumnCount };

    struct Row
    {
        int id = 0;
        QDate data;
        QString tytul;
        Money czesne;
        int lcid = 1045;
    };

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(QList<Row> rows);
    const QList<Row> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<Row> m_rows;
};
