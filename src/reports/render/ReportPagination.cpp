/*
 * Lays a report's blocks onto pages in two passes. pages() first measures the page header, the
 * footer and the page-number line to find the body's top and bottom. It then flows each band and
 * table down the body, starting a page whenever fits() refuses; m_top and m_pageEmpty track the
 * last page. Once the page count is known, a second pass puts the header, the footer and "Strona n
 * z m" on every page.
 */
#include "reports/render/ReportPagination.h"

#include "reports/render/ReportBandBlock.h"
#include "reports/render/ReportTableBlock.h"

#include <variant>

namespace {

const ReportFont PageNumberFont = {ReportFont::Family::Sans, 7};

} // namespace

ReportPagination::ReportPagination(const ReportLayout &layout, const ReportTypesetter &typesetter, QSizeF area)
    : m_layout(layout)
    , m_typesetter(typesetter)
    , m_area(area)
{
}

QList<ReportPage> ReportPagination::pages()
{
    const ReportBandBlock header(m_layout.pageHeader, m_typesetter, m_area.width());
    const ReportBandBlock footer(m_layout.pageFooter, m_typesetter, m_area.width());
    const QFont numberFont = ReportTypesetter::font(PageNumberFont);
    // One line's height in the number font, measured on a sample word; with page numbers off, the
    // line takes no room.
    const double numberHeight =
        m_layout.pageNumbers ? m_typesetter.set(QStringLiteral("Strona"), numberFont, m_area.width()).height() : 0;
    // Without a header the body starts at the very top; the header's space after counts only when
    // the header has height.
    m_bodyTop = header.height() > 0 ? header.height() + header.spaceAfter() : 0;
    m_bodyBottom = m_area.height() - footer.height() - numberHeight;

    m_pages.clear();
    startPage();
    for (const ReportBlock &block : m_layout.body) {
        if (const auto *band = std::get_if<ReportBand>(&block))
            flow(ReportBandBlock(*band, m_typesetter, m_area.width()));
        else
            flow(ReportTableBlock(std::get<ReportTable>(block), m_typesetter, m_area.width()));
    }

    const qsizetype count = m_pages.size();
    for (qsizetype i = 0; i < count; ++i) {
        ReportPage &page = m_pages[i];
        header.place(page, 0);
        footer.place(page, m_bodyBottom);
        if (m_layout.pageNumbers) {
            // The total is known only here, after the body has been flowed, e.g. "Strona 2 z 3".
            const QString text = QStringLiteral("Strona %1 z %2").arg(i + 1).arg(count);
            m_typesetter.place(page, m_typesetter.set(text, numberFont, m_area.width()),
                               QPointF(0, m_bodyBottom + footer.height()), m_area.width(), Qt::AlignRight);
        }
    }
    return m_pages;
}

void ReportPagination::startPage()
{
    m_pages.append(ReportPage());
    m_top = m_bodyTop;
    m_pageEmpty = true;
}

// An empty page takes any height, so a block taller than the body is placed on a page where
// nothing is yet rather than being refused.
bool ReportPagination::fits(double height) const
{
    // A hair of tolerance against rounding: a block that fills the page
    // exactly still fits.
    return m_pageEmpty || m_top + height <= m_bodyBottom + m_typesetter.mm(0.01);
}

void ReportPagination::flow(const ReportBandBlock &band)
{
    if (!fits(band.height()))
        startPage();
    band.place(m_pages.last(), m_top);
    // The space after is not part of the fit test: it may run past the body's bottom, and the next
    // block then starts a page.
    m_top += band.height() + band.spaceAfter();
    m_pageEmpty = false;
}

void ReportPagination::flow(const ReportTableBlock &table)
{
    // A header at the foot of a page with no row under it would be of no
    // use, so the header and the first row of a page go together.
    bool headed = false;
    const auto head = [&] {
        if (table.hasHeader()) {
            table.placeHeader(m_pages.last(), m_top);
            m_top += table.headerHeight();
            m_pageEmpty = false;
        }
        headed = true;
    };
    // The height of a row with the rows kept with it.
    const auto group = [&table](qsizetype row) {
        double height = table.rowHeight(row);
        while (table.keepsWithNext(row) && row + 1 < table.rowCount())
            height += table.rowHeight(++row);
        return height;
    };
    for (qsizetype row = 0; row < table.rowCount(); ++row) {
        const bool startsGroup = row == 0 || !table.keepsWithNext(row - 1);
        // Example: rows of 10 and 10, the first kept with the next, need 20 at m_top 85 of 100 and
        // go to a new page together; the second row then checks only its own 10.
        const double rowsTogether = startsGroup ? group(row) : table.rowHeight(row);
        // A group taller than a page is broken like single rows.
        const double kept =
            rowsTogether <= m_bodyBottom - m_bodyTop - table.headerHeight() ? rowsTogether : table.rowHeight(row);
        // A page not yet headed needs room for the header too.
        const double needed = kept + (headed ? 0 : table.headerHeight());
        if (!fits(needed)) {
            startPage();
            headed = false;
        }
        if (!headed)
            head();
        table.placeRow(m_pages.last(), row, m_top);
        m_top += table.rowHeight(row);
        m_pageEmpty = false;
    }
    // A table without rows still prints its header.
    if (table.rowCount() == 0 && table.hasHeader()) {
        if (!fits(table.headerHeight()))
            startPage();
        head();
    }
    m_top += table.spaceAfter();
}
