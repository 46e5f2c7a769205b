#include "charging/ui/TuitionSemesterTab.h"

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

TuitionSemesterTab::TuitionSemesterTab(Database &database, QWidget *parent)
    : QWidget(parent)
    , m_database(database)
    , m_model(new TextTableModel({QStringLiteral("Semestr"), QStringLiteral("Cz. miesięczne"),
                                  QStringLiteral("Cz. semestralne"), QStringLiteral("Cz. roczne")},
                                 {1, 2, 3}, this))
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

    connect(m_add, &QPushButton::clicked, this, &TuitionSemesterTab::add);
    connect(m_change, &QPushButton::clicked, this, &TuitionSemesterTab::change);
    connect(m_remove, &QPushButton::clicked, this, &TuitionSemesterTab::remove);
    connect(m_view, &QTableView::doubleClicked, this, &TuitionSemesterTab::change);
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TuitionSemesterTab::updateButtons);
    updateButtons();
}

void TuitionSemesterTab::showSpecialisation(int idspec)
{
    m_idspec = idspec > 0 ? idspec : -1;
    reload(0);
}

void TuitionSemesterTab::reload(int idsc)
{
    m_rows.clear();
    if (m_idspec > 0)
        write([this] { m_rows = SemesterTuition(m_database).rows(m_idspec); });
    QList<TextTableModel::Row> lines;
    lines.reserve(m_rows.size());
    for (const SemesterTuition::Row &row : std::as_const(m_rows))
        lines.append({row.idsc,
                      {row.semestr, row.czesneM.toPolishString(), row.czesneS.toPolishString(),
                       row.czesneR.toPolishString()}});
    m_model->setRows(std::move(lines));
    for (int line = 0; line < m_model->rowCount(); ++line) {
        if (idsc != 0 && m_model->idAt(line) == idsc)
            m_view->selectRow(line);
    }
    updateButtons();
}

void TuitionSemesterTab::add()
{
    if (m_idspec <= 0)
        return;
    SemesterTuition::Row row;
    row.idspec = m_idspec;
    TfrmCzesneSemestr dialog(row, this);
    dialog.setInteraction(m_interaction);
    if (m_interaction.run(dialog) != QDialog::Accepted)
        return;
    int added = 0;
    write([&] { added = SemesterTuition(m_database).add(dialog.row()); });
    reload(added);
}

void TuitionSemesterTab::change()
{
    const SemesterTuition::Row *row = current();
    if (m_idspec <= 0 || !row)
        return;
    TfrmCzesneSemestr dialog(*row, this);
    dialog.setInteraction(m_interaction);
    if (m_interaction.run(dialog) != QDialog::Accepted)
        return;
    write([&] { SemesterTuition(m_database).change(dialog.row()); });
    reload(dialog.row().idsc);
}

void TuitionSemesterTab::remove()
{
    const SemesterTuition::Row *row = current();
    if (m_idspec <= 0 || !row)
        return;
    const int idsc = row->idsc;
    write([&] { SemesterTuition(m_database).remove(idsc); });
    reload(0);
}

const SemesterTuition::Row *TuitionSemesterTab::current() const
{
    const QModelIndexList selected = m_view->selectionModel()->selectedRows();
    const int idsc = selected.isEmpty() ? 0 : m_model->idAt(selected.first().row());
    for (const SemesterTuition::Row &row : m_rows) {
        if (idsc != 0 && row.idsc == idsc)
            return &row;
    }
    return nullptr;
}

void TuitionSemesterTab::updateButtons()
{
    const bool chosen = m_idspec > 0;
    const bool rowChosen = chosen && current();
    m_add->setEnabled(chosen);
    m_change->setEnabled(rowChosen);
    m_remove->setEnabled(rowChosen);
}

void TuitionSemesterTab::write(const std::function<void()> &operation)
{
    try {
        operation();
    } catch (const DatabaseError &error) {
        m_interaction.warn(this, caption, error.serverText());
    }
}
