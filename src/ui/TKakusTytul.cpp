/*
 * Paints a bold, enlarged title over a left-to-right gradient, with an optional underline bar
 * beneath it. Each setter stores its value and schedules a repaint. The underline height also
 * changes the size hint, so its setter asks the layout to recompute geometry. The height is fixed
 * by the size hint, while the width may shrink to zero.
 */
#include "ui/TKakusTytul.h"

#include <QLinearGradient>
#include <QPainter>

TKakusTytul::TKakusTytul(const QString &text, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
{
    QFont bandFont = font();
    bandFont.setBold(true);
    bandFont.setPointSizeF(bandFont.pointSizeF() * 1.35);
    setFont(bandFont);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TKakusTytul::setText(const QString &text)
{
    m_text = text;
    update();
}

void TKakusTytul::setKolorPoczatku(const QColor &colour)
{
    m_start = colour;
    update();
}

void TKakusTytul::setKolorKonca(const QColor &colour)
{
    m_end = colour;
    update();
}

void TKakusTytul::setKolorPodkreslenia(const QColor &colour)
{
    m_underline = colour;
    update();
}

void TKakusTytul::setKolorRamkiPodkreslenia(const QColor &colour)
{
    m_underlineBorder = colour;
    update();
}

void TKakusTytul::setWysokoscPodkreslenia(int height)
{
    m_underlineHeight = qMax(0, height);
    updateGeometry();
    update();
}

void TKakusTytul::setLewyMargines(int margin)
{
    m_leftMargin = qMax(0, margin);
    update();
}

void TKakusTytul::setSrodek(bool centred)
{
    m_centred = centred;
    update();
}

QSize TKakusTytul::sizeHint() const
{
    const QFontMetrics metrics(font());
    // With margin 12, a 200-pixel text and a 20-pixel line height, this gives 224 by 20 + 14 + 4 =
    // 38.
    return {m_leftMargin * 2 + metrics.horizontalAdvance(m_text), metrics.height() + 14 + m_underlineHeight};
}

QSize TKakusTytul::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

void TKakusTytul::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The underline's height is taken from the bottom, so the gradient fills only the rest of the
    // widget.
    const QRect band(0, 0, width(), height() - m_underlineHeight);

    QLinearGradient gradient(band.topLeft(), band.topRight());
    gradient.setColorAt(0, m_start);
    gradient.setColorAt(1, m_end);
    painter.fillRect(band, gradient);

    // The bar starts just under the band and gets border-colour lines along its top and bottom
    // edges.
    if (m_underlineHeight > 0) {
        const QRect bar(0, band.bottom() + 1, width(), m_underlineHeight);
        painter.fillRect(bar, m_underline);
        painter.setPen(m_underlineBorder);
        painter.drawLine(bar.topLeft(), bar.topRight());
        painter.drawLine(bar.bottomLeft(), bar.bottomRight());
    }

    // The text is drawn in the colour that reads on the start of the gradient.
    painter.setPen(m_start.lightnessF() < 0.55 ? Qt::white : Qt::black);
    painter.setFont(font());
    // Centred text uses the whole band and ignores the left margin.
    const QRect textArea = m_centred ? band : band.adjusted(m_leftMargin, 0, 0, 0);
    painter.drawText(textArea, Qt::AlignVCenter | (m_centred ? Qt::AlignHCenter : Qt::AlignLeft), m_text);
}
