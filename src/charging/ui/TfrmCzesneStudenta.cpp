#include "charging/ui/TfrmCzesneStudenta.h"

#include "charging/ui/TfrmCzesneSemestr.h"
#include "core/DatabaseError.h"
#include "ui/ReadOnlyGrid.h"
#include "ui/TextTableModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TfrmCzesneStudenta::TfrmCzesneStudenta(Database &database, int studentId, const UserInteraction &interaction,
                                       QWidget *parent)
    : QDialog(parent)
    , m_database(database)
    , m_studentId(studentId)
    , m_interaction(interaction)
    , m_model(new TextTableModel({QStringLiteral("Semestr"), QStringLiteral("Miesięczne"),
                                  QStringLiteral("Semestralne"), QStringLiteral("Roczne")},
                                 {1, 2, 3}, this))
    , m_view(ReadOnlyGrid::create(m_model, this))
    , m_add(new QPushButton(QStringLiteral("Dodaj"), this))
    , m_change(new QPushButton(QStringLiteral("Zmień"), this))
    , m_remove(new QPushButton(QStringLiteral("Usuń"), this))
    , m_ok(new QPushButton(QStringLiteral("OK"), this))
{
    setWindowTitle(QStringLiteral("Czesne"));
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_view->setMinimumWidth(420);

    auto *commands = new QHBoxLayout;
    for (QPushButton *button : {m_add, m_change, m_remove})
        commands->addWidget(button);
    commands->addStretch(1);
    commands->addWidget(m_ok);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addLayout(commands);

    connect(m_add, &QPushButton::clicked, this, &TfrmCzesneStudenta::add);
    connect(m_change, &QPushButton::clicked, this, &TfrmCzesneStudenta::change);
    connect(m_remove, &QPushButton::clicked, this, &TfrmCzesneStudenta::remove);
    connect(m_ok, &QPushButton::clicked, this, &TfrmCzesneStudenta::accept);
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TfrmCzesneStudenta::updateButtons);
    reload(0);
}

void TfrmCzesneStudenta::run(Database &database, int studentId, const UserInteraction &interaction, QWidget *parent)
{
    TfrmCzesneStudenta dialog(database, studentId, interaction, parent);
    interaction.run(dialog);
}

void TfrmCzesneStudenta::reload(int idstc)
{
    m_rows.clear();
    write([this] { m_rows = StudentTuition(m_database).rows(m_studentId); });
    QList<TextTableModel::Row> lines;
    lines.reserve(m_rows.size());
    for (const StudentTuition::Row &row : std::as_const(m_rows))
        lines.append({row.idsc,
                      {row.semestr, row.czesneM.toPolishString(), row.czesneS.toPolishString(),
                       row.czesneR.toPolishString()}});
    m_model->setRows(std::move(lines));
    int currentLine = 0;
    for (int line = 0; line < m_model->rowCount(); ++line) {
        if (m_model->idAt(line) == idstc)
            currentLine = line;
    }
    if (m_model->rowCount() > 0)
        m_view->selectRow(currentLine);
    updateButtons();
}

std::optional<StudentTuition::Row> TfrmCzesneStudenta::edit(const StudentTuition::Row &row)
{
    TfrmCzesneSemestr dialog(row, this);
    dialog.setInteraction(m_interaction);
    if (m_interaction.run(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.row();
}

void TfrmCzesneStudenta::add()
{
    StudentTuition::Row row;
    row.idspec = m_studentId;
    const std::optional<StudentTuition::Row> confirmed = edit(row);
    if (!confirmed)
        return;
    int added = 0;
    write([&] { added = StudentTuition(m_database).add(*confirmed); });
    reload(added);
}

void TfrmCzesneStudenta::change()
{
    const StudentTuition::Row *row = current();
    if (!row)
        return;
    const std::optional<StudentTuition::Row> confirmed = edit(*row);
    if (!confirmed)
        return;
    write([&] { StudentTuition(m_database).change(*confirmed); });
    reload(confirmed->idsc);
}

void TfrmCzesneStudenta::remove()
{
    const StudentTuition::Row *row = current();
    if (!row)
        return;
    const int idstc = row->idsc;
    write([&] { StudentTuition(m_database).remove(idstc); });
    reload(0);
}

const StudentTuition::Row *TfrmCzesneStudenta::current() const
{
    const QModelIndexList selected = m_view->selectionModel()->selectedRows();
    const int idstc = selected.isEmpty() ? 0 : m_model->idAt(selected.first().row());
    for (const StudentTuition::Row &row : m_rows) {
        if (idstc != 0 && row.idsc == idstc)
            return &row;
    }
    return nullptr;
}

void TfrmCzesneStudenta::updateButtons()
{
    const bool rowChosen = current() != nullptr;
    m_change->setEnabled(rowChosen);
    m_remove->setEnabled(rowChosen);
}

void TfrmCzesneStudenta::write(const std::function<void()> &operation)
{
    try {
        operation();
    } catch (const DatabaseError &error) {
        m_interaction.warn(this, windowTitle(), error.serverText());
    }
}
