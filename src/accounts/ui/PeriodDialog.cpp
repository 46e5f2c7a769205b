/*
 * "Okres" dialog: a prompt label above "Od:" and "Do:" date fields that both start at today. The
 * caller sets the prompt and optionally the range, runs the dialog, and reads od() and to()
 * afterwards. Nothing here keeps od before to.
 */
#include "accounts/ui/PeriodDialog.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

// The print prompt is the default that the constructor puts in the label.
const QString PeriodDialog::printPrompt = QStringLiteral("Za jaki okres chcesz wydrukować obciążenia?");
const QString PeriodDialog::interestFreePrompt = QStringLiteral("Za jaki okres nie chcesz naliczać odsetek?");

PeriodDialog::PeriodDialog(QWidget *parent)
    : QDialog(parent)
    , m_prompt(new QLabel(printPrompt, this))
    , m_od(new QDateEdit(QDate::currentDate(), this))
    , m_do(new QDateEdit(QDate::currentDate(), this))
{
    setWindowTitle(QStringLiteral("Okres"));
    // Both fields get the same calendar popup and day.month.year format.
    for (QDateEdit *day : {m_od, m_do}) {
        day->setCalendarPopup(true);
        day->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    }
    auto *layout = new QFormLayout(this);
    layout->addRow(m_prompt);
    layout->addRow(QStringLiteral("Od:"), m_od);
    layout->addRow(QStringLiteral("Do:"), m_do);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Only Cancel is relabelled; OK keeps its standard text.
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &PeriodDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PeriodDialog::reject);
    layout->addRow(buttons);
}

void PeriodDialog::setPrompt(const QString &prompt)
{
    m_prompt->setText(prompt);
}

QString PeriodDialog::prompt() const
{
    return m_prompt->text();
}

// The two dates are set as given, with no check of their order.
void PeriodDialog::setPeriod(const QDate &od, const QDate &to)
{
    m_od->setDate(od);
    m_do->setDate(to);
}

QDate PeriodDialog::od() const
{
    return m_od->date();
}

QDate PeriodDialog::to() const
{
    return m_do->date();
}
