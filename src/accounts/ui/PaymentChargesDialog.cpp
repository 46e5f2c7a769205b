/*
 * Shows the charges a payment settles in a read-only grid, with a red note when their total
 * differs from the payment's amount. unlink and replace change the links through PaymentEntry, set
 * m_changed only on success and call reload whether or not they succeeded, which rereads both the
 * charges and the payment. replace lets the user pick new charges in a NewPaymentDialog built from
 * the same context with none preselected. Failures are shown as warnings through the context's
 * interaction.
 */
#include "accounts/ui/PaymentChargesDialog.h"

#include "accounts/ui/CommandErrors.h"
#include "core/CurrencyFormat.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

PaymentChargesDialog::PaymentChargesDialog(NewPaymentDialog::Context context, int paymentId, QWidget *parent)
    : QDialog(parent)
    , m_context(std::move(context))
    , m_paymentId(paymentId)
    , m_grid(new QTableWidget(0, 3, this))
    , m_mismatch(new QLabel(this))
    , m_unlink(new QPushButton(QStringLiteral("Usuń z wpłaty"), this))
    , m_replace(new QPushButton(QStringLiteral("Przypisz inne"), this))
{
    setWindowTitle(QStringLiteral("Obciążenia we wpłacie"));
    m_grid->setHorizontalHeaderLabels({QStringLiteral("Kwota"), QStringLiteral("Za co"),
                                       QStringLiteral("Data wymagalności")});
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_grid->setMinimumSize(520, 200);
    m_mismatch->setStyleSheet(QStringLiteral("color: #b00000;"));
    m_mismatch->setWordWrap(true);

    auto *commands = new QHBoxLayout;
    commands->addWidget(m_unlink);
    commands->addWidget(m_replace);
    commands->addStretch(1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Zamknij"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_mismatch);
    layout->addLayout(commands);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_unlink, &QPushButton::clicked, this, &PaymentChargesDialog::unlink);
    connect(m_replace, &QPushButton::clicked, this, &PaymentChargesDialog::replace);
    // Only "Usuń z wpłaty" follows the selection; "Przypisz inne" stays enabled.
    connect(m_grid, &QTableWidget::itemSelectionChanged, this,
            [this] { m_unlink->setEnabled(currentChargeId() != 0); });
    reload();
}

void PaymentChargesDialog::reload()
{
    PaymentEntry payments(m_context.database, m_context.userName);
    Money paid;
    try {
        // The charges are read before the payment; if either read fails the list and grid are
        // emptied.
        m_charges = payments.chargesOf(m_paymentId);
        paid = payments.current(m_paymentId).amount;
    } catch (const std::exception &error) {
        m_charges.clear();
        m_context.interaction.warn(this, CommandErrors::caption, CommandErrors::textOf(error));
    }
    m_grid->setRowCount(int(m_charges.size()));
    Money sum;
    for (int row = 0; row < m_charges.size(); ++row) {
        const PaymentEntry::SettledCharge &charge = m_charges.at(row);
        auto *amount = new QTableWidgetItem(CurrFormatFromLCID(charge.currency, charge.amount));
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_grid->setItem(row, 0, amount);
        m_grid->setItem(row, 1, new QTableWidgetItem(charge.title));
        m_grid->setItem(row, 2, new QTableWidgetItem(charge.due.toString(QStringLiteral("dd.MM.yyyy"))));
        // The total of every listed charge, compared below with the payment's amount.
        sum += charge.amount;
    }
    m_grid->resizeColumnToContents(0);
    m_grid->resizeColumnToContents(2);
    // The note gives the payment's amount after "wp.:" and the charges' total after "ob.:"; when
    // the two are equal it is empty and the label is hidden.
    m_mismatch->setText(sum == paid ? QString()
                                    : QStringLiteral("Kwota obciążeń i wpłaty nie zgadza się (wp.:")
                                          + paid.toPolishString() + QStringLiteral("/ob.:") + sum.toPolishString());
    m_mismatch->setVisible(!m_mismatch->text().isEmpty());
    m_unlink->setEnabled(currentChargeId() != 0);
}

int PaymentChargesDialog::currentChargeId() const
{
    const int row = m_grid->currentRow();
    // currentRow can stay on a row that is no longer selected, so the row counts only while its
    // first cell is selected and lies within m_charges; 0 means no charge.
    return row >= 0 && row < m_charges.size() && m_grid->item(row, 0)->isSelected() ? m_charges.at(row).id : 0;
}

void PaymentChargesDialog::unlink()
{
    const int chargeId = currentChargeId();
    if (chargeId == 0)
        return;
    try {
        PaymentEntry(m_context.database, m_context.userName).unlinkCharge(m_paymentId, chargeId);
        m_changed = true;
    } catch (const std::exception &error) {
        m_context.interaction.warn(this, CommandErrors::caption, CommandErrors::textOf(error));
    }
    reload();
}

void PaymentChargesDialog::replace()
{
    // May be 0 when no charge is selected, and is passed on to relink as it is.
    const int replaced = currentChargeId();
    NewPaymentDialog choice(m_context, {}, this);
    // Cancelling the choice leaves the links, m_changed and the grid untouched.
    if (m_context.interaction.run(choice) != QDialog::Accepted)
        return;
    try {
        PaymentEntry(m_context.database, m_context.userName)
            .relink(m_paymentId, m_context.studentId, replaced, choice.chargeIds());
        m_changed = true;
    } catch (const std::exception &error) {
        m_context.interaction.warn(this, CommandErrors::caption, CommandErrors::textOf(error));
    }
    // The grid is reread even when relinking failed.
    reload();
}
