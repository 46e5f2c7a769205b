#pragma once

#include "reports/ReportLayout.h"
#include "reports/render/ReportPage.h"
#include "reports/render/ReportTypesetter.h"

#include <QList>

// A table measured for a page: the height of its header and of each row,
// and how to put either on a page at a given height, so that the
// pagination can repeat the header on every page the table runs onto.
// Lengths are in device units.
class ReportTableBlock
{
public:
    ReportTableBlock(const ReportTable &table, const ReportTypesetter &typesetter, double pageWidth);

    bool hasHeader() const { return m_hasHeader; }
    double headerHeight() const { return m_hasHeader ? m_header.height : 0; }
    qsizetype rowCount() const { return m_rows.size(); }
    double rowHeight(qsizetype row) const { return m_rows.at(row).height; }
    bool keepsWithNext(qsizetype row) const { return m_rows.at(row).keepWithNext; }
    double spaceAfter() const { return m_spaceAfter; }

    void placeHeader(ReportPage &page, double top) const { place(page, m_header, top); }
    void placeRow(ReportPage &page, qsizetype row, double top) const { place(page, m_rows.at(row), top); }

private:
    struct Cell
    {
        double left = 0;
        double width = 0;
        ReportTypesetter::Lines text;
        Qt::Alignment alignment;
        double drop = 0; // of the text below the top of the row's text
    };

    struct Row
    {
        QList<Cell> cells;
        double height = 0;
        bool shaded = false;
        bool keepWithNext = false;
    };

    Cell cell(int column, int span, const QString &text, const QFont &font, Qt::Alignment alignment) const;
    Row measure(const ReportRow &row) const;
    Row measureHeader(const ReportTable &table) const;
    void place(ReportPage &page, const Row &row, double top) const;

    const ReportTypesetter &m_typesetter;
    QList<double> m_lefts;  // of every column, and the right end of the last
    QList<Qt::Alignment> m_alignments;
    ReportFont m_font;
    double m_paddingX;
    double m_paddingY;
    bool m_hasHeader;
    bool m_grid;
    double m_spaceAfter;
    Row m_header;
    QList<Row> m_rows;
};
