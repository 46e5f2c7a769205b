/*
 * Binds a pro-forma to an existing invoice. The dialog keeps the chosen invoice's payment id, its
 * charge rows and m_byCharge, a parallel list holding one description per charge. The charge grid,
 * binding label, description combo and buttons are redrawn from these fields. load must run before
 * the dialog is shown, which bind does. Choosing an invoice rebuilds the charge state, selecting a
 * charge syncs the label and combo, "Przypisz" overwrites one description, and accept writes the
 * whole mapping through ProFormaInvoices::bind.
 */
#include "invoicing/ui/ProFormaBindingDialog.h"

#include "accounts/ui/AccountGrid.h"
#include "accounts/ui/CommandErrors.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

ProFormaBindingDialog::ProFormaBindingDialog(Context context, int proFormaId, QWidget *parent)
    : QDialog(parent)
    , m_context(std::move(context))
    , m_proFormaId(proFormaId)
    , m_invoices(new QListWidget(this))
    , m_charges(AccountGrid::create({QStringLiteral("Obciążenie"), QStringLiteral("Na fakturze")}, this))
    , m_lines(new QListWidget(this))
    , m_choice(new QComboBox(this))
    , m_binding(new QLabel(this))
    , m_problem(new QLabel(this))
    , m_assign(new QPushButton(QStringLiteral("Przypisz"), this))
{
    setWindowTitle(QStringLiteral("Przypisanie do istniejącej faktury"));
    resize(900, 420);

    m_invoices->setSelectionMode(QAbstractItemView::SingleSelection);
    m_invoices->setMinimumWidth(m_invoices->fontMetrics().averageCharWidth() * 34);
    m_lines->setSelectionMode(QAbstractItemView::NoSelection);
    m_lines->setFocusPolicy(Qt::NoFocus);
    m_choice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_choice->setMinimumContentsLength(24);
    m_binding->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_binding->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    m_problem->setWordWrap(true);
    // Hidden until showCharges finds problem text.
    m_problem->hide();

    auto *invoiceColumn = new QVBoxLayout;
    invoiceColumn->addWidget(new QLabel(QStringLiteral("Faktury:"), this));
    invoiceColumn->addWidget(m_invoices, 1);

    auto *binding = new QHBoxLayout;
    binding->addWidget(new QLabel(QStringLiteral("Wiązanie:"), this));
    binding->addWidget(m_binding, 1);
    auto *chargeColumn = new QVBoxLayout;
    chargeColumn->addWidget(new QLabel(QStringLiteral("Pozycje faktury:"), this));
    chargeColumn->addWidget(m_charges, 1);
    chargeColumn->addLayout(binding);

    auto *lineColumn = new QVBoxLayout;
    lineColumn->addWidget(new QLabel(QStringLiteral("Na pro-formie:"), this));
    lineColumn->addWidget(m_lines, 1);
    lineColumn->addWidget(m_choice);
    lineColumn->addWidget(m_assign);

    auto *columns = new QHBoxLayout;
    columns->addLayout(invoiceColumn, 2);
    columns->addLayout(chargeColumn, 5);
    columns->addLayout(lineColumn, 3);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_cancel = buttons->button(QDialogButtonBox::Cancel);
    m_cancel->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ProFormaBindingDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ProFormaBindingDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(m_problem);
    layout->addWidget(buttons);

    connect(m_invoices, &QListWidget::itemSelectionChanged, this, &ProFormaBindingDialog::chooseInvoice);
    connect(m_charges, &QTableWidget::itemSelectionChanged, this, &ProFormaBindingDialog::showBinding);
    connect(m_assign, &QPushButton::clicked, this, &ProFormaBindingDialog::assign);
    // Changing the combo only updates the buttons; the mapping changes only on "Przypisz".
    connect(m_choice, &QComboBox::currentIndexChanged, this, &ProFormaBindingDialog::updateButtons);
    // No charge or payment is chosen yet, so both "Przypisz" and OK start disabled.
    updateButtons();
}

// interaction is copied before context is moved into the dialog. A load failure is shown and
// returns 0 without opening the dialog, and a cancel also returns 0.
int ProFormaBindingDialog::bind(Context context, int studentId, int proFormaId, QWidget *parent)
{
    const UserInteraction interaction = context.interaction;
    ProFormaBindingDialog dialog(std::move(context), proFormaId, parent);
    if (!CommandErrors::run(parent, interaction, [&] { dialog.load(studentId); }))
        return 0;
    if (interaction.run(dialog) != QDialog::Accepted)
        return 0;
    return dialog.chosenPayment();
}

// Both reads finish before any member or widget changes, so a throw leaves the dialog as it was.
void ProFormaBindingDialog::load(int studentId)
{
    QStringList descriptions;
    for (const ProFormaLine &line : m_context.invoices.lines(m_proFormaId))
        descriptions.append(line.description);
    m_invoiceChoices = m_context.invoices.invoicesOf(studentId);
    m_lineDescriptions = descriptions;

    m_lines->clear();
    m_lines->addItems(m_lineDescriptions);
    m_choice->clear();
    m_choice->addItems(m_lineDescriptions);
    // Blocked so that refilling the list does not run chooseInvoice; the charge state is reset
    // explicitly below.
    const QSignalBlocker quiet(m_invoices);
    m_invoices->clear();
    for (const ProFormaInvoices::InvoiceChoice &invoice : std::as_const(m_invoiceChoices))
        m_invoices->addItem(invoice.text);
    m_paymentId = 0;
    m_chargeRows.clear();
    m_byCharge.clear();
    m_problemText.clear();
    // With no charges, the grid is emptied, the problem label hidden and OK disabled.
    showCharges(-1);
}

int ProFormaBindingDialog::chosenPayment() const
{
    return m_paymentId;
}

void ProFormaBindingDialog::chooseInvoice()
{
    const int row = m_invoices->currentRow();
    const QList<QListWidgetItem *> selected = m_invoices->selectedItems();
    m_paymentId = 0;
    m_chargeRows.clear();
    m_byCharge.clear();
    m_problemText.clear();
    // currentRow can survive a cleared selection, so both are checked. Without a selection the
    // dialog returns to the no-invoice state.
    if (!selected.isEmpty() && row >= 0 && row < m_invoiceChoices.size()) {
        const int paymentId = m_invoiceChoices.at(row).paymentId;
        // The fields are assigned only after both reads succeed. On a failure the error is shown
        // and they stay cleared, so the grid empties and OK stays disabled.
        CommandErrors::run(this, m_context.interaction, [&] {
            QList<std::pair<int, QString>> charges = m_context.invoices.chargesOf(paymentId);
            m_problemText = m_context.invoices.bindingProblem(m_proFormaId, paymentId);
            m_chargeRows = std::move(charges);
            m_paymentId = paymentId;
        });
        for (qsizetype position = 0; position < m_chargeRows.size(); ++position)
            m_byCharge.append(m_lineDescriptions.value(position));
    }
    // The first charge is selected when there is one.
    showCharges(m_chargeRows.isEmpty() ? -1 : 0);
}

void ProFormaBindingDialog::showCharges(int currentRow)
{
    {
        // Blocked so that rebuilding rows does not call showBinding for each row; it runs once at
        // the end.
        const QSignalBlocker quiet(m_charges);
        m_charges->clearSelection();
        m_charges->setRowCount(int(m_chargeRows.size()));
        for (int row = 0; row < m_chargeRows.size(); ++row) {
            m_charges->setItem(row, 0, AccountGrid::cell(m_chargeRows.at(row).second));
            m_charges->setItem(row, 1, AccountGrid::cell(m_byCharge.value(row)));
        }
        if (currentRow >= 0 && currentRow < m_charges->rowCount())
            m_charges->selectRow(currentRow);
    }
    m_problem->setText(m_problemText);
    m_problem->setVisible(!m_problemText.isEmpty());
    showBinding();
}

int ProFormaBindingDialog::chosenCharge() const
{
    const int row = AccountGrid::selectedRow(*m_charges);
    // A selected row outside m_byCharge counts as no charge.
    return row >= 0 && row < m_byCharge.size() ? row : -1;
}

void ProFormaBindingDialog::showBinding()
{
    const int row = chosenCharge();
    m_binding->setText(row >= 0 ? m_byCharge.at(row) : QString());
    // The combo follows the selected charge's description. An empty or unmatched description
    // leaves the combo at its previous choice.
    const int choice = row >= 0 ? m_choice->findText(m_byCharge.at(row)) : -1;
    if (choice >= 0)
        m_choice->setCurrentIndex(choice);
    updateButtons();
}

void ProFormaBindingDialog::assign()
{
    const int row = chosenCharge();
    // Does nothing unless both a charge and a description are chosen, the same condition that
    // enables the button.
    if (row < 0 || m_choice->currentIndex() < 0)
        return;
    // Only the selected charge changes. Its cell in the second column is updated in place, and
    // showBinding refreshes the label.
    m_byCharge[row] = m_choice->currentText();
    if (QTableWidgetItem *item = m_charges->item(row, 1))
        item->setText(m_byCharge.at(row));
    showBinding();
}

void ProFormaBindingDialog::updateButtons()
{
    m_assign->setEnabled(chosenCharge() >= 0 && m_choice->currentIndex() >= 0);
    // OK needs a chosen invoice and an empty binding problem.
    m_ok->setEnabled(m_paymentId != 0 && m_problemText.isEmpty());
}

void ProFormaBindingDialog::accept()
{
    // Repeats the OK condition, so a call that does not come from the button cannot bind either.
    if (m_paymentId == 0 || !m_problemText.isEmpty())
        return;
    // Uses the context's clock when one is set, otherwise the current time.
    const QDateTime now = m_context.now ? m_context.now() : QDateTime::currentDateTime();
    // The dialog closes only when bind does not throw. Otherwise the error is shown and the dialog
    // stays open.
    if (CommandErrors::run(this, m_context.interaction,
                           [&] { m_context.invoices.bind(m_proFormaId, m_paymentId, m_byCharge, now); }))
        QDialog::accept();
}
