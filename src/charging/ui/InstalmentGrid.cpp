/*
 * A read-only three-column grid of instalments, with buttons built from a bitmask of Command
 * flags. Every button only emits a signal, and the owner carries it out. Selection changes, new
 * rows and setAvailable all end in updateButtons. It enables buttons only while the grid is
 * available, and enables Zmień and Usuń only while a row is also selected. setRows selects the
 * previously selected instalment again, matched by id.
 */
#include "charging/ui/InstalmentGrid.h"

#include "core/AccountDisplay.h"
#include "ui/FlowLayout.h"
#include "ui/ReadOnlyGrid.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

InstalmentGrid::InstalmentGrid(int commands, QWidget *parent)
    : QWidget(parent)
    , m_model(new TextTableModel({QStringLiteral("Data"), QStringLiteral("Tytuł"), QStringLiteral("Czesne")}, {Czesne},
                                 this))
    , m_view(ReadOnlyGrid::create(m_model, this))
{
    QHeaderView *header = m_view->horizontalHeader();
    header->setSectionResizeMode(Data, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(Tytul, QHeaderView::Stretch);
    header->setSectionResizeMode(Czesne, QHeaderView::ResizeToContents);

    // Kopiuj, Wklej and Kopiuj do need no row and forward straight to a parameterless signal, so
    // one table covers them. Zmień and Usuń are wired by hand because they pass currentId().
    const struct
    {
        Command command;
        const char *caption;
        void (InstalmentGrid::*signal)();
    } offered[] = {
        {Kopiuj, "Kopiuj", &InstalmentGrid::copyRequested},
        {Wklej, "Wklej", &InstalmentGrid::pasteRequested},
        {KopiujDo, "Kopiuj do", &InstalmentGrid::copyToRequested},
    };
    auto *buttons = new FlowLayout;
    // Each button is recorded with its command so that button() and updateButtons can find it.
    // Call order fixes button order: commands = 13 (Dodaj|Usun|Kopiuj, 1|4|8) gives Dodaj, Usuń,
    // Kopiuj.
    const auto addButton = [&](Command command, const char *caption) {
        auto *button = new QPushButton(QString::fromUtf8(caption), this);
        buttons->addWidget(button);
        m_buttons.append({command, button});
        return button;
    };
    if (commands & Dodaj)
        connect(addButton(Dodaj, "Dodaj"), &QPushButton::clicked, this, &InstalmentGrid::addRequested);
    if (commands & Zmien)
        connect(addButton(Zmien, "Zmień"), &QPushButton::clicked, this, [this] { emit changeRequested(currentId()); });
    if (commands & Usun)
        connect(addButton(Usun, "Usuń"), &QPushButton::clicked, this, [this] { emit removeRequested(currentId()); });
    for (const auto &command : offered) {
        if (commands & command.command)
            connect(addButton(command.command, command.caption), &QPushButton::clicked, this, command.signal);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);

    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &InstalmentGrid::updateButtons);
    // A double click counts as Zmień only when that button exists and is enabled. A grid built
    // without Zmien, or not yet available, ignores it.
    connect(m_view, &QTableView::doubleClicked, this, [this] {
        if (QPushButton *change = button(Zmien); change && change->isEnabled())
            emit changeRequested(currentId());
    });
    // m_available starts false, so every button begins disabled until setAvailable(true).
    updateButtons();
}

TextTableModel::Row InstalmentGrid::row(int id, const QDate &data, const QString &tytul, Money czesne, int lcid)
{
    // The date is shown as dd.MM.yyyy; the amount is formatted in the row's own lcid.
    return {id, {data.toString(QStringLiteral("dd.MM.yyyy")), tytul, AccountDisplay::amount(czesne, lcid)}};
}

void InstalmentGrid::setRows(QList<TextTableModel::Row> rows)
{
    // The selected id is read before the rows are replaced, so the same instalment can be selected
    // again afterwards. If it is gone, nothing is selected.
    const int current = currentId();
    m_model->setRows(std::move(rows));
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->idAt(row) == current)
            m_view->selectRow(row);
    }
    updateButtons();
}

void InstalmentGrid::setAvailable(bool available)
{
    m_available = available;
    updateButtons();
}

int InstalmentGrid::currentId() const
{
    const QModelIndexList selected = m_view->selectionModel()->selectedRows();
    // Only the first selected row counts. 0 means no selection, so 0 cannot stand for a real
    // instalment.
    return selected.isEmpty() ? 0 : m_model->idAt(selected.first().row());
}

QPushButton *InstalmentGrid::button(Command command) const
{
    for (const auto &[offered, button] : m_buttons) {
        if (offered == command)
            return button;
    }
    return nullptr;
}

void InstalmentGrid::updateButtons()
{
    const bool chosen = currentId() != 0;
    for (const auto &[command, button] : m_buttons) {
        const bool needsRow = command == Zmien || command == Usun;
        // Example: unavailable turns off every button. Available with no row enables Dodaj,
        // Kopiuj, Wklej and Kopiuj do but not Zmień or Usuń.
        button->setEnabled(m_available && (!needsRow || chosen));
    }
}
