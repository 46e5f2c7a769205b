/*
 * Shows a one-line name form, optionally with the two specialisation switches, and reads the
 * entries back through the getters once the dialog closes; the caption becomes the window title
 * and the label heads the name row.
 */
#include "catalogue/ui/NameDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

NameDialog::NameDialog(const QString &caption, const QString &label, bool withSwitches, QWidget *parent)
    : QDialog(parent)
    , m_nazwa(new QLineEdit(this))
{
    setWindowTitle(caption);
    m_nazwa->setObjectName(QStringLiteral("nazwa"));
    m_nazwa->setMinimumWidth(260);
    auto *layout = new QFormLayout(this);
    layout->addRow(label, m_nazwa);
    // Without switches both check boxes stay null, and every switch method below tests for that
    // instead of assuming they exist.
    if (withSwitches) {
        m_wylaczona = new QCheckBox(QStringLiteral("Wyłączona"), this);
        m_wylaczona->setObjectName(QStringLiteral("Wylaczona"));
        m_niePokazuj = new QCheckBox(QStringLiteral("Nie pokazuj"), this);
        m_niePokazuj->setObjectName(QStringLiteral("NiePokazuj"));
        layout->addRow(QString(), m_wylaczona);
        layout->addRow(QString(), m_niePokazuj);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);
}

void NameDialog::setNazwa(const QString &nazwa)
{
    m_nazwa->setText(nazwa);
}

QString NameDialog::nazwa() const
{
    return m_nazwa->text();
}

void NameDialog::setSwitches(bool wylaczona, bool niePokazuj)
{
    // Only the first box is tested because the constructor creates both or neither.
    if (m_wylaczona) {
        m_wylaczona->setChecked(wylaczona);
        m_niePokazuj->setChecked(niePokazuj);
    }
}

bool NameDialog::wylaczona() const
{
    // A dialog built without switches reports both switches as off.
    return m_wylaczona && m_wylaczona->isChecked();
}

bool NameDialog::niePokazuj() const
{
    return m_niePokazuj && m_niePokazuj->isChecked();
}
