/*
 * Edits one pro-forma line in a modal dialog. The constructor shows the given line's description,
 * quantity and unit amount, and ask() runs the dialog and returns line() when it is accepted. Each
 * change of quantity or amount goes through updateValue(), which recomputes value() and enables OK
 * only while a product exists; accept() checks value() again before closing. m_id keeps the line's
 * id, so the returned line names the same stored line.
 */
#include "invoicing/ui/ProFormaLineDialog.h"

#include "core/CurrencyFormat.h"
#include "ui/TypedAmount.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <stdexcept>

namespace {

// The upper bound of the quantity spin box, also used to clamp the quantity of the line passed in.
constexpr int largestQuantity = 999999;

} // namespace

ProFormaLineDialog::ProFormaLineDialog(const ProFormaLine &line, const QStringList &descriptions, int lcid,
                                       QWidget *parent)
    : QDialog(parent)
    , m_id(line.id)
    , m_lcid(lcid)
    , m_description(new QComboBox(this))
    , m_quantity(new QSpinBox(this))
    , m_amount(new QLineEdit(line.unitAmount.toPolishString(), this))
    , m_value(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Pozycja faktury"));

    m_description->setEditable(true);
    // NoInsert keeps a typed description as edit text without adding it to the list; line() reads
    // it through currentText().
    m_description->setInsertPolicy(QComboBox::NoInsert);
    m_description->addItems(descriptions);
    m_description->setEditText(line.description);
    m_description->setMinimumWidth(m_description->fontMetrics().averageCharWidth() * 50);
    m_description->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    m_quantity->setRange(1, largestQuantity);
    // A stored quantity outside 1 to 999999 is shown clamped, so a quantity of 0 becomes 1 and is
    // saved that way if the dialog is accepted.
    m_quantity->setValue(std::clamp(line.quantity, 1, largestQuantity));
    m_quantity->setAlignment(Qt::AlignRight);
    m_amount->setAlignment(Qt::AlignRight);
    m_value->setAlignment(Qt::AlignRight);
    m_value->setReadOnly(true);
    m_value->setFocusPolicy(Qt::NoFocus);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_cancel = buttons->button(QDialogButtonBox::Cancel);
    m_cancel->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ProFormaLineDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ProFormaLineDialog::reject);

    auto *layout = new QFormLayout(this);
    layout->setLabelAlignment(Qt::AlignRight);
    layout->addRow(QStringLiteral("Opis:"), m_description);
    layout->addRow(QStringLiteral("Ilość:"), m_quantity);
    layout->addRow(QStringLiteral("Kwota:"), m_amount);
    layout->addRow(QStringLiteral("Wartość:"), m_value);
    layout->addRow(buttons);

    connect(m_quantity, &QSpinBox::valueChanged, this, &ProFormaLineDialog::updateValue);
    connect(m_amount, &QLineEdit::textChanged, this, &ProFormaLineDialog::updateValue);
    // Sets the shown value and the OK state before the dialog first appears; it needs m_ok, so it
    // follows the button box.
    updateValue();
    m_description->setFocus();
}

std::optional<ProFormaLine> ProFormaLineDialog::ask(const ProFormaLine &line, const QStringList &descriptions,
                                                    int lcid, const UserInteraction &interaction, QWidget *parent)
{
    ProFormaLineDialog dialog(line, descriptions, lcid, parent);
    if (interaction.run(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.line();
}

// Gives nothing when typedAmount() cannot read the amount, or when Money multiplication throws
// overflow_error. For example, 12.50 × 3 gives 37.50.
std::optional<Money> ProFormaLineDialog::value() const
{
    const std::optional<Money> amount = typedAmount(m_amount->text());
    if (!amount)
        return std::nullopt;
    try {
        return *amount * m_quantity->value();
    } catch (const std::overflow_error &) {
        return std::nullopt;
    }
}

void ProFormaLineDialog::updateValue()
{
    const std::optional<Money> product = value();
    // While there is no product, the value is blank and OK is disabled.
    m_value->setText(product ? CurrFormatFromLCID(m_lcid, *product) : QString());
    m_ok->setEnabled(product.has_value());
}

ProFormaLine ProFormaLineDialog::line() const
{
    ProFormaLine line;
    line.id = m_id;
    line.description = m_description->currentText().trimmed();
    line.quantity = m_quantity->value();
    // The zero fallbacks cannot be reached through ask(), because accept() closes only while
    // value() has a product.
    line.unitAmount = typedAmount(m_amount->text()).value_or(Money());
    line.value = value().value_or(Money());
    return line;
}

void ProFormaLineDialog::accept()
{
    if (!value())
        return;
    QDialog::accept();
}
