#pragma once

#include <QWidget>

class QVBoxLayout;
class TKakusTytul;

// A page of the main window: its title band over the page's content.
class TitledPage : public QWidget
{
    Q_OBJECT

public:
    TitledPage(const QString &objectName, const QString &caption, QWidget *parent = nullptr);

    TKakusTytul *title() const { return m_title; }
    // Where the page's own widgets go, below the band.
    QVBoxLayout *content() const { return m_content; }
    // For a page whose work comes with a later version: says what is missing,
    // under whatever the page already shows, with the band kept at the top.
    void showPending(const QString &missing);

private:
    TKakusTytul *m_title;
    QVBoxLayout *m_content;
};
