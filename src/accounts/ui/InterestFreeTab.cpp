/*
 * Shows a student's interest-free periods and runs add, change and remove on them. m_rows mirrors
 * the grid by row index. reload remembers the chosen period by ido and selects it again after
 * rebuilding. Change and remove need mayModify from setStudent, while add needs only a student.
 * Errors from reading rows propagate out of reload, and the command slots catch them with
 * CommandErrors::run.
 */
#include "accounts/ui/InterestFreeTab.h"

#include "accounts/ui/AccountGrid.h"
#include "accounts/ui/CommandErrors.h"
#include "accounts/ui/InterestFreePeriodCommands.h"
#include "core/PolishDates.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

InterestFreeTab::InterestFreeTab(Database &database, PeriodDialog &dialog, QWidget *parent)
    : QWidget(parent)
    , m_periods(database)
    , m_dialog(dialog)
    , m_grid(AccountGrid::create({QStringLiteral("Od"), QStringLiteral("Do")}, this))
    , m_add(new QPushButton(QStringLiteral("Dodaj..."), this))
    , m_change(new QPushButton(QStringLiteral("Zmień..."), this))
    , m_remove(new QPushButton(QStringLiteral("Usuń"), this))
{
    auto *commands = new QHBoxLayout;
    commands->addWidget(m_add);
    commands->addWidget(m_change);
    commands->addWidget(m_remove);
    commands->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(commands);

    connect(m_add, &QPushButton::clicked, this, &InterestFreeTab::add);
    connect(m_change, &QPushButton::clicked, this, &InterestFreeTab::change);
    connect(m_remove, &QPushButton::clicked, this, &InterestFreeTab::remove);
    connect(m_grid, &QTableWidget::itemSelectionChanged, this, &InterestFreeTab::updateButtons);
    updateButtons();
}

void InterestFreeTab::setStudent(int studentId, bool mayModify)
{
    // With the same student the selection survives, so reload selects the same period again. With
    // another student it is cleared, so nothing stays chosen.
    const bool sameStudent = studentId == m_studentId;
    m_studentId = studentId;
    m_mayModify = mayModify;
    if (!sameStudent)
        m_grid->clearSelection();
    reload();
}

void InterestFreeTab::reload()
{
    // Read before m_rows is replaced, since chosenPeriod indexes the old rows.
    const std::optional<InterestFreePeriods::Row> chosen = chosenPeriod();
    try {
        m_rows = m_studentId != 0 ? m_periods.rows(m_studentId) : QList<InterestFreePeriods::Row>{};
    } catch (...) {
        // The rows are emptied and the exception rethrown to the caller.
        m_rows.clear(); // no periods of another student stay on screen
        showRows(0);
        throw;
    }
    showRows(chosen ? chosen->ido : 0);
}

void InterestFreeTab::showRows(int currentIdo)
{
    // Blocked so clearing and selecting rows do not call updateButtons each time; it runs once at
    // the end.
    const QSignalBlocker quiet(m_grid);
    m_grid->clearSelection();
    m_grid->setRowCount(int(m_rows.size()));
    for (int row = 0; row < m_rows.size(); ++row) {
        m_grid->setItem(row, 0, AccountGrid::cell(PolishDates::dateInWords(m_rows.at(row).od)));
        m_grid->setItem(row, 1, AccountGrid::cell(PolishDates::dateInWords(m_rows.at(row).to)));
        if (m_rows.at(row).ido == currentIdo)
            m_grid->selectRow(row);
    }
    updateButtons();
}

std::optional<InterestFreePeriods::Row> InterestFreeTab::chosenPeriod() const
{
    // The grid's selected row is checked against m_rows before it is used as an index.
    const int row = AccountGrid::selectedRow(*m_grid);
    if (row < 0 || row >= m_rows.size())
        return std::nullopt;
    return m_rows.at(row);
}

void InterestFreeTab::updateButtons()
{
    const bool chosen = chosenPeriod().has_value();
    // Adding is allowed for any shown student, whatever mayModify says.
    m_add->setEnabled(m_studentId != 0);
    m_change->setEnabled(m_mayModify && chosen);
    m_remove->setEnabled(m_mayModify && chosen);
}

void InterestFreeTab::add()
{
    // The grid is reloaded only when a period was actually stored.
    if (m_studentId != 0 && InterestFreePeriodCommands::add(m_dialog, m_periods, m_studentId))
        CommandErrors::run(this, [this] { reload(); });
}

void InterestFreeTab::change()
{
    const std::optional<InterestFreePeriods::Row> period = chosenPeriod();
    if (period && InterestFreePeriodCommands::change(m_dialog, m_periods, *period))
        CommandErrors::run(this, [this] { reload(); });
}

void InterestFreeTab::remove()
{
    const std::optional<InterestFreePeriods::Row> period = chosenPeriod();
    if (!period)
        return;
    // Removal and reload share one run, so a failed removal skips the reload; `period` lives until
    // run returns.
    CommandErrors::run(this, [this, &period] {
        m_periods.remove(period->ido);
        reload();
    });
}
