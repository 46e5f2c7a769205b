/*
 * Edits one owner's per-semester tuition rows through the Store callbacks given at construction.
 * Add and change run the edit dialog first, then write through the store, then reload reads every
 * row again and reselects one. Remove writes and reloads without a dialog. m_rows holds what was
 * last read, and current() maps the selected line back to it by idsc. write shows any
 * DatabaseError under the caption instead of letting it escape.
 */
#include "charging/ui/SemesterAmountsGrid.h"

#include "charging/ui/TfrmCzesneSemestr.h"
#include "core/DatabaseError.h"
#include "ui/FlowLayout.h"
#include "ui/ReadOnlyGrid.h"
#include "ui/TextTableModel.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
const QString caption = QStringLiteral("Wysokość czesnego");
}

SemesterAmountsGrid::SemesterAmountsGrid(const QStringList &headers, Store store, QWidget *parent)
    : QWidget(parent)
    , m_store(std::move(store))
    , m_model(new TextTableModel(headers, {1, 2, 3}, this))
    , m_view(ReadOnlyGrid::create(m_model, this))
    , m_add(new QPushButton(QStringLiteral("Dodaj"), this))
    , m_change(new QPushButton(QStringLiteral("Zmień"), this))
    , m_remove(new QPushButton(QStringLiteral("Usuń"), this))
{
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    auto *commands = new FlowLayout;
    for (QPushButton *button : {m_add, m_change, m_remove})
        commands->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_view, 1);
    layout->addLayout(commands);

    connect(m_add, &QPushButton::clicked, this, &SemesterAmountsGrid::add);
    connect(m_change, &QPushButton::clicked, this, &SemesterAmountsGrid::change);
    connect(m_remove, &QPushButton::clicked, this, &SemesterAmountsGrid::remove);
    connect(m_view, &QTableView::doubleClicked, this, &SemesterAmountsGrid::change);
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &SemesterAmountsGrid::updateButtons);
    updateButtons();
}

void SemesterAmountsGrid::showOwner(int owner)
{
    // Any owner of 0 or below becomes -1, so one value means "no owner".
    m_owner = owner > 0 ? owner : -1;
    reload(0);
}

void SemesterAmountsGrid::reload(int id)
{
    // m_rows is cleared first, so a failed or skipped read leaves an empty grid.
    m_rows.clear();
    if (m_owner > 0)
        write([this] { m_rows = m_store.rows(m_owner); });
    QList<TextTableModel::Row> lines;
    lines.reserve(m_rows.size());
    for (const Row &row : std::as_const(m_rows))
        lines.append({row.idsc,
                      {row.semestr, row.czesneM.toPolishString(), row.czesneS.toPolishString(),
                       row.czesneR.toPolishString()}});
    m_model->setRows(std::move(lines));
    int chosen = 0;
    for (int line = 0; line < m_model->rowCount(); ++line) {
        if (id != 0 && m_model->idAt(line) == id)
            chosen = line;
    }
    // An empty grid selects nothing, and updateButtons then disables Zmień and Usuń.
    if (m_model->rowCount() > 0)
        m_view->selectRow(chosen);
    updateButtons();
}

std::optional<SemesterAmountsGrid::Row> SemesterAmountsGrid::edit(const Row &row)
{
    TfrmCzesneSemestr dialog(row, this);
    dialog.setInteraction(m_interaction);
    if (m_interaction.run(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.row();
}

void SemesterAmountsGrid::add()
{
    if (m_owner <= 0)
        return;
    Row row;
    // A new row belongs to the shown owner.
    row.idspec = m_owner;
    const std::optional<Row> confirmed = edit(row);
    if (!confirmed)
        return;
    int added = 0;
    // If add throws, added stays 0 and reload selects the first line.
    write([&] { added = m_store.add(*confirmed); });
    reload(added);
}

void SemesterAmountsGrid::change()
{
    const Row *row = current();
    if (!row)
        return;
    const std::optional<Row> confirmed = edit(*row);
    if (!confirmed)
        return;
    write([&] { m_store.change(*confirmed); });
    // The row is reselected by the confirmed row's idsc.
    reload(confirmed->idsc);
}

void SemesterAmountsGrid::remove()
{
    const Row *row = current();
    if (!row)
        return;
    // The id is copied because row points into m_rows, which reload clears.
    const int id = row->idsc;
    write([&] { m_store.remove(id); });
    reload(0);
}

const SemesterAmountsGrid::Row *SemesterAmountsGrid::current() const
{
    const QModelIndexList selected = m_view->selectionModel()->selectedRows();
    const int id = selected.isEmpty() ? 0 : m_model->idAt(selected.first().row());
    // An id of 0 never matches, so no selection gives null.
    for (const Row &row : m_rows) {
        if (id != 0 && row.idsc == id)
            return &row;
    }
    return nullptr;
}

void SemesterAmountsGrid::updateButtons()
{
    // Zmień and Usuń need both an owner and a selected row that is present in m_rows.
    const bool rowChosen = m_owner > 0 && current();
    m_add->setEnabled(m_owner > 0);
    m_change->setEnabled(rowChosen);
    m_remove->setEnabled(rowChosen);
}

void SemesterAmountsGrid::write(const std::function<void()> &operation)
{
    try {
        operation();
    } catch (const DatabaseError &error) {
        m_interaction.warn(this, caption, error.serverText());
    }
}
