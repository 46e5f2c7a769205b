/*
 * Shows one field for an account number and a verdict line below it, which judge refreshes on
 * every edit using AccountNumber::isValid. The verdict never disables OK, so typed() returns
 * whatever is in the field, valid or not.
 */
#include "banking/ui/PayoutAccountDialog.h"

#include "banking/AccountNumber.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

PayoutAccountDialog::PayoutAccountDialog(const QString &stored, QWidget *parent)
    : QDialog(parent)
    , m_number(new QLineEdit(stored, this))
    , m_verdict(new QLabel(this))
    , m_ok(new QPushButton(QStringLiteral("OK"), this))
    , m_cancel(new QPushButton(QStringLiteral("Anuluj"), this))
{
    setWindowTitle(QStringLiteral("Numer konta bankowego"));
    // Room for a grouped number: 26 digits and 6 blanks.
    m_number->setMinimumWidth(m_number->fontMetrics().horizontalAdvance(QStringLiteral("00 0000 0000 0000 0000 0000 0000"))
                              + 24);
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Konto bankowe"), m_number);
    fields->addRow(QString(), m_verdict);
    auto *buttons = new QDialogButtonBox(this);
    // The buttons are added with their roles so that the box's accepted and rejected signals,
    // connected below, close the dialog.
    buttons->addButton(m_ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_cancel, QDialogButtonBox::RejectRole);
    m_ok->setDefault(true);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_number, &QLineEdit::textChanged, this, &PayoutAccountDialog::judge);
    // judge runs once at the start, so a stored number shows its verdict as soon as the dialog
    // opens.
    judge();
}

QString PayoutAccountDialog::typed() const
{
    return m_number->text();
}

void PayoutAccountDialog::judge()
{
    const QString typed = m_number->text();
    // An empty field is neither right nor wrong: the line is cleared, and its last style sheet
    // stays until something is typed again.
    if (typed.isEmpty()) {
        m_verdict->clear();
        return;
    }
    const bool valid = AccountNumber::isValid(typed);
    m_verdict->setText(valid ? QStringLiteral("Numer konta poprawny") : QStringLiteral("Numer konta NIE JEST poprawny"));
    m_verdict->setStyleSheet(valid ? QStringLiteral("color: #006400;") : QStringLiteral("color: #b00000; font-weight: bold;"));
}
