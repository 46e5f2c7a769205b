/*
 * Edits a demand record's date and amount. The time of day of the given moment is kept and put
 * back by data(). OK is enabled only while the amount text parses as Money.
 */
#include "accounts/ui/DemandDialog.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

DemandDialog::DemandDialog(const QDateTime &data, Money naKwote, QWidget *parent)
    : QDialog(parent)
    , m_time(data.time())
    , m_date(new QDateEdit(data.date(), this))
    , m_amount(new QLineEdit(naKwote.toPolishString(), this))
{
    setWindowTitle(QStringLiteral("Wezwanie"));
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_amount->setAlignment(Qt::AlignRight);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_amount, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_ok->setEnabled(Money::parse(text).has_value()); });

    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("Data wezwania:"), m_date);
    form->addRow(QStringLiteral("Kwota"), m_amount);
    form->addRow(buttons);
}

QDateTime DemandDialog::data() const
{
    return QDateTime(m_date->date(), m_time);
}

Money DemandDialog::naKwote() const
{
    // Unparsable text gives a default Money, but OK is disabled while the text fails to parse.
    return Money::parse(m_amount->text()).value_or(Money());
}
