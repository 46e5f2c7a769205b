#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

// A window over a long job: its caption, a line of text and a bar. It shows
// while it lives; each step repaints it without letting the user act in the
// window behind it.
class ProgressWindow : public QDialog
{
    Q_OBJECT

public:
    ProgressWindow(const QString &caption, const QString &text, QWidget *parent = nullptr);

    // Steps done of all steps.
    void progress(int done, int total);

    QProgressBar *bar() const { return m_bar; }

private:
    QLabel *m_text;
    QProgressBar *m_bar;
};
