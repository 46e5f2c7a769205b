/*
 * Builds the start page from absolutely placed children: a title band, the user lines, a link that
 * emits passwordChangeRequested, tiles built from a list, two group captions and the version
 * lines. Every setter and every resize ends in placeTiles, which positions everything from the top
 * down, so any change to the texts or the tiles reflows the page at once. A tile click is
 * forwarded as that tile's index in the list given to setTiles.
 */
#include "app/DeskPage.h"

#include "app/DeskTile.h"
#include "ui/TKakusTytul.h"

#include <QLabel>

namespace {

// Scales the label's default point size, so 1.6 makes the user name 60 % larger than ordinary
// text.
QLabel *label(QWidget *parent, qreal pointScale = 1.0, bool bold = false)
{
    auto *result = new QLabel(parent);
    QFont font = result->font();
    font.setPointSizeF(font.pointSizeF() * pointScale);
    font.setBold(bold);
    result->setFont(font);
    return result;
}

} // namespace

DeskPage::DeskPage(const QString &productName, QWidget *parent)
    : QWidget(parent)
    , m_title(new TKakusTytul(productName, this))
    , m_user(label(this, 1.6, true))
    , m_expiry(label(this))
    , m_lastLogin(label(this))
    , m_passwordLink(label(this))
    , m_firstGroupCaption(label(this, 1.1, true))
    , m_secondGroupCaption(label(this, 1.1, true))
    , m_version(label(this))
{
    // Without auto-fill, the Window colour set below would not be painted behind the children.
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(0xF7, 0xF9, 0xFC));
    setPalette(background);

    m_passwordLink->setText(QStringLiteral("<a href=\"#\">Zmień hasło</a>"));
    m_passwordLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The link's target is ignored; any activation of it only emits passwordChangeRequested.
    connect(m_passwordLink, &QLabel::linkActivated, this, &DeskPage::passwordChangeRequested);

    m_firstGroupCaption->setText(QStringLiteral("Czesne"));
    m_secondGroupCaption->setText(QStringLiteral("Narzędzia"));
    m_version->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    m_version->setStyleSheet(QStringLiteral("color: #505a66"));
}

void DeskPage::setUser(const QString &userName, const QString &expiryLine, const QString &lastLoginLine)
{
    m_user->setText(userName);
    m_expiry->setText(expiryLine);
    // Empty lines are hidden, and placeTiles skips them as well, so they take no vertical room.
    m_expiry->setVisible(!expiryLine.isEmpty());
    m_lastLogin->setText(lastLoginLine);
    m_lastLogin->setVisible(!lastLoginLine.isEmpty());
    placeTiles();
}

void DeskPage::setVersionLines(const QString &lines)
{
    m_version->setText(lines);
    placeTiles();
}

void DeskPage::setTiles(const QList<Tile> &tiles, const DeskLayout::TileMetrics &metrics)
{
    // The old tiles are deleted at once, not only when the page is destroyed, so repeated calls do
    // not pile widgets up.
    qDeleteAll(m_tiles);
    m_tiles.clear();
    m_metrics = metrics;
    m_firstGroupCount = 0;
    for (int i = 0; i < tiles.size(); ++i) {
        const Tile &tile = tiles[i];
        // The colour comes from the position in the whole list, so the second group continues the
        // first group's colour sequence.
        auto *widget = new DeskTile(tile.caption, tile.icon, DeskTile::colourAt(i), metrics.captionPoints, this);
        widget->setEnabled(tile.enabled);
        // The captured i is the tile's place in the given list, which is what tileClicked reports.
        connect(widget, &DeskTile::clicked, this, [this, i] { emit tileClicked(i); });
        connect(widget, &DeskTile::entered, this, &DeskPage::tileEntered);
        widget->show();
        m_tiles << widget;
        // placeTiles splits the list by this count alone, so every first-group tile must come
        // before any second-group tile in the list.
        if (!tile.secondGroup)
            ++m_firstGroupCount;
    }
    placeTiles();
}

QString DeskPage::expiryText() const
{
    return m_expiry->text();
}

QString DeskPage::lastLoginText() const
{
    return m_lastLogin->text();
}

QString DeskPage::versionText() const
{
    return m_version->text();
}

void DeskPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeTiles();
}

void DeskPage::placeTiles()
{
    const int margin = 10;
    m_title->setGeometry(0, 0, width(), m_title->sizeHint().height());

    // Header lines stack below the title with 2 pixels between them, but the tile tops come from
    // DeskLayout's fixed group tops and do not move with y.
    int y = m_title->height() + 8;
    for (QLabel *line : {m_user, m_expiry, m_lastLogin, m_passwordLink}) {
        if (line->text().isEmpty())
            continue;
        const int height = line->sizeHint().height();
        line->setGeometry(margin, y, width() - 2 * margin, height);
        y += height + 2;
    }

    const QList<QRect> places = DeskLayout::tiles(m_firstGroupCount, int(m_tiles.size()) - m_firstGroupCount,
                                                  width(), m_metrics);
    for (int i = 0; i < m_tiles.size(); ++i)
        m_tiles[i]->setGeometry(places[i]);

    const int captionHeight = m_firstGroupCaption->sizeHint().height();
    m_firstGroupCaption->setVisible(m_firstGroupCount > 0);
    m_secondGroupCaption->setVisible(m_tiles.size() > m_firstGroupCount);
    // Each caption sits captionHeight + 2 pixels above the first tile of its group;
    // places[m_firstGroupCount] is the first tile of the second group.
    if (m_firstGroupCount > 0)
        m_firstGroupCaption->setGeometry(DeskLayout::LeftEdge, places.first().top() - captionHeight - 2,
                                         width(), captionHeight);
    if (m_tiles.size() > m_firstGroupCount)
        m_secondGroupCaption->setGeometry(DeskLayout::LeftEdge, places[m_firstGroupCount].top() - captionHeight - 2,
                                          width(), captionHeight);

    // With no tiles, the version block follows the last header line instead.
    const int bottom = m_tiles.isEmpty() ? y : m_tiles.last()->geometry().bottom();
    const int versionHeight = m_version->sizeHint().height();
    // The version lines are pinned to the bottom margin but kept at least 16 pixels below the
    // content. Example: height 600 with 40-pixel lines gives 550, which wins over 386 when the
    // tiles end at 370.
    m_version->setGeometry(margin, qMax(bottom + 16, height() - versionHeight - margin), width() - 2 * margin,
                           versionHeight);
}
