/*
 * Shows one student's per-semester tuition in a SemesterAmountsGrid wired to StudentTuition
 * through four callbacks: rows, add, change and remove. Each callback builds a fresh
 * StudentTuition on the shared database, so the grid's edits reach the database through them, and
 * OK does no saving of its own.
 */
#include "charging/ui/TfrmCzesneStudenta.h"

#include "charging/StudentTuition.h"
#include "charging/ui/SemesterAmountsGrid.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

TfrmCzesneStudenta::TfrmCzesneStudenta(Database &database, int studentId, const UserInteraction &interaction,
                                       QWidget *parent)
    : QDialog(parent)
    , m_table(new SemesterAmountsGrid(
          {QStringLiteral("Semestr"), QStringLiteral("Miesięczne"), QStringLiteral("Semestralne"),
           QStringLiteral("Roczne")},
          {[&database](int student) { return StudentTuition(database).rows(student); },
           [&database](const StudentTuition::Row &row) { return StudentTuition(database).add(row); },
           [&database](const StudentTuition::Row &row) { StudentTuition(database).change(row); },
           [&database](int idstc) { StudentTuition(database).remove(idstc); }},
          this))
    , m_ok(new QPushButton(QStringLiteral("OK"), this))
{
    setWindowTitle(QStringLiteral("Czesne"));
    m_table->setMinimumWidth(440);
    m_table->setInteraction(interaction);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(m_ok, QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addWidget(buttons);
    m_table->showOwner(studentId);
}

void TfrmCzesneStudenta::run(Database &database, int studentId, const UserInteraction &interaction, QWidget *parent)
{
    TfrmCzesneStudenta dialog(database, studentId, interaction, parent);
    // The dialog lives on the stack, so it and its grid are destroyed when interaction.run
    // returns; there is no result to read.
    interaction.run(dialog);
}
