#pragma once

#include "core/CurrencyFormat.h"
#include "core/XlsxTable.h"
#include "invoicing/IssuedDocuments.h"

#include <QWidget>

#include <functional>

class PagedTableModel;
class QLabel;
class QTableView;

// One tab of "Wystawione faktury": the documents in a grid with their sum
// under it, and as a workbook of typed cells. The grid reads the documents
// it shows as they come into view. A double click chooses the document's
// student.
class IssuedDocumentsTab : public QWidget
{
    Q_OBJECT

public:
    // A document as typed cells, with the currency of its amounts.
    struct Cells
    {
        QList<XlsxTable::Cell> cells;
        int currency = defaultCurrencyLcid;
    };
    // The documents with these ids as typed cells, in their order; throws
    // when the database fails.
    using ReadCells = std::function<QList<Cells>(const QList<int> &documentIds)>;

    IssuedDocumentsTab(QString sheetName, QList<XlsxTable::Column> columns, QList<int> amountColumns,
                       QWidget *parent = nullptr);

    void setListing(IssuedDocuments::Listing listing, ReadCells readCells);
    void clear();
    // The whole list; throws when the database fails.
    XlsxTable workbook() const;
    // Selects the first row whose number begins with the text; whether there is one.
    bool locate(const QString &numberPrefix);

    // The documents listed, in the order of the grid.
    const IssuedDocuments::Listing &listing() const { return m_listing; }
    QTableView *grid() const { return m_grid; }
    QLabel *sumLabel() const { return m_sum; }

signals:
    void studentChosen(int studentId);
    // Reading the rows coming into view failed; the grid leaves them blank
    // and reads nothing more until the next listing.
    void readFailed(const QString &message);

private:
    QList<int> documentIds(qsizetype first, qsizetype count) const;
    QList<QStringList> readTexts(qsizetype first, qsizetype count);

    QString m_sheetName;
    QList<XlsxTable::Column> m_columns;
    PagedTableModel *m_rows;
    QTableView *m_grid;
    QLabel *m_sum;
    IssuedDocuments::Listing m_listing;
    ReadCells m_readCells;
    bool m_readFailed = false;
};
