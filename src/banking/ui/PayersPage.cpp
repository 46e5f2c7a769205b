/*
 * Puts a single PayerList on the page with small margins and hands it the interaction. The list is
 * reloaded on every show that the program itself causes.
 */
#include "banking/ui/PayersPage.h"

#include "banking/ui/PayerList.h"

#include <QShowEvent>
#include <QVBoxLayout>

PayersPage::PayersPage(Database &database, QWidget *parent)
    : QWidget(parent)
    , m_list(new PayerList(database, QString(), this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_list);
}

void PayersPage::setInteraction(const UserInteraction &interaction)
{
    m_list->setInteraction(interaction);
}

void PayersPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Not when the window comes back from the task bar.
    if (!event->spontaneous())
        m_list->reload();
}
