/*
 * Declares the title band widget. Its text, gradient colours, underline colour, underline border
 * colour, underline height, left margin and centring are plain fields with getters and setters.
 * Each of them is also a Qt property under the getter's name, so it can be read and written by
 * name through the meta-object system.
 */
#pragma once

#include <QColor>
#include <QWidget>

// The title band at the top of a page: its text over a horizontal gradient,
// with an underline bar along the bottom edge.
class TKakusTytul : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QColor KolorPoczatku READ KolorPoczatku WRITE setKolorPoczatku)
    Q_PROPERTY(QColor KolorKonca READ KolorKonca WRITE setKolorKonca)
    Q_PROPERTY(QColor KolorPodkreslenia READ KolorPodkreslenia WRITE setKolorPodkreslenia)
    Q_PROPERTY(QColor KolorRamkiPodkreslenia READ KolorRamkiPodkreslenia WRITE setKolorRamkiPodkreslenia)
    Q_PROPERTY(int WysokoscPodkreslenia READ WysokoscPodkreslenia WRITE setWysokoscPodkreslenia)
    Q_PROPERTY(int LewyMargines READ LewyMargines WRITE setLewyMargines)
    Q_PROPERTY(bool Srodek READ Srodek WRITE setSrodek)

public:
    explicit TKakusTytul(const QString &text = {}, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);

    QColor KolorPoczatku() const { return m_start; }
    void setKolorPoczatku(const QColor &colour);
    QColor KolorKonca() const { return m_end; }
    void setKolorKonca(const QColor &colour);
    QColor KolorPodkreslenia() const { return m_underline; }
    void setKolorPodkreslenia(const QColor &colour);
    QColor KolorRamkiPodkreslenia() const { return m_underlineBorder; }
    void setKolorRamkiPodkreslenia(const QColor &colour);
    int WysokoscPodkreslenia() const { return m_underlineHeight; }
    void setWysokoscPodkreslenia(int height);
    int LewyMargines() const { return m_leftMargin; }
    void setLewyMargines(int margin);
    bool Srodek() const { return m_centred; }
    void setSrodek(bool centred);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    // Default gradient start. Its lightness is (0x79 + 0x1F) / 2 / 255 ≈ 0.30, which is under
    // 0.55, so the title is drawn in white.
    QColor m_start{0x1F, 0x4E, 0x79};
    QColor m_end{0xDD, 0xE8, 0xF3};
    QColor m_underline{0xF0, 0xA0, 0x30};
    QColor m_underlineBorder{0xB0, 0x70, 0x10};
    // The pixels of the widget's height given to the bar. The setter clamps this to zero or more,
    // and zero draws no bar.
    int m_underlineHeight = 4;
    // Counted on both sides in the width hint, but applied only on the left when painting.
    int m_leftMargin = 12;
    bool m_centred = false;
};
