#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>

#include <functional>

// A read-only grid over a long list whose texts are read a page of rows at a
// time, when the view first asks for one of them: a year's list shows at
// once however long it is. Each row keeps an id for the window.
class PagedTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int rowsPerPage = 250;

    // The texts of `count` rows from `first`, one list of cells per row.
    // It reports its own failures and answers with fewer rows (left blank).
    using ReadPage = std::function<QList<QStringList>(qsizetype first, qsizetype count)>;

    PagedTableModel(QStringList headers, QList<int> rightAligned, QObject *parent = nullptr);

    void setRows(QList<int> ids, ReadPage readPage);
    // The id of a row; 0 outside the rows.
    int idAt(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const QList<QStringList> &page(qsizetype number) const;

    QStringList m_headers;
    QList<int> m_rightAligned;
    QList<int> m_ids;
    ReadPage m_readPage;
    // The pages read; dropped all at once when scrolling has read many.
    mutable QHash<qsizetype, QList<QStringList>> m_pages;
};
