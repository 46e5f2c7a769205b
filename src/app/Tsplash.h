#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

// The splash screen of the start: version and build time, the rights notice,
// a headline, a status line and a progress bar advanced one step at a time.
class Tsplash : public QWidget
{
    Q_OBJECT

public:
    explicit Tsplash(QWidget *parent = nullptr);

    void setHeadline(const QString &text);
    void setStatus(const QString &text);
    // Advances the bar by one, shows the text and lets the window repaint.
    void step(const QString &text);

    int progress() const;

private:
    QLabel *m_headline;
    QLabel *m_status;
    QProgressBar *m_progress;
};
