/*
 * Builds the frameless start-up splash screen: the product name, a headline, the version with its
 * build time, the rights line, a status line and a progress bar. The caller updates the headline
 * and status text directly, or calls step() to advance the bar and show a message. progress()
 * reports the bar's value.
 */
#include "app/Tsplash.h"

#include "core/VersionInfo.h"

#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

Tsplash::Tsplash(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_headline(new QLabel(this))
    , m_status(new QLabel(this))
    , m_progress(new QProgressBar(this))
{
    setObjectName(QStringLiteral("splash"));
    setStyleSheet(QStringLiteral("#splash { background: #1f4e79; border: 1px solid #16395a; }"
                                 "QLabel { color: white; }"
                                 "QProgressBar { border: 1px solid #9fc5e8; background: #16395a; height: 8px; }"
                                 "QProgressBar::chunk { background: #9fc5e8; }"));
    auto *product = new QLabel(QStringLiteral("Orvenda"), this);
    QFont productFont = product->font();
    productFont.setPointSize(28);
    productFont.setBold(true);
    product->setFont(productFont);
    QFont headlineFont = m_headline->font();
    headlineFont.setPointSize(12);
    m_headline->setFont(headlineFont);
    // Both values come from VersionInfo under the keys "FileVersion" and "LastCompiledTime".
    auto *version = new QLabel(QStringLiteral("%1 (%2)").arg(VersionInfo::value(QStringLiteral("FileVersion")),
                                                             VersionInfo::value(QStringLiteral("LastCompiledTime"))),
                               this);
    auto *rights = new QLabel(
        QStringLiteral("© 2005-%1 Pelmark Technologies. Wszelkie prawa zastrzeżone.").arg(QDate::currentDate().year()),
        this);
    m_progress->setRange(0, 34);
    m_progress->setValue(22);
    m_progress->setTextVisible(false);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 24, 28, 20);
    layout->addWidget(product);
    layout->addWidget(m_headline);
    layout->addStretch();
    layout->addWidget(version);
    layout->addWidget(rights);
    layout->addSpacing(8);
    layout->addWidget(m_status);
    layout->addWidget(m_progress);
    // A fixed size keeps the layout from resizing as the status texts change.
    setFixedSize(480, 280);
}

void Tsplash::setHeadline(const QString &text)
{
    m_headline->setText(text);
}

void Tsplash::setStatus(const QString &text)
{
    m_status->setText(text);
}

void Tsplash::step(const QString &text)
{
    // Adds one to the value but never exceeds the maximum, so extra calls leave the bar full.
    m_progress->setValue(std::min(m_progress->maximum(), m_progress->value() + 1));
    m_status->setText(text);
    // An immediate repaint plus event processing lets the splash update while the caller's
    // start-up work keeps the event loop busy.
    repaint();
    QCoreApplication::processEvents();
}

int Tsplash::progress() const
{
    return m_progress->value();
}
