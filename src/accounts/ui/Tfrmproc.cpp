#include "accounts/ui/Tfrmproc.h"

#include "accounts/ui/CommandErrors.h"
#include "core/DatabaseError.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

namespace {
QDateEdit *datePicker(QWidget *parent)
{
    auto *picker = new QDateEdit(QDate::currentDate(), parent);
    picker->setCalendarPopup(true);
    return picker;
}
} // namespace

Tfrmproc::Tfrmproc(QWidget *parent)
    : QDialog(parent)
    , m_od(datePicker(this))
    , m_do(datePicker(this))
    , m_procent(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Procent odesetek"));
    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Od:"), m_od);
    layout->addRow(QStringLiteral("Do:"), m_do);
    layout->addRow(QStringLiteral("Procent:"), m_procent);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    connect(buttons, &QDialogButtonBox::accepted, this, &Tfrmproc::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &Tfrmproc::reject);
    layout->addRow(buttons);
}

void Tfrmproc::setPeriod(const QDate &od, const QDate &to, double procent)
{
    m_od->setDate(od);
    m_do->setDate(to);
    m_procent->setText(QLocale().toString(procent));
}

QDate Tfrmproc::od() const
{
    return m_od->date();
}

QDate Tfrmproc::to() const
{
    return m_do->date();
}

std::optional<double> Tfrmproc::procent() const
{
    bool ok = false;
    const double value = QLocale().toDouble(m_procent->text().trimmed(), &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

void Tfrmproc::accept()
{
    if (!procent()) {
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("\"%1\" nie jest poprawną wartością procentu.").arg(m_procent->text()));
        m_procent->setFocus();
        return;
    }
    QDialog::accept();
}

bool Tfrmproc::addPeriod(QWidget *parent, InterestRatePeriods &periods, const UserInteraction &interaction)
{
    Tfrmproc dialog(parent);
    if (interaction.run(dialog) != QDialog::Accepted)
        return false;
    try {
        periods.add(dialog.od(), dialog.to(), *dialog.procent());
        return true;
    } catch (const DatabaseError &error) {
        interaction.warn(parent, CommandErrors::caption, error.serverText());
        return false;
    }
}

bool Tfrmproc::changePeriod(QWidget *parent, InterestRatePeriods &periods, const InterestRatePeriods::Row &row,
                            const UserInteraction &interaction)
{
    Tfrmproc dialog(parent);
    dialog.setPeriod(row.od, row.to, row.procent);
    if (interaction.run(dialog) != QDialog::Accepted)
        return false;
    try {
        periods.change(row.idp, dialog.od(), dialog.to(), *dialog.procent());
        return true;
    } catch (const DatabaseError &error) {
        interaction.warn(parent, CommandErrors::caption, error.serverText());
        return false;
    }
}
