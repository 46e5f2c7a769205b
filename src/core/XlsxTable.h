#pragma once

#include "core/Money.h"

#include <QDate>
#include <QList>
#include <QString>

#include <stdexcept>
#include <variant>

// Writes one table as an Excel workbook (.xlsx): a bold header row and typed
// cells — text, whole numbers, amounts with two decimals and dates — with
// the columns as wide as asked.
class XlsxTable
{
public:
    using Cell = std::variant<std::monostate, QString, qint64, Money, QDate>;

    struct Column
    {
        QString header;
        // In characters, as a spreadsheet counts them.
        double width = 12;
    };

    // The file could not be written; the text is for the user.
    class Error : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    XlsxTable(QString sheetName, QList<Column> columns);

    void addRow(QList<Cell> cells);
    // Throws Error.
    void save(const QString &filePath) const;

    // The number format of the amount cells.
    static const char *moneyFormat;
    static const char *dateFormat;

private:
    QString m_sheetName;
    QList<Column> m_columns;
    QList<QList<Cell>> m_rows;
};
