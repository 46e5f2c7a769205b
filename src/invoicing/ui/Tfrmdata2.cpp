/*
 * A dialog that asks for a payment date and a document number. DocumentNumbering proposes a number
 * for the date and checks every edit of the number, and a closed month is refused only on
 * acceptance. Changing the date proposes a new number, the new text triggers the check, and the
 * check's result sets the warning label and whether OK is enabled.
 */
#include "invoicing/ui/Tfrmdata2.h"

#include "core/DatabaseError.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Tfrmdata2::Tfrmdata2(DocumentNumbering &numbering, const Options &options, const QDate &date, QWidget *parent)
    : QDialog(parent)
    , m_numbering(numbering)
    , m_options(options)
    , m_date(new QDateEdit(date, this))
    , m_number(new QLineEdit(this))
    , m_warning(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Data "));
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_number->setAlignment(Qt::AlignRight);
    m_warning->setWordWrap(true);
    m_warning->setStyleSheet(QStringLiteral("color: #b00000;"));
    m_warning->hide();
    auto *next = new QLabel(QStringLiteral("<a href=\"#\">Następny numer</a>"), this);
    connect(next, &QLabel::linkActivated, this, &Tfrmdata2::proposeNumber);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &Tfrmdata2::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &Tfrmdata2::reject);

    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Data wpłaty:"), m_date);
    layout->addRow(QStringLiteral("Numer faktury:"), m_number);
    layout->addRow(QString(), next);
    layout->addRow(m_warning);
    layout->addRow(buttons);

    // Connected before the first proposal, so the proposed number is checked at once through
    // textChanged.
    connect(m_date, &QDateEdit::dateChanged, this, &Tfrmdata2::proposeNumber);
    connect(m_number, &QLineEdit::textChanged, this, &Tfrmdata2::checkNumber);
    proposeNumber();
}

QDate Tfrmdata2::date() const
{
    return m_date->date();
}

int Tfrmdata2::number() const
{
    bool ok = false;
    const int typed = m_number->text().trimmed().toInt(&ok);
    // Text that does not parse as a whole number yields 1; checkNumber keeps OK disabled for such
    // text.
    return ok ? typed : 1;
}

void Tfrmdata2::proposeNumber()
{
    try {
        m_number->setText(QString::number(m_numbering.proposal(m_options.kind, date())));
    } catch (const DatabaseError &error) {
        m_warning->setText(error.serverText());
        m_warning->show();
        m_ok->setEnabled(false);
    }
}

void Tfrmdata2::checkNumber()
{
    bool whole = false;
    const int typed = m_number->text().trimmed().toInt(&whole);
    QString warning;
    QString notice;
    try {
        warning = m_numbering.check(m_options.kind, number(), date(), m_options.studentId, m_options.monthCheck,
                                    m_options.mode);
        // The notice about older payments is asked for only when the number passes the check, and
        // it shares the same label.
        if (warning.isEmpty())
            notice = m_numbering.olderPaymentWarning(date());
    } catch (const DatabaseError &error) {
        warning = error.serverText();
    }
    m_warning->setText(warning.isEmpty() ? notice : warning);
    m_warning->setVisible(!m_warning->text().isEmpty());
    // Example: "-3" parses but is negative, and "12a" does not parse; both keep OK disabled, as
    // does any warning from the check or the database.
    m_ok->setEnabled(whole && typed >= 0 && warning.isEmpty());
}

void Tfrmdata2::accept()
{
    try {
        // A refusal or a database error shows a warning and leaves the dialog open, so another
        // date can be chosen.
        const QString refusal = m_numbering.closedMonthRefusal(date());
        if (!refusal.isEmpty()) {
            m_interaction.warn(this, QStringLiteral("Błąd"), refusal);
            return;
        }
    } catch (const DatabaseError &error) {
        m_interaction.warn(this, QStringLiteral("Błąd"), error.serverText());
        return;
    }
    QDialog::accept();
}
