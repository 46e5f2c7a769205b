#pragma once

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

// One page of a report as its pagination placed it: what to draw, in device
// units from the top left corner inside the layout's margins. The renderer
// draws the shading first, then pictures, frames and lines, and the text on
// top of them all.
struct ReportPage
{
    struct Text
    {
        QFont font; // in the typesetter's text units
        QPointF baseline; // the left end of the text's baseline
        QString text;
    };

    struct Image
    {
        QRectF rect;
        QImage image;
    };

    QList<QRectF> shading;
    QList<Image> images;
    QList<QRectF> frames;
    QList<QLineF> lines;
    QList<Text> texts;
};
