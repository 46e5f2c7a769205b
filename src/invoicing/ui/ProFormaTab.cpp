/*
 * Lists the pro-forma invoices of the current student in a grid and runs commands on the selected
 * one. Add and change open ProFormaDialog, remove asks first, print prepares and prints a layout,
 * and the invoice menu either issues an invoice from an unpaid pro-forma or binds it to an
 * existing one. m_rows holds the rows in grid order, and chosen() maps the selection back to them.
 * The commands refresh the list through reload(), which rereads it and reselects the pro-forma
 * that was chosen. Effects on the student's account are reported through accountChanged and
 * paymentDialogRequested.
 */
#include "invoicing/ui/ProFormaTab.h"

#include "accounts/ui/AccountGrid.h"
#include "accounts/ui/CommandErrors.h"
#include "core/CurrencyFormat.h"
#include "invoicing/DocumentNumberTaken.h"
#include "invoicing/ProFormaPrinting.h"
#include "invoicing/SellerSettings.h"
#include "invoicing/ui/ProFormaBindingDialog.h"
#include "invoicing/ui/ProFormaDialog.h"
#include "ui/ReportPrinting.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Shared by the invoice button and the messages about issuing.
const QString invoiceCaption = QStringLiteral("Wystaw fakturę");

} // namespace

// The menu is parented to the invoice button, and its two actions belong to the menu.
ProFormaTab::ProFormaTab(Context context, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_invoices(m_context.database, m_context.userName)
    , m_grid(AccountGrid::create({QStringLiteral("Numer"), QStringLiteral("Data"), QStringLiteral("Wartość"),
                                  QStringLiteral("Zapłacona"), QStringLiteral("Nabywca")},
                                 this))
    , m_add(new QPushButton(QStringLiteral("Dodaj..."), this))
    , m_change(new QPushButton(QStringLiteral("Zmień..."), this))
    , m_remove(new QPushButton(QStringLiteral("Usuń"), this))
    , m_print(new QPushButton(QStringLiteral("Drukuj"), this))
    , m_invoice(new QPushButton(invoiceCaption, this))
    , m_invoiceMenu(new QMenu(m_invoice))
    , m_newInvoice(m_invoiceMenu->addAction(QStringLiteral("&Nową...")))
    , m_existingInvoice(m_invoiceMenu->addAction(QStringLiteral("&Do istniejącej...")))
{
    // With a menu set, pressing the button opens the menu; the actions do the work.
    m_invoice->setMenu(m_invoiceMenu);
    QHeaderView *header = m_grid->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The buyer column takes the remaining width.
    header->setSectionResizeMode(4, QHeaderView::Stretch);

    auto *commands = new QHBoxLayout;
    commands->addWidget(m_add);
    commands->addWidget(m_change);
    commands->addWidget(m_remove);
    commands->addWidget(m_print);
    commands->addWidget(m_invoice);
    commands->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(commands);

    connect(m_add, &QPushButton::clicked, this, &ProFormaTab::add);
    connect(m_change, &QPushButton::clicked, this, &ProFormaTab::change);
    connect(m_remove, &QPushButton::clicked, this, &ProFormaTab::remove);
    connect(m_print, &QPushButton::clicked, this, &ProFormaTab::print);
    connect(m_newInvoice, &QAction::triggered, this, &ProFormaTab::invoiceAsNew);
    connect(m_existingInvoice, &QAction::triggered, this, &ProFormaTab::bindToExisting);
    connect(m_grid, &QTableWidget::itemSelectionChanged, this, &ProFormaTab::updateButtons);
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, &ProFormaTab::change);
    updateButtons();
}

// For a different student, the old rows are dropped and the grid emptied first, so a failing
// reload cannot leave the previous student's list shown. The same student only rereads. reload()
// can throw to the caller.
void ProFormaTab::setStudent(int studentId)
{
    if (studentId != m_studentId) {
        m_studentId = studentId;
        m_rows.clear();
        showRows(0);
    }
    reload();
}

void ProFormaTab::reload()
{
    // The chosen id is taken before m_rows is replaced, so the same pro-forma is reselected
    // afterwards.
    const int current = currentProFormaId();
    try {
        // Student 0 means no student, which gives an empty list without reading the store.
        m_rows = m_studentId != 0 ? m_invoices.ofStudent(m_studentId) : QList<ProForma>{};
    } catch (...) {
        m_rows.clear(); // no pro-formas of another student stay on screen
        showRows(0);
        throw;
    }
    showRows(current);
}

void ProFormaTab::showRows(int currentId)
{
    // Signals are blocked while the rows are rebuilt; updateButtons() runs once at the end.
    const QSignalBlocker quiet(m_grid);
    m_grid->clearSelection();
    m_grid->setRowCount(int(m_rows.size()));
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    for (int row = 0; row < m_rows.size(); ++row) {
        const ProForma &proForma = m_rows.at(row);
        m_grid->setItem(row, 0, AccountGrid::cell(proForma.numberFull));
        m_grid->setItem(row, 1, AccountGrid::cell(proForma.date.toString(QStringLiteral("dd.MM.yyyy"))));
        m_grid->setItem(row, 2, AccountGrid::cell(CurrFormatFromLCID(proForma.lcid, proForma.value), right));
        m_grid->setItem(row, 3, AccountGrid::cell(proForma.paid ? QStringLiteral("Tak") : QStringLiteral("Nie")));
        m_grid->setItem(row, 4, AccountGrid::cell(proForma.first.name));
        if (proForma.id == currentId)
            m_grid->selectRow(row);
    }
    updateButtons();
}

int ProFormaTab::currentProFormaId() const
{
    const ProForma *proForma = chosen();
    return proForma ? proForma->id : 0;
}

// Selects and scrolls to the pro-forma and tells whether it is in the list.
bool ProFormaTab::select(int proFormaId)
{
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows.at(row).id == proFormaId) {
            m_grid->selectRow(row);
            m_grid->scrollToItem(m_grid->item(row, 0));
            return true;
        }
    }
    return false;
}

const ProForma *ProFormaTab::chosen() const
{
    const int row = AccountGrid::selectedRow(*m_grid);
    // The pointer points into m_rows and is valid only until the next reload replaces the list.
    return row >= 0 && row < m_rows.size() ? &m_rows.at(row) : nullptr;
}

void ProFormaTab::updateButtons()
{
    const ProForma *proForma = chosen();
    m_add->setEnabled(m_studentId != 0);
    m_change->setEnabled(proForma != nullptr);
    m_remove->setEnabled(proForma != nullptr);
    m_print->setEnabled(proForma != nullptr);
    // The invoice commands apply only to an unpaid pro-forma.
    const bool open = proForma != nullptr && !proForma->paid;
    m_invoice->setEnabled(open);
    m_newInvoice->setEnabled(open);
    m_existingInvoice->setEnabled(open);
}

QDateTime ProFormaTab::now() const
{
    // The date can come from context.today when it is set; the time of day is always the clock's.
    const QDate today = m_context.today ? m_context.today() : QDate::currentDate();
    return QDateTime(today, QTime::currentTime());
}

// Creates the pro-forma in the store first, so ProFormaDialog has an id for its lines. It is
// edited with isNew set, so cancelling removes it. The final reload shows either the saved values
// or the removal, and select() simply finds nothing in the second case.
void ProFormaTab::add()
{
    if (m_studentId == 0)
        return;
    int id = 0;
    if (!CommandErrors::run(this, m_context.interaction, [&] {
            id = m_invoices.create(m_studentId, now().date());
            reload();
            select(id);
        }))
        return;
    // The dialog's result is not needed, because the list is reread either way.
    ProFormaDialog::edit({m_invoices, m_context.database, m_context.interaction}, id, true, this);
    CommandErrors::run(this, m_context.interaction, [&] {
        reload();
        select(id);
    });
}

void ProFormaTab::change()
{
    const int id = currentProFormaId();
    if (id == 0)
        return;
    ProFormaDialog::edit({m_invoices, m_context.database, m_context.interaction}, id, false, this);
    CommandErrors::run(this, m_context.interaction, [&] { reload(); });
}

void ProFormaTab::remove()
{
    const int id = currentProFormaId();
    if (id == 0
        || !m_context.interaction.ask(this, QStringLiteral("Usunięcie pro-formy"),
                                      QStringLiteral("Czy na pewno chcesz usunąć zaznaczoną fakturę pro-forma?")))
        return;
    CommandErrors::run(this, m_context.interaction, [&] {
        m_invoices.remove(id);
        reload();
    });
}

void ProFormaTab::print()
{
    const int id = currentProFormaId();
    if (id == 0)
        return;
    CommandErrors::run(this, m_context.interaction, [&] {
        // Seller settings are read again on each print.
        ProFormaPrinting printing(m_context.database, SellerSettings::read(), m_context.userName);
        const ProFormaPrinting::Prepared prepared = printing.prepare(id);
        ReportPrinting::print(prepared.layout, this, m_context.interaction);
    });
}

void ProFormaTab::invoiceAsNew()
{
    const ProForma *proForma = chosen();
    if (proForma == nullptr || proForma->paid)
        return;
    const int id = proForma->id;
    ProFormaInvoices::Issue made;
    // DocumentNumberTaken is rethrown as ProFormaRefused carrying that exception's text, so
    // CommandErrors shows that message.
    if (!CommandErrors::run(this, m_context.interaction, [&] {
            try {
                made = m_invoices.issueInvoice(id, now());
            } catch (const DocumentNumberTaken &) {
                throw ProFormaRefused(DocumentNumberTaken::text());
            }
        }))
        return;
    switch (made.outcome) {
    case ProFormaInvoices::Issue::Outcome::Issued:
        // A failed reload is shown, but the account change is still signalled and the success
        // message still appears.
        CommandErrors::run(this, m_context.interaction, [this] { reload(); });
        emit accountChanged(made.paymentId);
        m_context.interaction.inform(this, invoiceCaption, QStringLiteral("Faktura utworzona"));
        break;
    case ProFormaInvoices::Issue::Outcome::NeedsPaymentDialog:
        // Hands the pro-forma id and the charge ids to the receiver of the signal; this branch
        // neither reloads nor shows a message.
        emit paymentDialogRequested(id, made.chargeIds);
        break;
    case ProFormaInvoices::Issue::Outcome::NotIssued:
        m_context.interaction.inform(this, invoiceCaption, QStringLiteral("Faktura NIE utworzona"));
        break;
    }
}

void ProFormaTab::bindToExisting()
{
    const ProForma *proForma = chosen();
    if (proForma == nullptr || proForma->paid)
        return;
    // A payment id of 0 means nothing was bound, and the list is left as it is.
    const int paymentId = ProFormaBindingDialog::bind({m_invoices, [this] { return now(); }, m_context.interaction},
                                                      m_studentId, proForma->id, this);
    if (paymentId == 0)
        return;
    CommandErrors::run(this, m_context.interaction, [this] { reload(); });
    emit accountChanged(paymentId);
}
