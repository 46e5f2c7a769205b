/*
 * Shows an account's change history as a grid of who, when and what, with a details button that is
 * created disabled and never enabled here. setChanges replaces the whole grid each time.
 */
#include "accounts/ui/ChangeHistoryTab.h"

#include "accounts/ui/AccountGrid.h"
#include "core/PolishDates.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

ChangeHistoryTab::ChangeHistoryTab(QWidget *parent)
    : QWidget(parent)
    , m_grid(AccountGrid::create({QStringLiteral("Kto"), QStringLiteral("Data"), QStringLiteral("Modyfikacja")}, this))
    , m_details(new QPushButton(QStringLiteral("Pokaż szczegóły"), this))
{
    m_grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_details->setEnabled(false);

    auto *commands = new QHBoxLayout;
    commands->addWidget(m_details);
    commands->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(commands);
}

void ChangeHistoryTab::setChanges(const QList<AccountHistory::Change> &changes)
{
    // Setting the row count first drops rows left from a longer list, so an empty list clears the
    // grid. Dates are written in words, not as numbers.
    m_grid->setRowCount(int(changes.size()));
    for (int row = 0; row < changes.size(); ++row) {
        const AccountHistory::Change &change = changes.at(row);
        m_grid->setItem(row, 0, AccountGrid::cell(change.kto));
        m_grid->setItem(row, 1, AccountGrid::cell(PolishDates::dateInWords(change.data)));
        m_grid->setItem(row, 2, AccountGrid::cell(change.co));
    }
}
