/*
 * Lists a student's charges for multiple selection and edits them in place. Each row carries its
 * charge id in Qt::UserRole. Callers read the selection through chargeIds and chosenChanged, while
 * the row tools act on the current row only when it is also selected. Every edit goes through
 * edit, which runs the change, warns about any exception through the interaction and always calls
 * reload. reload rebuilds the rows from AccountLists, restores the previous selection by id and
 * repaints the taken charges red, because rebuilt rows lose their colour.
 */
#include "accounts/ui/ChargeChooser.h"

#include "accounts/AccountLists.h"
#include "accounts/ChargeEdits.h"
#include "accounts/ui/CommandErrors.h"
#include "accounts/ui/SplitChargeDialog.h"
#include "catalogue/TObciazenia.h"
#include "charging/ui/ManualChargeCommand.h"
#include "ui/MarkupListWidget.h"
#include "ui/TypedAmount.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Caption of the confirmation asked before removeCharge deletes a charge.
const QString removalCaption = QStringLiteral("Usunięcie obciążenia");

} // namespace

ChargeChooser::ChargeChooser(Context context, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_charges(new MarkupListWidget(this))
    , m_split(new QPushButton(QStringLiteral("Rozbij"), this))
    , m_changeAmount(new QPushButton(QStringLiteral("Kwota"), this))
    , m_remove(new QPushButton(QStringLiteral("Usuń"), this))
    , m_add(new QPushButton(QStringLiteral("Dodaj"), this))
    , m_tools(new QVBoxLayout)
{
    m_charges->setSelectionMode(QAbstractItemView::MultiSelection);
    m_charges->setMinimumSize(420, 220);
    for (QPushButton *tool : {m_split, m_changeAmount, m_remove, m_add})
        m_tools->addWidget(tool);
    auto *column = new QVBoxLayout;
    column->addLayout(m_tools);
    column->addStretch(1);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_charges, 1);
    layout->addLayout(column);

    connect(m_charges, &QListWidget::itemSelectionChanged, this, [this] {
        updateTools();
        emit chosenChanged();
    });
    // The row commands act on the current row, which moves without changing the selection too.
    connect(m_charges, &QListWidget::currentRowChanged, this, &ChargeChooser::updateTools);
    connect(m_split, &QPushButton::clicked, this, &ChargeChooser::split);
    connect(m_changeAmount, &QPushButton::clicked, this, &ChargeChooser::changeAmount);
    connect(m_remove, &QPushButton::clicked, this, &ChargeChooser::removeCharge);
    // Dodaj needs a student, and the list is read again only when the manual-charge command
    // reports that it wrote something.
    connect(m_add, &QPushButton::clicked, this, [this] {
        if (m_studentId != 0
            && ManualChargeCommand::run(m_context.database, m_studentId, m_context.userName, m_context.today(),
                                        m_context.interaction, this))
            reload();
    });
    // Runs once so the tools start disabled: there is no student and no current row yet.
    updateTools();
}

void ChargeChooser::setStudent(int studentId)
{
    m_studentId = studentId;
    // Clearing the selection before reload empties the ids that reload would keep, so a new
    // student starts with nothing chosen.
    m_charges->clearSelection();
    reload();
}

void ChargeChooser::reload()
{
    // The ids are taken before setRows replaces the items. The blocker stops the rebuild and the
    // reselection from emitting a selection signal per row, and chosenChanged is emitted once at
    // the end instead. A failed read is only warned about, and reselection and repainting still
    // run over whatever rows the list holds.
    const QList<int> chosen = chargeIds();
    {
        const QSignalBlocker quiet(m_charges);
        try {
            m_charges->setRows(m_studentId != 0 ? AccountLists(m_context.database).charges(m_studentId)
                                                : QList<MarkupRow>());
        } catch (const std::exception &error) {
            m_context.interaction.warn(this, CommandErrors::caption, CommandErrors::textOf(error));
        }
        for (int row = 0; row < m_charges->count(); ++row) {
            if (chosen.contains(m_charges->item(row)->data(Qt::UserRole).toInt()))
                m_charges->item(row)->setSelected(true);
        }
    }
    paintTaken();
    updateTools();
    emit chosenChanged();
}

QList<int> ChargeChooser::chargeIds() const
{
    return m_charges->selectedIds();
}

// Ids that are not in the list are ignored, and every other row is unselected. The blocked signals
// are replaced by a single chosenChanged.
void ChargeChooser::choose(const QList<int> &chargeIds)
{
    {
        const QSignalBlocker quiet(m_charges);
        for (int row = 0; row < m_charges->count(); ++row)
            m_charges->item(row)->setSelected(chargeIds.contains(m_charges->item(row)->data(Qt::UserRole).toInt()));
    }
    updateTools();
    emit chosenChanged();
}

void ChargeChooser::markTaken(const QSet<int> &chargeIds)
{
    m_taken = chargeIds;
    paintTaken();
}

void ChargeChooser::paintTaken()
{
    for (int row = 0; row < m_charges->count(); ++row) {
        QListWidgetItem *item = m_charges->item(row);
        if (m_taken.contains(item->data(Qt::UserRole).toInt()))
            item->setForeground(QColor(0xCF, 0, 0));
    }
}

void ChargeChooser::setToolsVisible(bool visible)
{
    for (QPushButton *tool : {m_split, m_changeAmount, m_remove, m_add})
        tool->setVisible(visible);
    // Extra tools are only shown and hidden here; updateTools never enables or disables them.
    for (QPushButton *tool : std::as_const(m_extraTools))
        tool->setVisible(visible);
}

void ChargeChooser::addTool(QPushButton *tool)
{
    tool->setParent(this);
    m_tools->addWidget(tool);
    m_extraTools.append(tool);
}

void ChargeChooser::updateTools()
{
    const bool onChosen = currentChargeId() != 0;
    for (QPushButton *tool : {m_split, m_changeAmount, m_remove})
        tool->setEnabled(onChosen);
    m_add->setEnabled(m_studentId != 0);
}

// Gives 0, which disables the row tools, when there is no current row or the current row is not
// selected, for instance after the user deselects it.
int ChargeChooser::currentChargeId() const
{
    const QListWidgetItem *current = m_charges->currentItem();
    return current && current->isSelected() ? current->data(Qt::UserRole).toInt() : 0;
}

void ChargeChooser::edit(const std::function<void()> &change)
{
    try {
        change();
    } catch (const std::exception &error) {
        m_context.interaction.warn(this, CommandErrors::caption, CommandErrors::textOf(error));
    }
    // The list is read again even after a failure, so it shows whatever the database holds.
    reload();
}

void ChargeChooser::split()
{
    const int chargeId = currentChargeId();
    if (chargeId == 0)
        return;
    // The dialog is given the charge's stored amount; an empty answer means it was cancelled and
    // nothing is written.
    const std::optional<Money> first =
        SplitChargeDialog::ask(TObciazenia(m_context.database).GetKwota(chargeId), m_context.interaction, this);
    if (!first)
        return;
    edit([this, chargeId, first] {
        ChargeEdits(m_context.database, m_context.userName).split(chargeId, m_studentId, *first, m_context.today());
    });
}

void ChargeChooser::changeAmount()
{
    const int chargeId = currentChargeId();
    if (chargeId == 0)
        return;
    QInputDialog prompt(this);
    prompt.setWindowTitle(QStringLiteral("Kwota"));
    prompt.setLabelText(QStringLiteral("Nowa kwota"));
    prompt.setInputMode(QInputDialog::TextInput);
    if (m_context.interaction.run(prompt) != QDialog::Accepted)
        return;
    const std::optional<Money> amount = typedAmount(prompt.textValue());
    // Text that does not parse, zero and negative amounts are refused before anything is written.
    if (!amount || *amount <= Money()) {
        m_context.interaction.warn(this, window()->windowTitle(), QStringLiteral("Niepoprawna kwota."));
        return;
    }
    edit([this, chargeId, amount] {
        ChargeEdits(m_context.database, m_context.userName).setAmount(chargeId, m_studentId, *amount, m_context.today());
    });
}

void ChargeChooser::removeCharge()
{
    const int chargeId = currentChargeId();
    if (chargeId == 0
        || !m_context.interaction.ask(this, removalCaption,
                                      QStringLiteral("Czy na pewno chcesz usunąć to obciążenie z konta?")))
        return;
    edit([this, chargeId] { ChargeEdits(m_context.database, m_context.userName).remove(chargeId, m_studentId); });
}
