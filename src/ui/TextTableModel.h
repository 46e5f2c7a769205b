#pragma once

#include <QAbstractTableModel>
#include <QStringList>

// A read-only grid of texts already formatted for showing, with headers and
// the columns to align right (amounts). Each row keeps an id for the window.
class TextTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct Row
    {
        int id = 0;
        QStringList cells;
    };

    TextTableModel(QStringList headers, QList<int> rightAligned, QObject *parent = nullptr);

    void setRows(QList<Row> rows);
    const QList<Row> &rows() const { return m_rows; }
    // The id of a row; 0 outside the rows.
    int idAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList m_headers;
    QList<int> m_rightAligned;
    QList<Row> m_rows;
};
