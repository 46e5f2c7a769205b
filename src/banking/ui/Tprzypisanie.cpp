/*
 * A dialog that ties one statement transfer, held in m_record, to a student's charges. The
 * record's details sit at the top. The student comes from the record itself or from Szukaj, and
 * loadStudent fills the labels, recomputes the balance and sets the warnings. updateState sums the
 * chosen charges and enables OK only for a loaded student with at least one chosen charge, a sum
 * that formats the same as the transfer amount, and no warning showing. OK assigns through
 * confirm, and Do poczekalni moves the record to the waiting room; both set m_outcome and accept.
 */
#include "banking/ui/Tprzypisanie.h"

#include "accounts/BalanceEngine.h"
#include "accounts/ui/ChargeChooser.h"
#include "accounts/ui/CommandErrors.h"
#include "accounts/ui/StudentSearchDialog.h"
#include "accounts/ui/Tw_obciazenia.h"
#include "banking/StatementRecordMarkup.h"
#include "charging/ui/SerialChargeCommand.h"
#include "core/PolishDates.h"
#include "ui/MarkupListWidget.h"

#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The label starts hidden; loadStudent shows it when its condition holds.
QLabel *warning(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    label->hide();
    return label;
}

} // namespace

Tprzypisanie::Tprzypisanie(Context context, const StatementRecord &record, const QDate &date, const QSet<int> &taken,
                           QWidget *parent)
    : QDialog(parent)
    , m_context(std::move(context))
    , m_record(record)
    , m_date(date)
    , m_taken(taken)
    , m_details(new MarkupListWidget(this))
    , m_student(new QLabel(this))
    , m_plan(new QLabel(this))
    , m_recruited(new QLabel(this))
    , m_charges(new ChargeChooser({m_context.database, m_context.userName, m_context.today, m_context.interaction},
                                  this))
    , m_sum(new QLabel(this))
    , m_settled(warning(QStringLiteral("Konto rozliczone"), this))
    , m_closedMonth(warning(QStringLiteral("Miesiąc zamknięty"), this))
    , m_search(new QPushButton(QStringLiteral("Szukaj"), this))
    , m_generate(new QPushButton(QStringLiteral("Nalicz..."), this))
    , m_waitingRoom(new QPushButton(QStringLiteral("Do poczekalni"), this))
    , m_ok(new QPushButton(QStringLiteral("OK"), this))
{
    setWindowTitle(QStringLiteral("Przypisanie wpływu"));
    m_details->setSelectionMode(QAbstractItemView::NoSelection);
    m_details->setFocusPolicy(Qt::NoFocus);
    m_details->setRows(StatementRecordMarkup::details(m_record));
    // This leaves room for five detail lines. For example, with a 16-pixel font line each takes 24
    // pixels, 120 in all, plus the frame above and below.
    m_details->setFixedHeight(5 * (m_details->fontMetrics().height() + 8) + 2 * m_details->frameWidth());
    QFont bold = m_student->font();
    bold.setBold(true);
    m_student->setFont(bold);
    m_sum->setFont(bold);
    m_charges->addTool(m_generate);

    auto *student = new QHBoxLayout;
    student->addWidget(m_student, 1);
    student->addWidget(m_search);
    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Student:"), student);
    fields->addRow(QStringLiteral("Plan:"), m_plan);
    fields->addRow(QStringLiteral("Data rekrutacji elektronicznej:"), m_recruited);

    auto *hint = new QLabel(
        QStringLiteral("Aby zatwierdzić przypisanie, suma wybranych obciążeń musi być równa wpłacie z wyciągu. "), this);
    hint->setWordWrap(true);
    auto *sum = new QHBoxLayout;
    sum->addWidget(new QLabel(QStringLiteral("Suma wybranych obciążeń:"), this));
    sum->addWidget(m_sum);
    sum->addStretch(1);
    sum->addWidget(m_settled);
    sum->addWidget(m_closedMonth);

    auto *cancel = new QPushButton(QStringLiteral("Anuluj"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_waitingRoom);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    m_ok->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_details);
    layout->addLayout(fields);
    layout->addWidget(m_charges, 1);
    layout->addLayout(sum);
    layout->addWidget(hint);
    layout->addLayout(buttons);
    resize(760, 620);

    connect(m_charges, &ChargeChooser::chosenChanged, this, &Tprzypisanie::updateState);
    connect(m_search, &QPushButton::clicked, this, &Tprzypisanie::search);
    connect(m_generate, &QPushButton::clicked, this, &Tprzypisanie::generate);
    connect(m_ok, &QPushButton::clicked, this, &Tprzypisanie::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_waitingRoom, &QPushButton::clicked, this, [this] {
        // The record loses its student and charges but keeps the whole transfer amount.
        m_record.studentId = StatementRecord::waitingRoom;
        m_record.studentName = QStringLiteral("[POCZEKALNIA]");
        m_record.album.clear();
        m_record.chargeIds.clear();
        m_record.chargeTitles = StatementRecord::notAssigned();
        m_record.amount = m_record.transfer.amount;
        m_outcome = Outcome::WaitingRoom;
        accept();
    });

    // Charges already assigned on this statement are marked here, and confirm refuses them as
    // well.
    m_charges->markTaken(m_taken);
    m_generate->setEnabled(false);
    // A record that already has a student reopens with that student and its earlier charges
    // chosen.
    if (m_record.hasStudent()) {
        loadStudent(m_record.studentId);
        m_charges->choose(m_record.chargeIds);
    }
    updateState();
}

void Tprzypisanie::setWaitingRoomOffered(bool offered)
{
    m_waitingRoom->setVisible(offered);
}

void Tprzypisanie::loadStudent(int studentId)
{
    CommandErrors::run(this, m_context.interaction, [&] {
        StatementAssignment assignment(m_context.database);
        m_loaded = assignment.student(studentId);
        // An unknown student leaves the labels and warnings as they were; below, the chooser gets
        // student 0 and Nalicz... stays disabled.
        if (!m_loaded)
            return;
        m_student->setText(QStringLiteral("%1 %2 (%3)").arg(m_loaded->firstName, m_loaded->surname, m_loaded->album));
        m_plan->setText(m_loaded->plan);
        m_recruited->setText(PolishDates::dateInWords(m_loaded->recruited));
        // The charges are judged against an up-to-date balance.
        BalanceEngine engine(m_context.database);
        engine.setUserName(m_context.userName);
        engine.recompute(studentId);
        m_settled->setVisible(m_loaded->settled);
        m_closedMonth->setVisible(assignment.monthClosed(studentId, m_date));
    });
    m_charges->setStudent(m_loaded ? m_loaded->id : 0);
    // The chooser's tools, Nalicz... among them, show only for a student whose account is not
    // settled and whose month is not closed.
    m_charges->setToolsVisible(m_loaded && m_settled->isHidden() && m_closedMonth->isHidden());
    m_generate->setEnabled(m_loaded.has_value());
    updateState();
}

void Tprzypisanie::updateState()
{
    const QList<int> chosen = m_charges->chargeIds();
    Money sum;
    // With nothing chosen, the sum stays at the default Money and OK stays off.
    if (!chosen.isEmpty())
        CommandErrors::run(this, m_context.interaction,
                           [&] { sum = StatementAssignment(m_context.database).choice(chosen).sum; });
    const QString sumText = StatementRecordMarkup::amountText(sum);
    m_sum->setText(sumText);
    // The sums are compared as formatted text, so amounts that format alike count as equal.
    m_ok->setEnabled(m_loaded && !chosen.isEmpty() && sumText == StatementRecordMarkup::amountText(m_record.transfer.amount)
                     && m_settled->isHidden() && m_closedMonth->isHidden());
}

void Tprzypisanie::search()
{
    StudentSearchDialog dialog(m_context.database, false, this);
    if (m_context.interaction.run(dialog) != QDialog::Accepted)
        return;
    // A cancelled search, or one without a result, keeps the current student.
    if (const std::optional<StudentSearch::DialogRow> found = dialog.finds())
        loadStudent(found->id);
}

void Tprzypisanie::generate()
{
    if (!m_loaded)
        return;
    Tw_obciazenia progress(this);
    // The student is reloaded only when the command reports success, which brings the new charges
    // into the chooser.
    if (SerialChargeCommand::run(m_context.database, m_context.catalogue, m_loaded->id, m_context.userName,
                                 QDateTime::currentDateTime(), false, progress, m_context.interaction, this))
        loadStudent(m_loaded->id);
}

void Tprzypisanie::confirm()
{
    if (!m_loaded)
        return;
    const QList<int> chosen = m_charges->chargeIds();
    // A single charge already taken on this statement cancels the whole assignment, and nothing is
    // written.
    for (const int id : chosen) {
        if (m_taken.contains(id)) {
            m_context.interaction.warn(this, windowTitle(),
                                       QStringLiteral("Obciążenie już przypisano na tym wyciągu. Operacja anulowana"));
            return;
        }
    }
    bool assigned = false;
    CommandErrors::run(this, m_context.interaction, [&] {
        StatementAssignment::assign(m_record, *m_loaded, StatementAssignment(m_context.database).choice(chosen));
        // The flag is set only when assign returns, so a failure there leaves the dialog open with
        // its outcome unchanged.
        assigned = true;
    });
    if (!assigned)
        return;
    m_outcome = Outcome::Assigned;
    accept();
}
