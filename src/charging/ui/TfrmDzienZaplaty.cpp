/*
 * Asks for one day of the month in a spin box limited to PaymentDayChange::firstDay through
 * lastDay and starting at firstDay; the caller checks whether the dialog was accepted before it
 * reads day().
 */
#include "charging/ui/TfrmDzienZaplaty.h"

#include "charging/PaymentDayChange.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

TfrmDzienZaplaty::TfrmDzienZaplaty(QWidget *parent)
    : QDialog(parent)
    , m_day(new QSpinBox(this))
{
    setWindowTitle(QStringLiteral("Dzień zapłaty"));
    // The spin box clamps typed values into this range, so day() never returns a value outside it.
    m_day->setRange(PaymentDayChange::firstDay, PaymentDayChange::lastDay);
    m_day->setValue(PaymentDayChange::firstDay);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmDzienZaplaty::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmDzienZaplaty::reject);

    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Zmień dzień zapłaty:"), m_day);
    layout->addRow(buttons);
    m_day->setFocus();
}

int TfrmDzienZaplaty::day() const
{
    return m_day->value();
}
