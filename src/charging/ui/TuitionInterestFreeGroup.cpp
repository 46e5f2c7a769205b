/*
 * Lets the user pick a plan and a date range, then gives every student of that plan an
 * interest-free period through PlanInterestFree::grant, showing progress and a summary. The plan
 * list is rebuilt at construction and on every show, with a placeholder at index 0, and the button
 * is enabled only while a real plan (index above 0) is current. grant checks the dates and
 * disables the button while it runs. A callback drives the progress bar and lets the window
 * repaint every few students; a database error is shown as a warning and the summary is then
 * skipped.
 */
#include "charging/ui/TuitionInterestFreeGroup.h"

#include "catalogue/TObiekty.h"
#include "charging/PlanInterestFree.h"
#include "core/DatabaseError.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// Placeholder kept at index 0 of the plan list, so index 0 means no plan is chosen everywhere in
// this file.
const QString wybierz = QStringLiteral("Wybierz");
// Students between two repaints of the progress bar.
constexpr int repaintEvery = 25;

QDateEdit *datePicker(QWidget *parent)
{
    // Starts on today's date, with a calendar popup and a day.month.year display.
    auto *picker = new QDateEdit(QDate::currentDate(), parent);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    return picker;
}

QString granted(int count)
{
    // No students gets its own message instead of a count; otherwise 1 takes the singular noun and
    // any other count the plural, e.g. 5 gives "...dla 5 studentów."
    if (count == 0)
        return QStringLiteral("Wybrany plan nie ma studentów; nie ustawiono żadnego okresu.");
    return QStringLiteral("Ustawiono okres bez odsetek dla %1 %2.")
        .arg(count)
        .arg(count == 1 ? QStringLiteral("studenta") : QStringLiteral("studentów"));
}

} // namespace

TuitionInterestFreeGroup::TuitionInterestFreeGroup(Database &database, TObiekty &obiekty, QWidget *parent)
    : QGroupBox(QStringLiteral("Odsetki"), parent)
    , m_database(database)
    , m_obiekty(obiekty)
    , m_plan(new QComboBox(this))
    , m_from(datePicker(this))
    , m_to(datePicker(this))
    , m_set(new QPushButton(QStringLiteral("Ustaw"), this))
    , m_progress(new QProgressBar(this))
{
    // A 0..1 range at value 0 shows an empty bar until a run sets the real range.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    // A long plan name must not widen the page; the open list shows it whole.
    m_plan->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_plan->setMinimumContentsLength(16);
    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("Plan:"), m_plan);
    layout->addRow(QStringLiteral("Od:"), m_from);
    layout->addRow(QStringLiteral("Do:"), m_to);
    layout->addRow(QString(), m_set);
    layout->addRow(m_progress);

    // Keeps the button tied to the selection: the placeholder at index 0 disables it.
    connect(m_plan, &QComboBox::currentIndexChanged, this, [this](int index) { m_set->setEnabled(index > 0); });
    connect(m_set, &QPushButton::clicked, this, &TuitionInterestFreeGroup::grant);
    fillPlans();
}

void TuitionInterestFreeGroup::showEvent(QShowEvent *event)
{
    QGroupBox::showEvent(event);
    fillPlans();
}

void TuitionInterestFreeGroup::fillPlans()
{
    // Remembers the chosen plan's text, empty while the placeholder is current, so the choice can
    // be restored after the list is rebuilt.
    const QString chosen = m_plan->currentIndex() > 0 ? m_plan->currentText() : QString();
    QStringList plans;
    m_obiekty.Plany.GetListaPlanow(plans);
    {
        // Blocks signals so clearing and refilling don't fire currentIndexChanged for intermediate
        // indices; the button state is set explicitly after the block instead.
        const QSignalBlocker quiet(m_plan);
        m_plan->clear();
        m_plan->addItem(wybierz);
        m_plan->addItems(plans);
        // A plan that has vanished gives -1 and falls back to the placeholder; e.g. a plan that
        // was at index 3 and is now second in the catalogue comes back at index 2.
        const int again = chosen.isEmpty() ? -1 : m_plan->findText(chosen);
        m_plan->setCurrentIndex(again > 0 ? again : 0);
    }
    m_set->setEnabled(m_plan->currentIndex() > 0);
}

void TuitionInterestFreeGroup::grant()
{
    // The plan id is looked up by its name in the catalogue; the placeholder gives -1, and any
    // negative id stops the grant.
    const int plan = m_plan->currentIndex() > 0 ? m_obiekty.Plany.GetID(m_plan->currentText()) : -1;
    if (plan < 0)
        return;
    const QDate od = m_from->date();
    const QDate to = m_to->date();
    // Equal dates pass, so a one-day period is allowed.
    if (od > to) {
        m_interaction.warn(
            this, title(), QStringLiteral("Data początku okresu (Od:) jest późniejsza niż data jego końca (Do:)."));
        return;
    }
    // Disabled for the whole run so the command cannot be started again while events are being
    // processed.
    m_set->setEnabled(false);
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    // A long plan name must not widen the page; the open list shows it whole.
    m_plan->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_plan->setMinimumContentsLength(16);
    // Stays -1 if grant throws, which suppresses the summary message at the end.
    int count = -1;
    try {
        count = PlanInterestFree(m_database).grant(plan, od, to, [this](int position, int all) {
            m_progress->setRange(0, all);
            m_progress->setValue(position);
            // Repaints on every 25th student and on the last; e.g. 60 students repaint at 25, 50
            // and 60. User input is held back, so clicks and keys wait until the run ends.
            if (position % repaintEvery == 0 || position == all)
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const DatabaseError &error) {
        // Clears the bar so a failed run doesn't look partly done.
        m_progress->setValue(0);
        m_interaction.warn(this, title(), error.serverText());
    }
    // Re-enabled from the current selection rather than unconditionally.
    m_set->setEnabled(m_plan->currentIndex() > 0);
    // Reached with 0 or more only when grant returned; 0 shows the no-students message.
    if (count >= 0)
        m_interaction.inform(this, title(), granted(count));
}
