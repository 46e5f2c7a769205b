/*
 * A dialog holding a single line edit for a scheme name, with OK and Anuluj buttons. OK stays
 * enabled only while the trimmed text is non-empty.
 */
#include "charging/ui/SchemeNameDialog.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

SchemeNameDialog::SchemeNameDialog(const QString &name, QWidget *parent)
    : QDialog(parent)
    , m_name(new QLineEdit(name, this))
{
    setWindowTitle(QStringLiteral("Nazwa schematu"));
    // Makes the field at least about 40 average characters wide.
    m_name->setMinimumWidth(m_name->fontMetrics().averageCharWidth() * 40);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &SchemeNameDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SchemeNameDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_name);
    layout->addWidget(buttons);

    // Goes through name(), so text made only of blanks, such as "   ", counts as empty and
    // disables OK.
    const auto updateOk = [this] { m_ok->setEnabled(!this->name().isEmpty()); };
    connect(m_name, &QLineEdit::textChanged, this, updateOk);
    // Called once so the starting name decides OK's initial state.
    updateOk();
}

QString SchemeNameDialog::name() const
{
    return m_name->text().trimmed();
}
