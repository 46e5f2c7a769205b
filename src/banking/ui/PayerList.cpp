/*
 * A reusable widget for the payer register: a read-only grid, a name search and add, change and
 * remove commands. m_payers holds the loaded payers in grid order, and currentPayer and rowOf both
 * index into it. Every database call goes through tryCommand, which turns an exception into a
 * warning and a false result. A command that succeeds reloads the list and then emits
 * payersChanged. reload itself never emits payersChanged, so two lists can reload each other
 * without looping.
 */
#include "banking/ui/PayerList.h"

#include "accounts/ui/CommandErrors.h"
#include "banking/Payers.h"
#include "banking/ui/PayerDialog.h"
#include "ui/ReadOnlyGrid.h"
#include "ui/TextTableModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The column order must match both the header labels and the cells that showPayers builds.
enum Column { Nazwa, Adres, Kod, Miasto, Nip };

} // namespace

PayerList::PayerList(Database &database, const QString &caption, QWidget *parent)
    : QWidget(parent)
    , m_database(database)
    , m_rows(new TextTableModel({QStringLiteral("Nazwa"), QStringLiteral("Adres"), QStringLiteral("Kod"),
                                 QStringLiteral("Miasto"), QStringLiteral("NIP")},
                                {}, this))
    , m_grid(ReadOnlyGrid::create(m_rows, this))
    , m_searchLabel(new QLabel(QStringLiteral("Wyszukaj"), this))
    , m_search(new QLineEdit(this))
    , m_add(new QPushButton(QStringLiteral("Dodaj..."), this))
    , m_change(new QPushButton(QStringLiteral("Zmień..."), this))
    , m_remove(new QPushButton(QStringLiteral("Usuń"), this))
{
    QHeaderView *header = m_grid->horizontalHeader();
    header->setSectionResizeMode(Nazwa, QHeaderView::Stretch);
    header->setSectionResizeMode(Adres, QHeaderView::Stretch);
    for (int column : {Kod, Miasto, Nip})
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    m_searchLabel->setBuddy(m_search);
    m_search->setMaximumWidth(m_search->fontMetrics().averageCharWidth() * 40);

    auto *commands = new QHBoxLayout;
    commands->addWidget(m_searchLabel);
    commands->addWidget(m_search, 1);
    commands->addStretch(1);
    commands->addWidget(m_add);
    commands->addWidget(m_change);
    commands->addWidget(m_remove);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!caption.isEmpty()) {
        m_caption = new QLabel(caption, this);
        m_caption->setBuddy(m_grid);
        layout->addWidget(m_caption);
    }
    layout->addWidget(m_grid, 1);
    layout->addLayout(commands);

    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &PayerList::currentChanged);
    connect(m_search, &QLineEdit::textChanged, this, &PayerList::search);
    connect(m_add, &QPushButton::clicked, this, &PayerList::addPayer);
    connect(m_change, &QPushButton::clicked, this, &PayerList::changePayer);
    connect(m_remove, &QPushButton::clicked, this, &PayerList::removePayer);
    // Starts empty; currentChanged is still emitted so that listeners update.
    showPayers({}, 0);
}

void PayerList::reload()
{
    // The current payer is kept by id and its row by index. After reload the same payer is
    // selected again; if it is gone, the old row is clamped. For example, removing the last of 5
    // payers (row 4) leaves row 3 current.
    const std::optional<Payer> current = currentPayer();
    const int row = currentRow();
    tryCommand([&] {
        showPayers(Payers(m_database).all(), row);
        if (current)
            select(current->idplatnika);
    });
}

bool PayerList::select(int idplatnika)
{
    const int row = rowOf(idplatnika);
    if (row < 0)
        return false;
    selectRow(row);
    return true;
}

std::optional<Payer> PayerList::currentPayer() const
{
    const int row = currentRow();
    if (row < 0)
        return std::nullopt;
    return m_payers.at(row);
}

void PayerList::setChoosable(bool choosable)
{
    // m_caption stays null when the caption is empty. The command buttons are not part of this
    // list and keep their state.
    for (QWidget *part : std::initializer_list<QWidget *>{m_grid, m_caption, m_searchLabel, m_search}) {
        if (part)
            part->setEnabled(choosable);
    }
}

void PayerList::addPayer()
{
    const std::optional<Payer> payer = PayerDialog::ask(Payer{}, m_interaction, this);
    if (!payer)
        return;
    int added = 0;
    // add returns the new payer's id. When it fails, nothing is reloaded and no signal is emitted.
    if (!tryCommand([&] { added = Payers(m_database).add(*payer); }))
        return;
    // reload restores the previous current payer, so the new one has to be selected afterwards.
    reload();
    select(added);
    emit payersChanged();
}

void PayerList::changePayer()
{
    const std::optional<Payer> current = currentPayer();
    if (!current)
        return;
    const std::optional<Payer> payer = PayerDialog::ask(*current, m_interaction, this);
    // A cancelled dialog and a failed update both end the command without a reload.
    if (!payer || !tryCommand([&] { Payers(m_database).update(*payer); }))
        return;
    reload();
    emit payersChanged();
}

void PayerList::removePayer()
{
    const std::optional<Payer> current = currentPayer();
    if (!current || !tryCommand([&] { Payers(m_database).remove(current->idplatnika); }))
        return;
    reload();
    emit payersChanged();
}

void PayerList::search(const QString &text)
{
    for (qsizetype row = 0; row < m_payers.size(); ++row) {
        // Selects the first payer in loaded order whose name starts with the text, ignoring case.
        // Empty text matches the first row, and no match leaves the selection unchanged.
        if (m_payers.at(row).nazwa.startsWith(text, Qt::CaseInsensitive)) {
            selectRow(int(row));
            return;
        }
    }
}

void PayerList::showPayers(QList<Payer> payers, int currentRow)
{
    m_payers = std::move(payers);
    QList<TextTableModel::Row> rows;
    rows.reserve(m_payers.size());
    for (const Payer &payer : std::as_const(m_payers))
        rows.append({payer.idplatnika, {payer.nazwa, payer.adres, payer.kod, payer.miasto, payer.nip}});
    m_rows->setRows(std::move(rows));
    // The requested row is clamped into range; an empty list selects nothing.
    if (!m_payers.isEmpty())
        selectRow(qBound(0, currentRow, int(m_payers.size()) - 1));
    // Change and remove are enabled only while at least one payer is loaded.
    m_change->setEnabled(!m_payers.isEmpty());
    m_remove->setEnabled(!m_payers.isEmpty());
    // Emitted even when the row has not moved, so listeners such as
    // DocumentPartiesDialog::updateState see the new data.
    emit currentChanged();
}

void PayerList::selectRow(int row)
{
    m_grid->selectRow(row);
    m_grid->scrollTo(m_rows->index(row, 0));
}

int PayerList::currentRow() const
{
    const QModelIndex current = m_grid->selectionModel()->currentIndex();
    // Gives -1 for no current index, and also for an index past m_payers, so at() in currentPayer
    // stays within range.
    return current.isValid() && current.row() < m_payers.size() ? current.row() : -1;
}

int PayerList::rowOf(int idplatnika) const
{
    for (qsizetype row = 0; row < m_payers.size(); ++row) {
        if (m_payers.at(row).idplatnika == idplatnika)
            return int(row);
    }
    return -1;
}

// Returns true when the command completes, and false after showing its exception as a warning.
bool PayerList::tryCommand(const std::function<void()> &command)
{
    try {
        command();
        return true;
    } catch (const std::exception &error) {
        m_interaction.warn(this, CommandErrors::caption, CommandErrors::textOf(error));
        return false;
    }
}
