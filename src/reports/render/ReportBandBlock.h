#pragma once

#include "reports/ReportLayout.h"
#include "reports/render/ReportPage.h"
#include "reports/render/ReportTypesetter.h"

#include <QList>

// A band measured for a page: the height of its tallest box, and how to put
// it on a page at a given height. Lengths are in device units.
class ReportBandBlock
{
public:
    ReportBandBlock(const ReportBand &band, const ReportTypesetter &typesetter, double pageWidth);

    double height() const { return m_height; }
    double spaceAfter() const { return m_spaceAfter; }

    void place(ReportPage &page, double top) const;

private:
    struct Paragraph
    {
        double top = 0; // from the top of the box
        ReportTypesetter::Lines text;
        Qt::Alignment alignment;
    };

    struct Box
    {
        double left = 0;
        double width = 0;
        double padding = 0;
        bool framed = false;
        bool shaded = false;
        QImage image;
        QRectF imageRect; // from the top left corner of the box
        QList<Paragraph> paragraphs;
        double height = 0; // padding included
    };

    Box measure(const ReportBox &box) const;

    const ReportTypesetter &m_typesetter;
    double m_pageWidth;
    QList<Box> m_boxes;
    double m_height = 0;
    double m_spaceAfter = 0;
    bool m_ruleBelow = false;
};
