/*
 * Builds the page frame used by most main-window pages: a title band across the top, with a
 * padded, stretching content layout below it that callers fill through content().
 */
#include "app/TitledPage.h"

#include "ui/PendingCommand.h"
#include "ui/TKakusTytul.h"

#include <QLabel>
#include <QVBoxLayout>

TitledPage::TitledPage(const QString &objectName, const QString &caption, QWidget *parent)
    : QWidget(parent)
    , m_title(new TKakusTytul(caption, this))
    , m_content(new QVBoxLayout)
{
    setObjectName(objectName);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_title);
    m_content->setContentsMargins(10, 10, 10, 10);
    // Stretch factor 1 gives the content area all spare height, so the band stays at its natural
    // height at the top.
    layout->addLayout(m_content, 1);
}

void TitledPage::showPending(const QString &missing)
{
    auto *notice = new QLabel(PendingCommand::tooltip(missing), this);
    notice->setObjectName(QStringLiteral("niedostepne"));
    notice->setWordWrap(true);
    notice->setStyleSheet(QStringLiteral("color: #505a64;"));
    m_content->addWidget(notice);
    // The trailing stretch pushes the notice up under any widgets already in the content layout.
    m_content->addStretch(1);
}
