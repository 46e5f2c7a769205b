#pragma once

#include "app/TileIcon.h"

#include <QColor>
#include <QWidget>

// A square tile of the desk: the command's pictogram and caption on a
// coloured square that lights up under the mouse. A disabled tile is grey
// with a silver caption and ignores the mouse.
class DeskTile : public QWidget
{
    Q_OBJECT

public:
    DeskTile(const QString &caption, TileIcon::Kind icon, const QColor &colour, int captionPoints,
             QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    QColor colour() const { return m_colour; }
    bool isLit() const { return m_lit; }
    // The colour painted now: lit, grey when disabled, or the tile's own.
    QColor paintedColour() const;

    // The tiles take their colours in order from this list of twenty.
    static QColor colourAt(int index);
    // The colour of a tile under the mouse (Windows value 16769716).
    static QColor litColour();
    static QColor disabledColour();
    static QColor disabledCaptionColour();

signals:
    void clicked();
    // The mouse entered a tile; `colour` is its own colour, kept while lit.
    void entered(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString m_caption;
    TileIcon::Kind m_icon;
    QColor m_colour;
    bool m_lit = false;
    bool m_pressed = false;
};
