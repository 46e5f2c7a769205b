/*
 * Prints a report layout onto a paged device. render() sets A4 portrait with the layout's margins,
 * makes a typesetter for the device and works out where the margins fall inside the printable
 * area. It then has ReportPagination break the layout into pages and paints each page through
 * drawPage(). It returns false when painting cannot begin, a new page cannot be started, or the
 * painter fails to end.
 */
#include "reports/render/ReportRenderer.h"

#include "reports/render/ReportPagination.h"
#include "reports/render/ReportTypesetter.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>

namespace {

const QColor ShadeColour(228, 228, 228);
constexpr double LineWidth = 0.2; // mm

// A4 portrait with the layout's margins. A printer whose unprintable edge is
// wider than a margin keeps its own minimum there; the content is then moved
// back to where the layout puts it wherever the printable area allows.
void setUpPage(QPagedPaintDevice &device, const ReportLayout &layout)
{
    const QMarginsF margins(layout.marginLeft, layout.marginTop, layout.marginRight, layout.marginBottom);
    const QPageLayout wanted(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins, QPageLayout::Millimeter);
    // When the device accepts the whole layout, its margins are exactly the layout's.
    if (device.setPageLayout(wanted))
        return;
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(QPageLayout::Portrait);
    QPageLayout printable = device.pageLayout();
    printable.setUnits(QPageLayout::Millimeter);
    const QMarginsF minimum = printable.minimumMargins();
    const QMarginsF allowed(qMax(margins.left(), minimum.left()), qMax(margins.top(), minimum.top()),
                            qMax(margins.right(), minimum.right()), qMax(margins.bottom(), minimum.bottom()));
    // Example: margins of 12 on a printer whose minimum left edge is 15 become 15 on the left and
    // stay 12 wherever the printer allows.
    device.setPageMargins(allowed, QPageLayout::Millimeter);
}

void drawPage(QPainter &painter, const ReportPage &page, const ReportTypesetter &typesetter)
{
    for (const QRectF &rect : page.shading)
        painter.fillRect(rect, ShadeColour);
    for (const ReportPage::Image &image : page.images)
        painter.drawImage(image.rect, image.image);
    // A line width of 0.2 mm in device units; square caps and mitred joins close the corners of
    // frames.
    painter.setPen(QPen(Qt::black, typesetter.mm(LineWidth), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    for (const QRectF &rect : page.frames)
        painter.drawRect(rect);
    for (const QLineF &line : page.lines)
        painter.drawLine(line);
    // Texts carry fonts in the typesetter's text units; each is scaled about its own baseline, and
    // save/restore keeps one text's transform from reaching the next.
    const double scale = typesetter.textScale();
    for (const ReportPage::Text &text : page.texts) {
        painter.save();
        painter.translate(text.baseline);
        painter.scale(scale, scale);
        painter.setFont(text.font);
        painter.drawText(QPointF(0, 0), text.text);
        painter.restore();
    }
}

} // namespace

ReportRenderer::ReportRenderer(const ReportLayout &layout)
    : m_layout(layout)
{
}

bool ReportRenderer::render(QPagedPaintDevice &device) const
{
    setUpPage(device, m_layout);
    const ReportTypesetter typesetter(device);

    // The painter's origin is the top left corner of the device's printable
    // area; the content goes inside the layout's margins.
    const QPageLayout pageLayout = device.pageLayout();
    const QRectF printable = pageLayout.paintRect(QPageLayout::Millimeter);
    const QRectF full = pageLayout.fullRect(QPageLayout::Millimeter);
    // The layout's content rectangle, clipped to what the device can print.
    const QRectF content = full.adjusted(m_layout.marginLeft, m_layout.marginTop, -m_layout.marginRight,
                                         -m_layout.marginBottom)
                               .intersected(printable);
    // Example: a left margin of 12 and a printable area starting 5 from the edge put the origin 7
    // mm in; with a printer minimum of 15, the clipped content starts at 15 and the origin is 0.
    const QPointF origin(typesetter.mm(content.left() - printable.left()),
                         typesetter.mm(content.top() - printable.top()));
    const QSizeF area(typesetter.mm(content.width()), typesetter.mm(content.height()));

    const QList<ReportPage> pages = ReportPagination(m_layout, typesetter, area).pages();

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // Every page but the first needs a new device page; on failure, the painter is ended
        // before returning.
        if (i > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        // Reset so that each page's translation to the origin does not add to the previous one.
        painter.resetTransform();
        painter.translate(origin);
        drawPage(painter, pages.at(i), typesetter);
    }
    return painter.end();
}
