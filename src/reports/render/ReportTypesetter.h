#pragma once

#include "reports/ReportLayout.h"
#include "reports/render/ReportPage.h"

#include <QFont>
#include <QStringList>

class QPaintDevice;

// Sets text for one paint device: the report's fonts, millimetres in the
// device's units, text broken into lines for a width with the device's own
// font metrics (so that what is measured is what is drawn).
//
// Qt rounds a font's size to whole device pixels: 9 points at 300 dpi would
// come out as 38 pixels, 9.12 points. So fonts are set in text units of a
// twentieth of a point, far finer than any device's pixel, and text is drawn
// with the painter scaled from text units to device units (textScale()).
// Every length this class returns is in device units.
class ReportTypesetter
{
public:
    // A text broken into lines.
    struct Lines
    {
        QFont font;
        QStringList lines;
        double lineHeight = 0;
        double ascent = 0;

        double height() const { return lines.size() * lineHeight; }
    };

    explicit ReportTypesetter(const QPaintDevice &device);

    // Millimetres in device units.
    double mm(double millimetres) const { return millimetres * m_dotsPerMm; }

    // Device units per text unit: the scale of the painter drawing a text.
    double textScale() const { return m_textScale; }

    // The font in text units.
    static QFont font(const ReportFont &font);

    // The text in lines no wider than `width`: broken at word boundaries (a
    // word longer than the width anywhere), a new line at each "\n"; an empty
    // text is one empty line.
    Lines set(const QString &text, const QFont &font, double width) const;

    // Adds the lines to the page, the first at `topLeft`, each aligned
    // (left, right or centred) in `width`.
    void place(ReportPage &page, const Lines &text, QPointF topLeft, double width, Qt::Alignment alignment) const;

private:
    const QPaintDevice &m_device;
    double m_dotsPerMm;
    double m_textScale;
};
