/*
 * Puts the JPK tab into a tab widget that fills the page edge to edge, and passes the database and
 * today's date on to the tab.
 */
#include "reports/ui/ReportsPage.h"

#include "reports/ui/JpkTab.h"

#include <QTabWidget>
#include <QVBoxLayout>

ReportsPage::ReportsPage(Database &database, const QDate &today, QWidget *parent)
    : QWidget(parent)
    , m_tabs(new QTabWidget(this))
    , m_jpk(new JpkTab(database, today, m_tabs))
{
    m_tabs->addTab(m_jpk, QStringLiteral("JPK"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);
}
