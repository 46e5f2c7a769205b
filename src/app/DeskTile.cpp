/*
 * Paints one desk tile and turns mouse input into its signals. Two flags hold its state. Lit is
 * set on enter and cleared on leave or disable, and it picks the fill and ink. Pressed lets only a
 * left press followed by a left release inside the tile count as a click. The pictogram is sized
 * to the room left above the word-wrapped caption.
 */
#include "app/DeskTile.h"

#include "ui/ColorRef.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace {

constexpr int IconSize = 48;

const QColor darkInk(0x1F, 0x3A, 0x5F);

} // namespace

DeskTile::DeskTile(const QString &caption, TileIcon::Kind icon, const QColor &colour, int captionPoints,
                   QWidget *parent)
    : QWidget(parent)
    , m_caption(caption)
    , m_icon(icon)
    , m_colour(colour)
{
    // The first family in the list that is installed is used, so the captions look alike on other
    // systems.
    QFont captionFont(QStringList{QStringLiteral("Segoe UI"), QStringLiteral("DejaVu Sans")});
    captionFont.setBold(true);
    captionFont.setPointSize(captionPoints);
    setFont(captionFont);
    setCursor(Qt::PointingHandCursor);
    setToolTip(caption);
}

QColor DeskTile::colourAt(int index)
{
    static const std::array<QColor, 20> colours{
        QColor(0x00, 0x72, 0xC6), QColor(0x00, 0x8A, 0x00), QColor(0xDA, 0x53, 0x2C), QColor(0x60, 0x3C, 0xBA),
        QColor(0xB9, 0x1D, 0x47), QColor(0x00, 0x9C, 0x9A), QColor(0x2D, 0x89, 0xEF), QColor(0xC2, 0x7C, 0x0E),
        QColor(0x7E, 0x38, 0x78), QColor(0x1E, 0x71, 0x45), QColor(0x9F, 0x00, 0xA7), QColor(0x2B, 0x57, 0x97),
        QColor(0xC4, 0x1E, 0x1E), QColor(0xD8, 0x00, 0x73), QColor(0x6B, 0x8E, 0x23), QColor(0x00, 0x7A, 0x8A),
        QColor(0x5A, 0x4A, 0xB5), QColor(0xA0, 0x40, 0x10), QColor(0x34, 0x5E, 0xD8), QColor(0x4E, 0x6B, 0x2C),
    };
    // The index wraps modulo 20, so the tile at index 21 gets the same colour as index 1.
    return colours[std::size_t(index) % colours.size()];
}

QColor DeskTile::litColour()
{
    return ColorRef::toColor(16769716);
}

QColor DeskTile::disabledColour()
{
    return QColor(0x8C, 0x8C, 0x8C);
}

QColor DeskTile::disabledCaptionColour()
{
    return QColor(0xC0, 0xC0, 0xC0);
}

QColor DeskTile::paintedColour() const
{
    if (!isEnabled())
        return disabledColour();
    // Disabled wins over lit, so a disabled tile is grey even under the mouse.
    return m_lit ? litColour() : m_colour;
}

void DeskTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), paintedColour());

    // The same ink colours the caption and tints the pictogram: silver when disabled, dark when
    // lit, white otherwise.
    const QColor ink = !isEnabled() ? disabledCaptionColour() : m_lit ? darkInk : QColor(Qt::white);
    painter.setPen(ink);
    painter.setFont(font());
    // A caption of two lines takes room from the margins, then from the pictogram.
    const QRect captionWidth(2, 0, width() - 4, height());
    // The caption is measured wrapped to the tile width minus 4, the same width it is drawn in
    // below.
    const int captionHeight =
        painter.fontMetrics().boundingRect(captionWidth, Qt::AlignHCenter | Qt::TextWordWrap, m_caption).height();
    const int room = height() - captionHeight - 4;
    // The pictogram shrinks to fit but stays between 24 and 48 pixels. Example on a 72-pixel tile:
    // a 12-pixel caption leaves 56, giving a 48-pixel icon at top 5; a 24-pixel caption leaves 44,
    // giving a 44-pixel icon at top 2.
    const int iconSize = qBound(24, room, IconSize);
    const int iconTop = qMax(2, (room - iconSize) / 2 + 1);
    painter.drawPixmap((width() - iconSize) / 2, iconTop, TileIcon::pixmap(m_icon, iconSize, ink));

    const QRect captionArea(2, height() - captionHeight - 3, width() - 4, captionHeight);
    painter.drawText(captionArea, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, m_caption);
}

void DeskTile::enterEvent(QEnterEvent *)
{
    // Disabled tiles neither light up nor emit entered.
    if (!isEnabled())
        return;
    m_lit = true;
    emit entered(m_colour);
    update();
}

void DeskTile::leaveEvent(QEvent *)
{
    m_lit = false;
    // Clearing pressed here means that pressing, leaving, coming back and releasing is not a
    // click.
    m_pressed = false;
    update();
}

void DeskTile::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void DeskTile::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs a left press recorded here, a left release, and the release point inside the
    // tile.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click && isEnabled())
        emit clicked();
}

void DeskTile::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        // Disabling a lit tile puts its light out; enabling it again does not relight it until the
        // mouse enters again.
        m_lit = m_lit && isEnabled();
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
    QWidget::changeEvent(event);
}
