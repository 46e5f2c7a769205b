/*
 * Measures a table once for a page width and a typesetter, then puts its header or any row on a
 * page at a given top. The constructor fixes the column edges first, because every cell's width,
 * and so where its text breaks, depends on them. It then measures the header and each row into Row
 * values that hold positioned, already broken cells. placeHeader and placeRow only copy those
 * measurements to the page, adding shading and frames cell by cell. The block keeps a reference to
 * the typesetter, so the typesetter must outlive it and must serve the device the pages are drawn
 * on.
 */
#include "reports/render/ReportTableBlock.h"

namespace {

// Between a cell's border and its text.
constexpr double CellPaddingX = 1.0;
constexpr double CellPaddingY = 0.6;

} // namespace

ReportTableBlock::ReportTableBlock(const ReportTable &table, const ReportTypesetter &typesetter, double pageWidth)
    : m_typesetter(typesetter)
    , m_font(table.font)
    , m_paddingX(typesetter.mm(CellPaddingX))
    , m_paddingY(typesetter.mm(CellPaddingY))
    , m_hasHeader(table.header)
    , m_grid(table.grid)
    , m_spaceAfter(typesetter.mm(table.spaceAfter))
{
    // Columns without a width share what the others leave of the page.
    double fixed = 0;
    int flexible = 0;
    for (const ReportColumn &column : table.columns) {
        fixed += typesetter.mm(column.width);
        flexible += column.width > 0 ? 0 : 1;
    }
    // Columns without a width split what is left of the page evenly, and never get a negative
    // share. On a 180 mm page with columns of 30 and 20 mm and two without a width, each of those
    // two gets 65 mm. If the fixed widths exceed the page, they get zero.
    const double share = flexible > 0 ? qMax(0.0, pageWidth - fixed) / flexible : 0;
    double left = 0;
    for (const ReportColumn &column : table.columns) {
        m_lefts.append(left);
        m_alignments.append(column.alignment);
        left += column.width > 0 ? typesetter.mm(column.width) : share;
    }
    // This closing edge makes m_lefts one entry longer than the columns, so a cell that spans up
    // to the last column finds its right end at column + span.
    m_lefts.append(left);

    if (m_hasHeader)
        m_header = measureHeader(table);
    m_rows.reserve(table.rows.size());
    for (const ReportRow &row : table.rows)
        m_rows.append(measure(row));
}

ReportTableBlock::Cell ReportTableBlock::cell(int column, int span, const QString &text, const QFont &font,
                                              Qt::Alignment alignment) const
{
    Cell result;
    result.left = m_lefts.at(column);
    result.width = m_lefts.at(column + span) - result.left;
    // The text is broken for the cell's inner width, so the padding on both sides is taken off
    // before the typesetter wraps it.
    result.text = m_typesetter.set(text, font, result.width - 2 * m_paddingX);
    result.alignment = alignment;
    return result;
}

ReportTableBlock::Row ReportTableBlock::measureHeader(const ReportTable &table) const
{
    Row result;
    result.shaded = true;
    const QFont font = ReportTypesetter::font(table.headerFont);
    for (int column = 0; column < table.columns.size(); ++column) {
        result.cells.append(cell(column, 1, table.columns.at(column).title, font, Qt::AlignHCenter));
        result.height = qMax(result.height, result.cells.constLast().text.height());
    }
    // Titles centred in the header's height too: "Kwota" beside "Cena\nnetto".
    for (Cell &title : result.cells)
        title.drop = (result.height - title.text.height()) / 2;
    result.height += 2 * m_paddingY;
    return result;
}

ReportTableBlock::Row ReportTableBlock::measure(const ReportRow &row) const
{
    Row result;
    result.shaded = row.shaded;
    result.keepWithNext = row.keepWithNext;
    ReportFont font = m_font;
    font.bold = font.bold || row.bold;
    if (row.pointSize > 0)
        font.pointSize = row.pointSize;
    const QFont qfont = ReportTypesetter::font(font);
    const int columns = int(m_alignments.size());

    // Cells begin after row.skip columns, which get no cell at all and so are neither shaded nor
    // framed. The loop stops when the columns are used up, so extra texts in row.cells are dropped
    // and missing ones become empty cells. A skip covering every column gives a row with only
    // padding for its height.
    int column = qMax(0, row.skip);
    for (qsizetype i = 0; column < columns; ++i) {
        // The first cell may span several columns; columns without a cell
        // of their own stay empty but are part of the row.
        const int span = i == 0 ? qBound(1, row.firstSpan, columns - column) : 1;
        const QString text = i < row.cells.size() ? row.cells.at(i) : QString();
        result.cells.append(cell(column, span, text, qfont, m_alignments.at(column)));
        result.height = qMax(result.height, result.cells.constLast().text.height());
        column += span;
    }
    // The height is that of the tallest cell, plus the padding above and below.
    result.height += 2 * m_paddingY;
    return result;
}

void ReportTableBlock::place(ReportPage &page, const Row &row, double top) const
{
    // Each cell gets a rectangle of the full row height, so a cell with a shorter text still fills
    // the row's shading and grid.
    for (const Cell &cell : row.cells) {
        const QRectF area(cell.left, top, cell.width, row.height);
        if (row.shaded)
            page.shading.append(area);
        if (m_grid)
            page.frames.append(area);
        m_typesetter.place(page, cell.text, QPointF(area.left() + m_paddingX, top + m_paddingY + cell.drop),
                           cell.width - 2 * m_paddingX, cell.alignment);
    }
}
