/*
 * Turns the report's fonts and texts into lines measured on one paint device, then into text items
 * on a page. font() builds a QFont sized in text units. set() breaks a text for a width with
 * QTextLayout on the device and records the line height and ascent in device units. place() walks
 * the lines from the first baseline and aligns each by its measured advance. Both steps measure
 * with QFontMetricsF on the same device, and Lines carries the font from set() to place(), so what
 * is broken is what is drawn.
 */
#include "reports/render/ReportTypesetter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QTextLayout>

namespace {

constexpr int TextUnitsPerPoint = 20;

} // namespace

ReportTypesetter::ReportTypesetter(const QPaintDevice &device)
    : m_device(device)
    , m_dotsPerMm(device.logicalDpiX() / 25.4)
    , m_textScale(device.logicalDpiY() / 72.0 / TextUnitsPerPoint)
{
}

QFont ReportTypesetter::font(const ReportFont &font)
{
    QFont result;
    switch (font.family) {
    case ReportFont::Family::Sans:
        result.setFamily(QStringLiteral("DejaVu Sans"));
        result.setStyleHint(QFont::SansSerif);
        break;
    case ReportFont::Family::Serif:
        result.setFamily(QStringLiteral("DejaVu Serif"));
        result.setStyleHint(QFont::Serif);
        break;
    case ReportFont::Family::Mono:
        result.setFamily(QStringLiteral("DejaVu Sans Mono"));
        result.setStyleHint(QFont::Monospace);
        break;
    }
    // Unhinted glyphs keep their design widths, so the lines break alike on a
    // screen preview, a PDF file and a printer.
    result.setPixelSize(qRound((font.pointSize > 0 ? font.pointSize : 9) * TextUnitsPerPoint));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setHintingPreference(QFont::PreferNoHinting);
    // Latin text set without shaping has no ligatures, so "difference" is
    // found and copied from a PDF as typed, not with an "ﬀ" glyph.
    result.setStyleStrategy(QFont::PreferNoShaping);
    return result;
}

ReportTypesetter::Lines ReportTypesetter::set(const QString &text, const QFont &font, double width) const
{
    const QFontMetricsF metrics(font, &m_device);
    Lines result;
    result.font = font;
    result.lineHeight = metrics.lineSpacing() * m_textScale;
    result.ascent = metrics.ascent() * m_textScale;

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The width is converted to text units for the layout and is never less than a millimetre, so
    // a cell narrower than its padding still gets a positive line width.
    const double lineWidth = qMax(width, mm(1)) / m_textScale;
    QString plain = text;
    // Carriage returns are dropped so that "\r\n" line ends split like "\n". An empty paragraph,
    // such as a blank line between two "\n", keeps an empty line so the vertical spacing stays.
    plain.remove(QLatin1Char('\r'));
    for (const QString &paragraph : plain.split(QLatin1Char('\n'))) {
        if (paragraph.isEmpty()) {
            result.lines.append(QString());
            continue;
        }
        QTextLayout layout(paragraph, font, &m_device);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(lineWidth);
            QString piece = paragraph.mid(line.textStart(), line.textLength());
            // Blanks left at a break are cut, so right and centred alignment measure only the
            // visible text.
            while (!piece.isEmpty() && piece.back().isSpace())
                piece.chop(1);
            result.lines.append(piece);
        }
        layout.endLayout();
    }
    return result;
}

void ReportTypesetter::place(ReportPage &page, const Lines &text, QPointF topLeft, double width,
                             Qt::Alignment alignment) const
{
    const QFontMetricsF metrics(text.font, &m_device);
    double baseline = topLeft.y() + text.ascent;
    for (const QString &line : text.lines) {
        // An empty line adds no text item but still moves the baseline down one line height.
        if (!line.isEmpty()) {
            double x = topLeft.x();
            const double advance = metrics.horizontalAdvance(line) * m_textScale;
            // When both flags are set, right alignment wins over centring; any other alignment
            // draws from the left edge.
            if (alignment & Qt::AlignRight)
                x += width - advance;
            else if (alignment & Qt::AlignHCenter)
                x += (width - advance) / 2;
            page.texts.append({text.font, QPointF(x, baseline), line});
        }
        baseline += text.lineHeight;
    }
}
