/*
 * Asks how to split a charge's amount in two. The user types the first part; PartValidator refuses
 * keystrokes that bring in other characters or go above the whole. showSecond recomputes the
 * read-only second part on every edit and enables OK only when both parts are above zero, and
 * accept refuses otherwise. ask runs the dialog and returns the first part, or nothing on cancel.
 */
#include "accounts/ui/SplitChargeDialog.h"

#include "ui/TypedAmount.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>

namespace {

// Refuses keystrokes that leave the amount's characters or go above the whole.
class PartValidator : public QValidator
{
public:
    PartValidator(Money whole, QObject *parent)
        : QValidator(parent)
        , m_whole(whole)
    {
    }

    // Allowed characters are digits, comma, dot, space and non-breaking space. Text that parses
    // and is above the whole is Invalid, so the keystroke is refused; text that parses otherwise
    // is Acceptable, and unparsed text is Intermediate.
    State validate(QString &input, int &) const override
    {
        for (const QChar c : input) {
            if (!c.isDigit() && c != u',' && c != u'.' && c != u' ' && c != QChar(0x00A0))
                return Invalid;
        }
        // The validator parses with Money::parse, while first() reads the value with typedAmount.
        const std::optional<Money> amount = Money::parse(input);
        if (amount && *amount > m_whole)
            return Invalid;
        return amount ? Acceptable : Intermediate;
    }

private:
    Money m_whole;
};

} // namespace

std::optional<Money> SplitChargeDialog::ask(Money whole, const UserInteraction &interaction, QWidget *parent)
{
    SplitChargeDialog dialog(whole, parent);
    if (interaction.run(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.first();
}

// The first field starts at the whole amount and is fully selected, so typing replaces it; at
// first the second part is zero and OK is disabled.
SplitChargeDialog::SplitChargeDialog(Money whole, QWidget *parent)
    : QDialog(parent)
    , m_whole(whole)
    , m_first(new QLineEdit(whole.toPolishString(), this))
    , m_second(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Rozbij obiążenie"));
    m_first->setValidator(new PartValidator(whole, m_first));
    m_first->setAlignment(Qt::AlignRight);
    m_first->selectAll();
    m_second->setAlignment(Qt::AlignRight);
    m_second->setReadOnly(true);
    // The second field can be neither edited nor focused; it is only shown.
    m_second->setFocusPolicy(Qt::NoFocus);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &SplitChargeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Each edit of the first field recomputes the second part and OK's state.
    connect(m_first, &QLineEdit::textChanged, this, &SplitChargeDialog::showSecond);

    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("Pierwsza kwota:"), m_first);
    form->addRow(QStringLiteral("Druga kwota:"), m_second);
    form->addRow(buttons);
    // Run once so the second field and OK match the initial text.
    showSecond();
}

std::optional<Money> SplitChargeDialog::first() const
{
    const std::optional<Money> amount = typedAmount(m_first->text());
    // Only negative amounts and amounts above the whole are rejected, so 0 and the whole still
    // pass; showSecond's OK check excludes both ends.
    if (!amount || *amount < Money() || *amount > m_whole)
        return std::nullopt;
    return amount;
}

void SplitChargeDialog::showSecond()
{
    const std::optional<Money> part = first();
    // For example, whole 100,00 and first 30,00 give second 70,00 with OK enabled; first 100,00
    // gives second 0,00 and OK disabled. With no valid first part the second field is empty.
    const Money second = part ? m_whole - *part : Money();
    m_second->setText(part ? second.toPolishString() : QString());
    m_ok->setEnabled(part && *part > Money() && second > Money());
}

void SplitChargeDialog::accept()
{
    // accept is a slot and may be reached other than through OK; the check keeps such calls from
    // closing on an invalid split.
    if (m_ok->isEnabled())
        QDialog::accept();
}
