#pragma once

#include "core/XlsxTable.h"
#include "ui/TextTableModel.h"

#include <QWidget>

#include <functional>

class QLabel;
class QTableView;

// One tab of "Wystawione faktury": the documents in a grid with their sum
// under it, and as a workbook of typed cells. A double click chooses the
// document's student.
class IssuedDocumentsTab : public QWidget
{
    Q_OBJECT

public:
    using WorkbookRows = std::function<void(XlsxTable &table)>;

    IssuedDocumentsTab(QString sheetName, QList<XlsxTable::Column> columns, QList<int> rightAligned,
                       QWidget *parent = nullptr);

    // The rows carry the student's id and the number in the first column;
    // `workbookRows` adds the same rows to a workbook.
    void setRows(QList<TextTableModel::Row> rows, const QString &sum, WorkbookRows workbookRows);
    XlsxTable workbook() const;
    // Selects the first row whose number begins with the text; whether there is one.
    bool locate(const QString &numberPrefix);

    QTableView *grid() const { return m_grid; }
    QLabel *sumLabel() const { return m_sum; }

signals:
    void studentChosen(int studentId);

private:
    QString m_sheetName;
    QList<XlsxTable::Column> m_columns;
    TextTableModel *m_rows;
    QTableView *m_grid;
    QLabel *m_sum;
    WorkbookRows m_workbookRows;
};
