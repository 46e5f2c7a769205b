/*
 * An edit form for a single Payer. It shows the payer's fields as typed and carries idplatnika
 * through unchanged, so the same dialog serves both adding and changing a payer. ask runs the
 * dialog through the given interaction and returns payer() only when it is accepted.
 */
#include "banking/ui/PayerDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PayerDialog::PayerDialog(const Payer &payer, QWidget *parent)
    : QDialog(parent)
    , m_idplatnika(payer.idplatnika)
    , m_nazwa(new QLineEdit(payer.nazwa, this))
    , m_adres(new QLineEdit(payer.adres, this))
    , m_nip(new QLineEdit(payer.nip, this))
    , m_kod(new QLineEdit(payer.kod, this))
    , m_miasto(new QLineEdit(payer.miasto, this))
{
    setWindowTitle(QStringLiteral("Płatnik"));
    // Wide enough for about 50 average characters.
    m_nazwa->setMinimumWidth(m_nazwa->fontMetrics().averageCharWidth() * 50);
    // The postal code field is capped at about 10 average characters, which leaves the rest of the
    // row to the city.
    m_kod->setMaximumWidth(m_kod->fontMetrics().averageCharWidth() * 10);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_cancel = buttons->button(QDialogButtonBox::Cancel);
    m_cancel->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &PayerDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PayerDialog::reject);

    // The postal code, the "Miasto" label and the city share one form row, and the city takes the
    // spare width.
    auto *place = new QHBoxLayout;
    place->addWidget(m_kod);
    place->addWidget(new QLabel(QStringLiteral("Miasto"), this));
    place->addWidget(m_miasto, 1);

    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Nazwa płatnika:"), m_nazwa);
    layout->addRow(QStringLiteral("Adres:"), m_adres);
    layout->addRow(QStringLiteral("Kod"), place);
    layout->addRow(QStringLiteral("NIP:"), m_nip);
    layout->addRow(buttons);
    m_nazwa->setFocus();
}

std::optional<Payer> PayerDialog::ask(const Payer &payer, const UserInteraction &interaction, QWidget *parent)
{
    PayerDialog dialog(payer, parent);
    if (interaction.run(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.payer();
}

Payer PayerDialog::payer() const
{
    // Values are taken in the order of Payer's fields: id, name, address, tax number, postal code,
    // city.
    return {m_idplatnika, m_nazwa->text(), m_adres->text(), m_nip->text(), m_kod->text(), m_miasto->text()};
}
