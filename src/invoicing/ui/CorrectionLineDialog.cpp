/*
 * Edits one correction line. The amount and quantity before are shown read-only. The quantity
 * after (0 or 1) and the amount after can be edited. After each change, evaluate() decides which
 * fields are enabled and whether OK may be pressed, using the line's own rules:
 * quantityEditable(), amountEditable() and refusal(). line() merges the typed values into a copy
 * of the original line, and accept() ignores OK while it is disabled.
 */
#include "invoicing/ui/CorrectionLineDialog.h"

#include "core/CurrencyFormat.h"
#include "ui/TypedAmount.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

CorrectionLineDialog::CorrectionLineDialog(const Corrections::Line &line, QWidget *parent)
    : QDialog(parent)
    , m_line(line)
    , m_amountBefore(new QLineEdit(CurrFormatFromLCID(line.lcid, line.amount), this))
    , m_quantityBefore(new QLineEdit(QStringLiteral("1"), this))
    , m_quantityAfter(new QSpinBox(this))
    , m_amountAfter(new QLineEdit(line.amountAfter.toPolishString(), this))
{
    setWindowTitle(QStringLiteral("Tytuł na fakturze"));
    for (QLineEdit *shown : {m_amountBefore, m_quantityBefore})
        shown->setReadOnly(true);
    for (QLineEdit *field : {m_amountBefore, m_quantityBefore, m_amountAfter})
        field->setAlignment(Qt::AlignRight);
    // Only 0 or 1: the charge is either dropped or kept.
    m_quantityAfter->setRange(0, 1);
    m_quantityAfter->setValue(line.quantityAfter);

    auto *title = new QLabel(line.title, this);
    title->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CorrectionLineDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CorrectionLineDialog::reject);

    auto *layout = new QFormLayout(this);
    layout->addRow(title);
    layout->addRow(QStringLiteral("Kwota przed korektą"), m_amountBefore);
    layout->addRow(QStringLiteral("Ilość przed korektą"), m_quantityBefore);
    layout->addRow(QStringLiteral("Ilość po korekcie"), m_quantityAfter);
    layout->addRow(QStringLiteral("Kwota po korekcie"), m_amountAfter);
    layout->addRow(buttons);

    connect(m_quantityAfter, &QSpinBox::valueChanged, this, &CorrectionLineDialog::evaluate);
    connect(m_amountAfter, &QLineEdit::textChanged, this, &CorrectionLineDialog::evaluate);
    // Run once so the enabled states match the starting values before the dialog is shown.
    evaluate();
}

Corrections::Line CorrectionLineDialog::line() const
{
    Corrections::Line edited = m_line;
    edited.quantityAfter = m_quantityAfter->value();
    // Text that does not parse leaves the original amount after, so evaluate() judges the quantity
    // and amount rules on that amount.
    if (const std::optional<Money> typed = typedAmount(m_amountAfter->text()))
        edited.amountAfter = *typed;
    return edited;
}

void CorrectionLineDialog::evaluate()
{
    const bool typed = typedAmount(m_amountAfter->text()).has_value();
    const Corrections::Line edited = line();
    // Text that is no amount yet keeps the quantity locked: it no longer equals the amount before.
    m_quantityAfter->setEnabled(typed && edited.quantityEditable());
    // Whether the amount may be edited is judged on the quantity currently chosen.
    m_amountAfter->setEnabled(edited.amountEditable());
    m_ok->setEnabled(typed && edited.refusal().isEmpty());
}

void CorrectionLineDialog::accept()
{
    // Also guards accept paths that bypass the disabled button, such as a direct call.
    if (m_ok->isEnabled())
        QDialog::accept();
}
