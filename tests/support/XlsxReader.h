#pragma once

#include <QMap>
#include <QString>

// Reads back the first sheet of an .xlsx workbook, for tests of what the
// program writes: cell values by reference ("A1"), their number formats and
// the column widths.
struct XlsxSheet
{
    struct Cell
    {
        QString text;        // the string, or the number as written in the file
        bool number = false; // a numeric cell
        QString numberFormat;
    };

    QMap<QString, Cell> cells;
    QMap<int, double> columnWidths; // by column number from 1

    // Empty when the workbook cannot be read.
    static XlsxSheet read(const QString &path);
};
