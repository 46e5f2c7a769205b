/*
 * Edits one period of the interest-rate table in a dialog. accept() checks the rate text and the
 * order of the dates, then save() asks InterestRatePeriods for an overlap with other stored
 * periods. With no overlap it adds or changes the period. An overlap with a closed period is
 * refused, and one with the open-ended period may, after the user agrees, end that period the day
 * before the new one starts. Every refusal warns, puts focus on the field at fault and leaves the
 * dialog open. The static addPeriod() and changePeriod() build, prefill and run the dialog through
 * UserInteraction.
 */
#include "accounts/ui/Tfrmproc.h"

#include "accounts/ui/CommandErrors.h"
#include "core/DatabaseError.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

namespace {
// Shared by the pickers and periodText(), so fields and messages show dates alike.
const QString dayFormat = QStringLiteral("dd.MM.yyyy");

QDateEdit *datePicker(QWidget *parent)
{
    auto *picker = new QDateEdit(QDate::currentDate(), parent);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(dayFormat);
    return picker;
}

// "od 01.01.2023 do 31.12.2023 (11,25%)"; a stored period may lack either end.
QString periodText(const InterestRatePeriods::Row &period)
{
    QStringList ends;
    if (period.od.isValid())
        ends << QStringLiteral("od %1").arg(period.od.toString(dayFormat));
    if (period.to.isValid())
        ends << QStringLiteral("do %1").arg(period.to.toString(dayFormat));
    // A period without an end shows only its "od" part; the rate is written with two decimals in
    // the current locale.
    return QStringLiteral("%1 (%2%)").arg(ends.join(' '), QLocale().toString(period.procent, 'f', 2));
}
} // namespace

Tfrmproc::Tfrmproc(InterestRatePeriods &periods, int changedIdp, const UserInteraction &interaction,
                   QWidget *parent)
    : QDialog(parent)
    , m_periods(periods)
    , m_changedIdp(changedIdp)
    , m_interaction(interaction)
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
    // Goes to the overriding accept(), so OK validates and saves before the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &Tfrmproc::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &Tfrmproc::reject);
    layout->addRow(buttons);
    // The rate is what changes most often; keys typed at once must not land in a date.
    m_procent->setFocus();
}

void Tfrmproc::setPeriod(const QDate &od, const QDate &to, double procent)
{
    m_od->setDate(od);
    m_do->setDate(to);
    QLocale locale;
    // Without group separators and with the shortest form, the text always matches the pattern
    // procent() accepts; a grouped 1234.5 would contain a separator that it rejects.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    m_procent->setText(locale.toString(procent, 'f', QLocale::FloatingPointShortest));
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
    // Digits, optionally followed by one comma or point and more digits: "9,75" and "9" match,
    // while "", "-1", "9," and ",5" do not.
    static const QRegularExpression number(QStringLiteral("^\\d+([.,]\\d+)?$"));
    QString text = m_procent->text().trimmed();
    if (!number.match(text).hasMatch())
        return std::nullopt;
    return text.replace(',', '.').toDouble();
}

void Tfrmproc::accept()
{
    const std::optional<double> rate = procent();
    // refuse() returns nothing, so this just leaves accept() with the dialog still open.
    if (!rate)
        return refuse(QStringLiteral("Procent musi być liczbą, np. 9,75."), m_procent);
    // Equal dates pass, so a one-day period is allowed.
    if (od() > to())
        return refuse(QStringLiteral("Data „Od:” nie może być późniejsza niż data „Do:”."), m_od);
    try {
        // An m_changedIdp of 0 makes save() add a new period instead of changing one.
        const std::optional<int> idp = save({m_changedIdp, od(), to(), *rate});
        // Nothing returned means the user was told why, or declined; the dialog stays open with
        // the typed values.
        if (!idp)
            return;
        m_savedIdp = *idp;
    } catch (const DatabaseError &error) {
        m_interaction.warn(this, CommandErrors::caption, error.serverText());
        return;
    }
    QDialog::accept();
}

std::optional<int> Tfrmproc::save(const InterestRatePeriods::Row &period)
{
    const std::optional<InterestRatePeriods::Overlap> overlap
        = m_periods.overlapWith(period.od, period.to, period.idp);
    if (!overlap) {
        if (period.idp == 0)
            return m_periods.add(period.od, period.to, period.procent);
        m_periods.change(period.idp, period.od, period.to, period.procent);
        return period.idp;
    }
    // A closed overlapping period is never shortened; only the open-ended one may be.
    if (!overlap->openEnded) {
        refuse(QStringLiteral("Ten okres nakłada się na okres %1. Okresy oprocentowania nie mogą się pokrywać.")
                   .arg(periodText(overlap->period)),
               m_od);
        return std::nullopt;
    }
    const QString question = QStringLiteral("Ten okres nakłada się na ostatni okres, %1.\n"
                                            "Czy zakończyć tamten okres %2, dzień przed początkiem nowego?")
                                 .arg(periodText(overlap->period), period.od.addDays(-1).toString(dayFormat));
    if (!m_interaction.ask(this, windowTitle(), question))
        return std::nullopt;
    return m_periods.saveEndingOpenPeriod(overlap->period.idp, period);
}

void Tfrmproc::refuse(const QString &text, QWidget *field)
{
    m_interaction.warn(this, windowTitle(), text);
    // Focus goes to the field the user has to correct.
    field->setFocus();
}

std::optional<int> Tfrmproc::addPeriod(QWidget *parent, InterestRatePeriods &periods,
                                       const UserInteraction &interaction)
{
    Tfrmproc dialog(periods, 0, interaction, parent);
    // A new rate usually replaces the last one from today on: it runs to the
    // same end, so that ending the last period leaves no day without a rate.
    try {
        const QList<InterestRatePeriods::Row> rows = periods.rows();
        // The last period is the one with the latest start; an empty table gives end(), and
        // nothing is prefilled.
        const auto last = std::max_element(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.od < b.od; });
        // The end is copied only when it lies after today, the default start; otherwise both
        // fields stay on today.
        if (last != rows.end() && last->to > dialog.m_od->date())
            dialog.m_do->setDate(last->to);
    } catch (const DatabaseError &) {
        // The dialog then starts on today's date in both fields; saving reports the database's refusal.
    }
    if (interaction.run(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.savedIdp();
}

bool Tfrmproc::changePeriod(QWidget *parent, InterestRatePeriods &periods, const InterestRatePeriods::Row &row,
                            const UserInteraction &interaction)
{
    // The row's id is fixed as the changed period, so save() changes that row instead of adding
    // one.
    Tfrmproc dialog(periods, row.idp, interaction, parent);
    dialog.setPeriod(row.od, row.to, row.procent);
    return interaction.run(dialog) == QDialog::Accepted;
}
