/*
 * Builds a modal dialog with a caption, a text and a bar. It shows itself when constructed and
 * repaints on each progress call by processing events other than user input, so the job can run on
 * the same thread.
 */
#include "ui/ProgressWindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

ProgressWindow::ProgressWindow(const QString &caption, const QString &text, QWidget *parent)
    : QDialog(parent)
    , m_text(new QLabel(text, this))
    , m_bar(new QProgressBar(this))
{
    setWindowTitle(caption);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_bar);
    setMinimumWidth(420);
    // A 0..0 range shows a busy bar until the first progress call gives a total.
    m_bar->setRange(0, 0);
    show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ProgressWindow::progress(int done, int total)
{
    if (m_bar->maximum() != total)
        m_bar->setRange(0, total);
    m_bar->setValue(done);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
