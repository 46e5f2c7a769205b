#pragma once

#include "app/DeskLayout.h"
#include "app/TileIcon.h"

#include <QList>
#include <QWidget>

class DeskTile;
class QLabel;
class TKakusTytul;

// The start page: who is logged in, the password and login lines, one tile
// per navigation command and the version and connection lines.
class DeskPage : public QWidget
{
    Q_OBJECT

public:
    struct Tile
    {
        QString caption;
        TileIcon::Kind icon;
        bool enabled;
        // Tiles of the second group ("Narzędzia") start their own rows.
        bool secondGroup;
    };

    explicit DeskPage(const QString &productName, QWidget *parent = nullptr);

    void setUser(const QString &userName, const QString &expiryLine, const QString &lastLoginLine);
    void setVersionLines(const QString &lines);
    // Replaces the tiles; colours are taken in order across both groups.
    void setTiles(const QList<Tile> &tiles, const DeskLayout::TileMetrics &metrics);

    QList<DeskTile *> tiles() const { return m_tiles; }
    QString expiryText() const;
    QString lastLoginText() const;
    QString versionText() const;
    QLabel *passwordLink() const { return m_passwordLink; }

signals:
    // The tile of the command at this index of setTiles()'s list was clicked.
    void tileClicked(int index);
    void tileEntered(const QColor &colour);
    void passwordChangeRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeTiles();

    TKakusTytul *m_title;
    QLabel *m_user;
    QLabel *m_expiry;
    QLabel *m_lastLogin;
    QLabel *m_passwordLink;
    QLabel *m_firstGroupCaption;
    QLabel *m_secondGroupCaption;
    QLabel *m_version;
    QList<DeskTile *> m_tiles;
    int m_firstGroupCount = 0;
    DeskLayout::TileMetrics m_metrics{};
};
