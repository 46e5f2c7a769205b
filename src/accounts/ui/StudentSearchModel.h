/*
 * Declares the model behind the search grid, with an enum that gives each column its index and
 * Count as the number of columns, plus read access to the rows for callers mapping a view row to a
 * student.
 */
#pragma once

#include "accounts/StudentSearch.h"

#include <QAbstractTableModel>

// The rows of the search page's grid.
class StudentSearchModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Count must stay last: columnCount() returns it and the header array in the source is sized
    // by it.
    enum Column { Imie, Nazwisko, Saldo, Odsetki, Album, Plan, Tryb, Kierunek, Specjalnosc, Semestr, GrupaJ, GrupaK, Count };

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(QList<StudentSearch::Row> rows);
    const QList<StudentSearch::Row> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<StudentSearch::Row> m_rows;
};
