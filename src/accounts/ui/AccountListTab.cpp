/*
 * Lays out a list tab with the list and a details box side by side in a 3:2 width split, and a
 * command row of the add button, the settled label and a stretch. It keeps the add button and
 * label in step with the account's add-command state. A non-empty `missingAdd` hands the add
 * button to `PendingCommand` instead of plain enabling. `setRows` keeps the selection across a
 * reload.
 */
#include "accounts/ui/AccountListTab.h"

#include "ui/MarkupListWidget.h"
#include "ui/PendingCommand.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AccountListTab::AccountListTab(const QString &detailsTitle, const QString &missingAdd, QWidget *parent)
    : QWidget(parent)
    , m_missingAdd(missingAdd)
    , m_commands(new QHBoxLayout)
    , m_list(new MarkupListWidget(this))
    , m_details(new QGroupBox(detailsTitle, this))
    , m_settled(new QLabel(QStringLiteral("Konto rozliczone"), this))
    , m_add(new QPushButton(QStringLiteral("Dodaj..."), this))
{
    m_details->hide();
    m_settled->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    m_settled->hide();
    // With no `missingAdd` the button starts disabled and only `setAddCommands` can enable it.
    if (m_missingAdd.isEmpty())
        m_add->setEnabled(false);
    else
        PendingCommand::mark(*m_add, m_missingAdd);

    m_commands->addWidget(m_add);
    m_commands->addWidget(m_settled);
    m_commands->addStretch(1);

    auto *side = new QVBoxLayout;
    side->addWidget(m_details);
    side->addStretch(1);

    auto *body = new QHBoxLayout;
    body->addWidget(m_list, 3);
    body->addLayout(side, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(m_commands);
}

void AccountListTab::setRows(const QList<MarkupRow> &rows)
{
    // A selected id of 0 is treated as no selection, so nothing is reselected after the reload.
    const int selected = m_list->selectedId();
    m_list->setRows(rows);
    if (selected != 0)
        m_list->selectId(selected);
}

void AccountListTab::addCommand(QWidget *command)
{
    // Inserting just before `m_settled` puts each new command after the add button and after
    // earlier commands, in the order of the calls.
    m_commands->insertWidget(m_commands->indexOf(m_settled), command);
}

void AccountListTab::setAddCommands(const AccountCommands::AddCommands &state)
{
    m_settled->setVisible(state.settledLabelVisible);
    if (m_missingAdd.isEmpty()) {
        m_add->setEnabled(state.enabled);
        m_add->setToolTip(AccountCommands::blockedReason(state));
    } else {
        PendingCommand::markGated(*m_add, state.enabled, AccountCommands::blockedReason(state), m_missingAdd);
    }
}
