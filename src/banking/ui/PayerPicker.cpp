/*
 * Lets the user choose one payer, using a PayerList with no caption plus OK and Anuluj buttons. OK
 * is enabled only while the list has a current row. accept copies the current payer into m_chosen
 * before closing, so chosen() holds a payer only after acceptance. pick builds the dialog, hands
 * the interaction to the list, reloads the list and runs the dialog, returning the chosen payer or
 * nothing.
 */
#include "banking/ui/PayerPicker.h"

#include "banking/ui/PayerList.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

PayerPicker::PayerPicker(Database &database, QWidget *parent)
    : QDialog(parent)
    , m_list(new PayerList(database, QString(), this))
{
    setWindowTitle(QStringLiteral("Wybierz"));
    resize(760, 460);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_cancel = buttons->button(QDialogButtonBox::Cancel);
    m_cancel->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &PayerPicker::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PayerPicker::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);

    connect(m_list, &PayerList::currentChanged, this,
            [this] { m_ok->setEnabled(m_list->currentPayer().has_value()); });
    // OK stays off until the list reports a current row, because the list is still empty until
    // pick reloads it.
    m_ok->setEnabled(false);
    m_list->searchField()->setFocus();
}

std::optional<Payer> PayerPicker::pick(Database &database, const UserInteraction &interaction, QWidget *parent)
{
    PayerPicker dialog(database, parent);
    dialog.setInteraction(interaction);
    dialog.list()->reload();
    if (interaction.run(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}

void PayerPicker::setInteraction(const UserInteraction &interaction)
{
    m_list->setInteraction(interaction);
}

void PayerPicker::accept()
{
    const std::optional<Payer> current = m_list->currentPayer();
    // Without a current payer the dialog stays open.
    if (!current)
        return;
    m_chosen = *current;
    QDialog::accept();
}
