/*
 * Shows a student's months with their closed flag, and buttons to close or open the selected month
 * or close them all. setStudent sets the student and whether changes are allowed, then reloads.
 * Each button runs a StudentMonths call through command(), which shows errors and reloads so the
 * grid reflects the database. m_rows holds the months in grid order, chosenMonth maps the selected
 * row back to one, and StudentMonths' canClose, canOpen and canCloseAll decide the button states.
 */
#include "accounts/ui/StudentMonthsTab.h"

#include "accounts/ui/AccountGrid.h"
#include "accounts/ui/CommandErrors.h"
#include "core/PolishDates.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

StudentMonthsTab::StudentMonthsTab(StudentMonths &months, QWidget *parent)
    : QWidget(parent)
    , m_months(months)
    , m_grid(AccountGrid::create({QStringLiteral("Miesiąc"), QStringLiteral("Rok"), QStringLiteral("Zamknięty")}, this))
    , m_close(new QPushButton(QStringLiteral("Zamknij miesiąc"), this))
    , m_open(new QPushButton(QStringLiteral("Otwórz miesiąc"), this))
    , m_closeAll(new QPushButton(QStringLiteral("Zamknij wszystkie"), this))
{
    auto *commands = new QHBoxLayout;
    commands->addWidget(m_close);
    commands->addWidget(m_open);
    commands->addWidget(m_closeAll);
    commands->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(commands);

    connect(m_grid, &QTableWidget::itemSelectionChanged, this, &StudentMonthsTab::updateButtons);
    connect(m_close, &QPushButton::clicked, this, [this] {
        if (const std::optional<StudentMonths::Month> month = chosenMonth())
            command([this, idms = month->idms] { m_months.closeMonth(m_studentId, idms); });
    });
    connect(m_open, &QPushButton::clicked, this, [this] {
        if (const std::optional<StudentMonths::Month> month = chosenMonth())
            command([this, idms = month->idms] { m_months.openMonth(m_studentId, idms); });
    });
    connect(m_closeAll, &QPushButton::clicked, this, [this] { command([this] { m_months.closeAll(m_studentId); }); });
    updateButtons();
}

void StudentMonthsTab::setStudent(int studentId, bool mayModify)
{
    // The selection is cleared only for another student, so the same student's month stays
    // selected through reload.
    if (studentId != m_studentId)
        m_grid->clearSelection();
    m_studentId = studentId;
    m_mayModify = mayModify;
    reload();
}

void StudentMonthsTab::reload()
{
    // The chosen month is taken before the rows are replaced and is reselected by idms, not by
    // row, so it survives a change of order.
    const std::optional<StudentMonths::Month> chosen = chosenMonth();
    try {
        // With no student, the list is empty.
        m_rows = m_studentId != 0 ? m_months.months(m_studentId) : QList<StudentMonths::Month>{};
    } catch (...) {
        m_rows.clear(); // no months of another student stay on screen
        showRows(0);
        // The error is passed on after clearing, so the caller, as command does through
        // CommandErrors::run, shows it.
        throw;
    }
    showRows(chosen ? chosen->idms : 0);
}

void StudentMonthsTab::showRows(int currentIdms)
{
    // Blocking signals stops itemSelectionChanged firing for each row; the buttons are updated
    // once at the end.
    const QSignalBlocker quiet(m_grid);
    m_grid->clearSelection();
    m_grid->setRowCount(int(m_rows.size()));
    for (int row = 0; row < m_rows.size(); ++row) {
        const StudentMonths::Month &month = m_rows.at(row);
        m_grid->setItem(row, 0, AccountGrid::cell(PolishDates::monthName(month.miesiac)));
        m_grid->setItem(row, 1, AccountGrid::cell(QString::number(month.rok)));
        m_grid->setItem(row, 2, AccountGrid::cell(month.zamkniety ? QStringLiteral("TAK") : QStringLiteral("NIE")));
        if (month.idms == currentIdms)
            m_grid->selectRow(row);
    }
    updateButtons();
}

std::optional<StudentMonths::Month> StudentMonthsTab::chosenMonth() const
{
    const int row = AccountGrid::selectedRow(*m_grid);
    // A negative row, or one beyond m_rows, means no month is chosen.
    if (row < 0 || row >= m_rows.size())
        return std::nullopt;
    return m_rows.at(row);
}

void StudentMonthsTab::updateButtons()
{
    const std::optional<StudentMonths::Month> month = chosenMonth();
    // With no month chosen, chosenClosed is empty and canClose and canOpen get that absence.
    const std::optional<bool> chosenClosed = month ? std::optional<bool>(month->zamkniety) : std::nullopt;
    m_close->setEnabled(StudentMonths::canClose(m_mayModify, chosenClosed));
    m_open->setEnabled(StudentMonths::canOpen(m_mayModify, chosenClosed));
    m_closeAll->setEnabled(StudentMonths::canCloseAll(m_mayModify, m_rows));
}

void StudentMonthsTab::command(const std::function<void()> &change)
{
    // Without a student, the buttons do nothing.
    if (m_studentId == 0)
        return;
    CommandErrors::run(this, change);
    // Reload runs even when the change failed; each part is wrapped separately, so a reload
    // failure shows its own message.
    CommandErrors::run(this, [this] { reload(); });
}
