#pragma once

#include "reports/ReportLayout.h"
#include "reports/render/ReportPage.h"
#include "reports/render/ReportTypesetter.h"

#include <QList>
#include <QSizeF>

class ReportBandBlock;
class ReportTableBlock;

// Breaks a layout into pages. The page header is kept free at the top of
// every page. The page footer (and the line of page numbers
// under it) is measured once and kept free at the foot of every page; the
// body's blocks flow down the rest. A band or a table row that does not fit
// on what is left of a page starts the next one, whole; one taller than an
// empty page starts a page of its own and runs over its foot. A table
// repeats its header above its rows on every page it runs onto.
class ReportPagination
{
public:
    // `area`: the page inside the margins, in device units.
    ReportPagination(const ReportLayout &layout, const ReportTypesetter &typesetter, QSizeF area);

    // At least one page, even for an empty body.
    QList<ReportPage> pages();

private:
    void startPage();
    bool fits(double height) const;
    void flow(const ReportBandBlock &band);
    void flow(const ReportTableBlock &table);

    const ReportLayout &m_layout;
    const ReportTypesetter &m_typesetter;
    QSizeF m_area;
    double m_bodyTop = 0;
    double m_bodyBottom = 0;
    QList<ReportPage> m_pages;
    double m_top = 0;          // where the next block goes on the last page
    bool m_pageEmpty = true;   // nothing on the last page yet
};
