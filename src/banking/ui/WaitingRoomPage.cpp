/*
 * Shows the waiting-room transfers in a read-only grid over a TextTableModel, with m_listed
 * holding the full rows in the same order. reload() reads the rows again whenever the page is
 * shown without a spontaneous event, and after each assignment or removal; it keeps the selected
 * row selected by its id. Assigning opens Tprzypisanie for the row with no charges taken and
 * without the waiting-room option, then writes the chosen student and charges. The report reads
 * the rows of the date picked beside the print button.
 */
#include "banking/ui/WaitingRoomPage.h"

#include "accounts/ui/CommandErrors.h"
#include "banking/StatementReports.h"
#include "banking/ui/Tprzypisanie.h"
#include "core/CurrencyFormat.h"
#include "ui/BusyCursor.h"
#include "ui/ReadOnlyGrid.h"
#include "ui/ReportPrinting.h"
#include "ui/TextTableModel.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Column indexes in the order of the header titles given to the model.
enum Column { Kwota, Data, Numer, Nadawca, Tytul };

const QString confirmation = QStringLiteral("Potwierdzenie");

TextTableModel::Row gridRow(const WaitingRoom::Row &row)
{
    // The grid row keeps the waiting-room id, so selectedId() can map a grid row back to an
    // m_listed entry.
    return {row.id,
            {CurrFormatFromLCID(defaultCurrencyLcid, row.amount), row.date.toString(QStringLiteral("dd.MM.yyyy")),
             QString::number(row.number), row.counterparty, row.title}};
}

// The transfer as the assignment window takes it: the row's money, date and
// detail lines, nobody and nothing chosen yet.
StatementRecord recordOf(const WaitingRoom::Row &row)
{
    StatementRecord record;
    record.transfer.date = row.date;
    record.transfer.counterparty = row.counterparty;
    record.transfer.title = row.title;
    record.transfer.amount = row.amount;
    // The row's full amount is both the transfer's and the record's own, since nothing has been
    // split among charges yet.
    record.amount = row.amount;
    return record;
}

} // namespace

WaitingRoomPage::WaitingRoomPage(Database &database, const TObiekty &catalogue, QString userName,
                                 std::function<QDate()> today, UserInteraction interaction, QWidget *parent)
    : QWidget(parent)
    , m_database(database)
    , m_catalogue(catalogue)
    , m_userName(std::move(userName))
    , m_today(std::move(today))
    , m_interaction(std::move(interaction))
    , m_rows(new TextTableModel({QStringLiteral("Kwota"), QStringLiteral("Data"), QStringLiteral("Numer"),
                                 QStringLiteral("Nadawca"), QStringLiteral("Tytuł")},
                                {Kwota}, this))
    , m_grid(ReadOnlyGrid::create(m_rows, this))
    , m_assign(new QPushButton(QStringLiteral("Przypisz"), this))
    , m_remove(new QPushButton(QStringLiteral("Usuń"), this))
    , m_reportDate(new QDateEdit(this))
    , m_print(new QPushButton(QStringLiteral("Drukuj raport"), this))
{
    m_reportDate->setCalendarPopup(true);
    m_reportDate->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // The report date starts at the date of the injected `today` function.
    m_reportDate->setDate(m_today());
    m_grid->horizontalHeader()->setStretchLastSection(true);

    auto *commands = new QHBoxLayout;
    commands->addWidget(m_assign);
    commands->addWidget(m_remove);
    commands->addStretch(1);
    commands->addWidget(new QLabel(QStringLiteral("Dara raportu:"), this));
    commands->addWidget(m_reportDate);
    commands->addWidget(m_print);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_grid, 1);
    layout->addLayout(commands);

    connect(m_grid->selectionModel(), &QItemSelectionModel::selectionChanged, this, &WaitingRoomPage::updateCommands);
    // Refilling the model changes what is selected, so the buttons are updated after each reset
    // too.
    connect(m_rows, &QAbstractItemModel::modelReset, this, &WaitingRoomPage::updateCommands);
    connect(m_grid, &QTableView::doubleClicked, this, &WaitingRoomPage::assignSelected);
    connect(m_assign, &QPushButton::clicked, this, &WaitingRoomPage::assignSelected);
    connect(m_remove, &QPushButton::clicked, this, &WaitingRoomPage::removeSelected);
    connect(m_print, &QPushButton::clicked, this, &WaitingRoomPage::printReport);
    updateCommands();
}

void WaitingRoomPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Not when the window comes back from the task bar.
    if (!event->spontaneous())
        reload();
}

void WaitingRoomPage::reload()
{
    // The id is taken before the model is refilled, because the refill loses the selection.
    const int selected = selectedId();
    QList<WaitingRoom::Row> listed;
    const bool read = CommandErrors::run(this, m_interaction, [&] {
        BusyCursor busy;
        listed = WaitingRoom(m_database, m_userName).rows();
    });
    // A list that could not be read is shown empty rather than stale.
    m_listed = read ? listed : QList<WaitingRoom::Row>{};
    QList<TextTableModel::Row> texts;
    texts.reserve(m_listed.size());
    for (const WaitingRoom::Row &row : std::as_const(m_listed))
        texts.append(gridRow(row));
    m_rows->setRows(std::move(texts));
    // An empty room keeps the widths the columns had.
    if (m_rows->rowCount() > 0) {
        m_grid->resizeColumnsToContents();
        // A long counterparty (account, name and address) leaves room for the title.
        const int counterpartyWidth = m_grid->fontMetrics().averageCharWidth() * 45;
        if (m_grid->columnWidth(Nadawca) > counterpartyWidth)
            m_grid->setColumnWidth(Nadawca, counterpartyWidth);
    }
    // select() returns false when the row is gone, for example after it was assigned, and then
    // nothing stays selected.
    if (selected != 0)
        select(selected);
    updateCommands();
}

int WaitingRoomPage::selectedId() const
{
    const QModelIndexList chosen = m_grid->selectionModel()->selectedRows();
    // Only the first selected row counts, and the model turns its grid row number into the
    // waiting-room id.
    return chosen.isEmpty() ? 0 : m_rows->idAt(chosen.first().row());
}

bool WaitingRoomPage::select(int rowId)
{
    for (int row = 0; row < m_rows->rowCount(); ++row) {
        if (m_rows->idAt(row) == rowId) {
            m_grid->selectRow(row);
            return true;
        }
    }
    return false;
}

void WaitingRoomPage::updateCommands()
{
    const bool chosen = selectedId() != 0;
    m_assign->setEnabled(chosen);
    m_remove->setEnabled(chosen);
}

void WaitingRoomPage::assignSelected()
{
    const int rowId = selectedId();
    // The full row comes from m_listed, not the grid. A row no longer listed makes the command do
    // nothing.
    const auto found = std::find_if(m_listed.cbegin(), m_listed.cend(),
                                    [rowId](const WaitingRoom::Row &row) { return row.id == rowId; });
    if (rowId == 0 || found == m_listed.cend())
        return;
    const WaitingRoom::Row row = *found;
    Tprzypisanie window({m_database, m_catalogue, m_userName, m_today, m_interaction}, recordOf(row), row.date, {},
                        this);
    // A waiting-room transfer cannot be sent back to the waiting room, so that choice is hidden.
    window.setWaitingRoomOffered(false);
    // Only an Assigned outcome is written; any other way of closing leaves the row in the waiting
    // room.
    if (m_interaction.run(window) != QDialog::Accepted || window.outcome() != Tprzypisanie::Outcome::Assigned)
        return;
    const StatementRecord &chosen = window.record();
    CommandErrors::run(this, m_interaction, [&] {
        BusyCursor busy;
        WaitingRoom(m_database, m_userName).assign(row.id, chosen.studentId, chosen.chargeIds);
    });
    // Also after a refusal: the row may have been assigned or removed elsewhere.
    reload();
}

void WaitingRoomPage::removeSelected()
{
    const int rowId = selectedId();
    if (rowId == 0
        || !m_interaction.ask(this, confirmation, QStringLiteral("Czy na pewno chcesz usunąć wpłatę z poczekalni?")))
        return;
    // The list is read again whatever the outcome, so a row removed elsewhere disappears as well.
    CommandErrors::run(this, m_interaction, [&] { WaitingRoom(m_database, m_userName).remove(rowId); });
    reload();
}

void WaitingRoomPage::printReport()
{
    const QDate date = m_reportDate->date();
    ReportLayout layout;
    const bool read = CommandErrors::run(this, m_interaction, [&] {
        BusyCursor busy;
        layout = StatementReports::waitingRoom(date, WaitingRoom(m_database, m_userName).rowsOf(date));
    });
    // The preview opens only when the rows of the date could be read; otherwise CommandErrors has
    // already reported the failure.
    if (read)
        ReportPrinting::preview(layout, this, m_interaction);
}
