/*
 * Shows a masked field for up to four digits and re-checks the OK button on every text change
 * against the code given at construction. The dialog only accepts or rejects and does not check
 * the code again on OK.
 */
#include "app/TfrmKod.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

TfrmKod::TfrmKod(const QString &expectedCode, QWidget *parent)
    : QDialog(parent)
    , m_expected(expectedCode)
    , m_code(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Kod"));
    m_code->setMaxLength(4);
    m_code->setEchoMode(QLineEdit::Password);
    // Only digits are accepted, from none up to four.
    m_code->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), m_code));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_code, &QLineEdit::textChanged, this, &TfrmKod::updateOk);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Kod serwisowy:"), m_code);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The first check runs before any typing, so OK starts disabled. With expected "1234", typing
    // "123" keeps it disabled and "1234" enables it.
    updateOk();
}

void TfrmKod::updateOk()
{
    // An installation without a code accepts none.
    m_ok->setEnabled(m_expected.size() == 4 && m_code->text() == m_expected);
}
