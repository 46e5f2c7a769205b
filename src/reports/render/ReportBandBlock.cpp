/*
 * Measures a band once, when it is constructed: each box's width, picture and set paragraphs are
 * fixed relative to the box's top left corner, and the band's height is that of its tallest box.
 * place() then only offsets these measurements by the band's top on a page, so one measured band
 * can be placed on many pages, as the page header and footer are.
 */
#include "reports/render/ReportBandBlock.h"

#include <QImageReader>

ReportBandBlock::ReportBandBlock(const ReportBand &band, const ReportTypesetter &typesetter, double pageWidth)
    : m_typesetter(typesetter)
    , m_pageWidth(pageWidth)
    , m_spaceAfter(typesetter.mm(band.spaceAfter))
    , m_ruleBelow(band.ruleBelow)
{
    for (const ReportBox &box : band.boxes) {
        m_boxes.append(measure(box));
        m_height = qMax(m_height, m_boxes.constLast().height);
    }
}

ReportBandBlock::Box ReportBandBlock::measure(const ReportBox &box) const
{
    Box result;
    result.left = m_typesetter.mm(box.x);
    // A width of 0 runs from the box's left edge to the right edge of the page area.
    result.width = box.width > 0 ? m_typesetter.mm(box.width) : m_pageWidth - result.left;
    result.padding = m_typesetter.mm(box.padding);
    result.framed = box.framed;
    result.shaded = box.shaded;
    const double inner = result.width - 2 * result.padding;

    double top = result.padding;
    if (!box.imagePath.isEmpty()) {
        QImageReader reader(box.imagePath);
        reader.setAutoTransform(true);
        const QImage image = reader.read();
        // A picture that does not load, or a box whose padding leaves no inner width, draws
        // nothing and takes no room.
        if (!image.isNull() && inner > 0) {
            // The picture fills the width or the set height, whichever it
            // meets first; the box keeps the set height for it.
            const double room = box.imageHeight > 0 ? m_typesetter.mm(box.imageHeight)
                                                     : inner * image.height() / image.width();
            // Example: an inner width of 100 and a 400 by 200 picture give a room of 50; with a
            // set height of 30, the picture is scaled to 60 by 30 and the text starts 30 lower.
            result.image = image;
            result.imageRect = QRectF(QPointF(result.padding, top),
                                      QSizeF(image.size()).scaled(inner, room, Qt::KeepAspectRatio));
            top += room;
        }
    }
    for (const ReportParagraph &paragraph : box.paragraphs) {
        top += m_typesetter.mm(paragraph.spaceBefore);
        Paragraph set;
        set.top = top;
        set.text = m_typesetter.set(paragraph.text, ReportTypesetter::font(paragraph.font), inner);
        set.alignment = paragraph.alignment;
        top += set.text.height();
        result.paragraphs.append(set);
    }
    // The padding counts at both the top and the bottom.
    result.height = top + result.padding;
    return result;
}

void ReportBandBlock::place(ReportPage &page, double top) const
{
    for (const Box &box : m_boxes) {
        // Every box's shading and frame take the band's height rather than the box's own, so the
        // boxes of a band end level.
        const QRectF area(box.left, top, box.width, m_height);
        if (box.shaded)
            page.shading.append(area);
        if (box.framed)
            page.frames.append(area);
        if (!box.image.isNull())
            page.images.append({box.imageRect.translated(area.topLeft()), box.image});
        for (const Paragraph &paragraph : box.paragraphs)
            m_typesetter.place(page, paragraph.text, QPointF(area.left() + box.padding, top + paragraph.top),
                               box.width - 2 * box.padding, paragraph.alignment);
    }
    // The rule lies at the band's foot, above its space after.
    if (m_ruleBelow)
        page.lines.append(QLineF(0, top + m_height, m_pageWidth, top + m_height));
}
