/*
 * Asks for the correction number. proposeNumber() fetches a proposal from Corrections for the kind
 * and date and puts it in the field, and textChanged then runs checkNumber(). checkNumber() asks
 * Corrections for a warning and enables OK only for a whole, non-negative number with no warning.
 * A database failure shows the server's text as the warning and keeps OK disabled. After a number
 * is refused, the caller runs proposeNumber() again to check a new proposal.
 */
#include "invoicing/ui/CorrectionNumberDialog.h"

#include "core/DatabaseError.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CorrectionNumberDialog::CorrectionNumberDialog(Corrections &corrections, const Options &options, QWidget *parent)
    : QDialog(parent)
    , m_corrections(corrections)
    , m_options(options)
    , m_number(new QLineEdit(this))
    , m_warning(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Numer korekty"));
    m_number->setAlignment(Qt::AlignRight);
    m_warning->setWordWrap(true);
    m_warning->setStyleSheet(QStringLiteral("color: #b00000;"));
    m_warning->hide();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CorrectionNumberDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CorrectionNumberDialog::reject);

    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Numer korekty:"), m_number);
    layout->addRow(m_warning);
    layout->addRow(buttons);

    connect(m_number, &QLineEdit::textChanged, this, &CorrectionNumberDialog::checkNumber);
    // Connected before this call, so the first proposal is checked as it is set.
    proposeNumber();
}

int CorrectionNumberDialog::number() const
{
    // Text that is not a whole number gives 0, but OK is disabled in that case.
    return m_number->text().trimmed().toInt();
}

void CorrectionNumberDialog::proposeNumber()
{
    try {
        const QString proposed = QString::number(m_corrections.proposal(m_options.kind, m_options.today));
        if (proposed == m_number->text())
            checkNumber(); // the same text again: check it anew
        else
            m_number->setText(proposed);
    } catch (const DatabaseError &error) {
        m_warning->setText(error.serverText());
        m_warning->show();
        m_ok->setEnabled(false);
    }
}

void CorrectionNumberDialog::checkNumber()
{
    bool whole = false;
    const int typed = m_number->text().trimmed().toInt(&whole);
    QString warning;
    // For example, "12" is checked against the database, while "-3" or "12a" disables OK without a
    // warning.
    if (whole && typed >= 0) {
        try {
            warning = m_corrections.numberWarning(m_options.kind, typed, m_options.today, m_options.studentId,
                                                  m_options.mode);
        } catch (const DatabaseError &error) {
            // The server's text becomes the warning, so OK stays disabled.
            warning = error.serverText();
        }
    }
    m_warning->setText(warning);
    m_warning->setVisible(!warning.isEmpty());
    m_ok->setEnabled(whole && typed >= 0 && warning.isEmpty());
}

void CorrectionNumberDialog::accept()
{
    // Also guards accept paths that bypass the disabled button.
    if (m_ok->isEnabled())
        QDialog::accept();
}
