#pragma once

#include "reports/ReportLayout.h"

class QPagedPaintDevice;

// Draws a report layout onto a paged device: a printer, a PDF writer or the
// printer of a print preview. It sets the device to A4 portrait with the
// layout's margins, measures every block with the device's own fonts and
// resolution, breaks the body into pages and draws them.
class ReportRenderer
{
public:
    explicit ReportRenderer(const ReportLayout &layout);

    // Draws every page; false when the device could not be painted on (a
    // printer that is not ready, a PDF file that cannot be written).
    bool render(QPagedPaintDevice &device) const;

private:
    const ReportLayout &m_layout;
};
