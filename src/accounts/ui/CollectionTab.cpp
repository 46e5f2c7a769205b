/*
 * Lists a student's payment-demand records from DemandRecords in a two-column grid, and keeps the
 * student's no-print flag and date. setStudent stores the student and currency, and reload
 * rebuilds m_rows and the grid; grid rows match m_rows by index. Add and change ask through
 * m_editor, the "Wezwanie" dialog unless replaced. Add, change and remove then store and reload,
 * each step inside CommandErrors::run so a failure shows a box instead of escaping the slot.
 */
#include "accounts/ui/CollectionTab.h"

#include "accounts/ui/CommandErrors.h"
#include "accounts/ui/DemandDialog.h"
#include "core/AccountDisplay.h"
#include "core/PolishDates.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

CollectionTab::CollectionTab(Database &database, QWidget *parent)
    : QWidget(parent)
    , m_records(database)
    , m_clock([] { return QDateTime::currentDateTime(); })
    , m_grid(new QTableWidget(0, 2, this))
    , m_add(new QPushButton(QStringLiteral("Dodaj..."), this))
    , m_change(new QPushButton(QStringLiteral("Zmień..."), this))
    , m_remove(new QPushButton(QStringLiteral("Usuń"), this))
    , m_noPrint(new QCheckBox(QStringLiteral("Nie drukuj na liście do dnia:"), this))
    , m_noPrintDate(new QDateEdit(this))
{
    // The dialog starts from the values passed in and writes them back only when accepted.
    m_editor = [this](QDateTime &data, Money &naKwote) {
        DemandDialog dialog(data, naKwote, this);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        data = dialog.data();
        naKwote = dialog.naKwote();
        return true;
    };
    m_grid->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Kwota")});
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells cannot be edited in place; changes go through m_editor.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_noPrintDate->setCalendarPopup(true);
    m_noPrintDate->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));

    auto *commands = new QHBoxLayout;
    commands->addWidget(m_add);
    commands->addWidget(m_change);
    commands->addWidget(m_remove);
    commands->addSpacing(24);
    commands->addWidget(m_noPrint);
    commands->addWidget(m_noPrintDate);
    commands->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(commands);

    connect(m_add, &QPushButton::clicked, this, &CollectionTab::add);
    connect(m_change, &QPushButton::clicked, this, &CollectionTab::change);
    connect(m_remove, &QPushButton::clicked, this, &CollectionTab::remove);
    // Ticking or unticking enables the date and stores both at once.
    connect(m_noPrint, &QCheckBox::toggled, this, [this](bool ticked) {
        m_noPrintDate->setEnabled(ticked);
        saveNoPrint();
    });
    // Saved at each change: a date chosen in the calendar does not finish the editing, and
    // another student may be shown before the field loses the focus.
    connect(m_noPrintDate, &QDateEdit::dateChanged, this, &CollectionTab::saveNoPrint);
}

void CollectionTab::setStudent(int studentId, const QVariant &lcid)
{
    m_studentId = studentId;
    m_lcid = lcid;
    reload();
}

void CollectionTab::reload()
{
    // With no student, the list is emptied without asking the database.
    m_rows = m_studentId != 0 ? m_records.of(m_studentId) : QList<DemandRecords::Record>{};
    m_grid->setRowCount(int(m_rows.size()));
    for (int row = 0; row < m_rows.size(); ++row) {
        m_grid->setItem(row, 0, new QTableWidgetItem(PolishDates::dateInWords(m_rows.at(row).data.date())));
        auto *amount = new QTableWidgetItem(AccountDisplay::amount(m_rows.at(row).naKwote, m_lcid));
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_grid->setItem(row, 1, amount);
    }
    // The last row becomes current, so "Zmień..." and "Usuń" act on it until another row is
    // chosen.
    if (!m_rows.isEmpty())
        m_grid->selectRow(int(m_rows.size()) - 1);
    m_change->setEnabled(!m_rows.isEmpty());
    m_remove->setEnabled(!m_rows.isEmpty());
    m_add->setEnabled(m_studentId != 0);

    const DemandRecords::NoPrint noPrint = m_studentId != 0 ? m_records.noPrint(m_studentId) : DemandRecords::NoPrint{};
    // Blocked so that showing the loaded values does not call saveNoPrint and write them straight
    // back.
    const QSignalBlocker quietBox(m_noPrint);
    const QSignalBlocker quietDate(m_noPrintDate);
    m_noPrint->setChecked(noPrint.enabled);
    m_noPrint->setEnabled(m_studentId != 0);
    // With no stored date the field shows today from m_clock, so it is never left blank.
    m_noPrintDate->setDate(noPrint.until.isValid() ? noPrint.until : m_clock().date());
    m_noPrintDate->setEnabled(noPrint.enabled);
}

int CollectionTab::currentRecordId() const
{
    const int row = m_grid->currentRow();
    // currentRow is -1 when no row is current, which maps to id 0.
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).id : 0;
}

void CollectionTab::add()
{
    // A new record starts at the current moment with a default Money amount.
    QDateTime data = m_clock();
    Money naKwote;
    if (m_studentId == 0 || !m_editor(data, naKwote))
        return;
    // The reload is a separate run, so the grid is rebuilt even after a failed add, and a failed
    // reload is reported on its own.
    CommandErrors::run(this, [&] { m_records.add(m_studentId, data, naKwote); });
    CommandErrors::run(this, [this] { reload(); });
}

void CollectionTab::change()
{
    const int row = m_grid->currentRow();
    if (row < 0 || row >= m_rows.size())
        return;
    QDateTime data = m_rows.at(row).data;
    Money naKwote = m_rows.at(row).naKwote;
    if (!m_editor(data, naKwote))
        return;
    // m_rows is still the list the row was read from, because the reload only comes after the
    // change.
    CommandErrors::run(this, [&] { m_records.change(m_studentId, m_rows.at(row).id, data, naKwote); });
    CommandErrors::run(this, [this] { reload(); });
}

void CollectionTab::remove()
{
    const int id = currentRecordId();
    if (id == 0)
        return;
    CommandErrors::run(this, [this, id] { m_records.remove(m_studentId, id); });
    CommandErrors::run(this, [this] { reload(); });
}

void CollectionTab::saveNoPrint()
{
    if (m_studentId == 0)
        return;
    // The date is stored even while the box is unticked.
    CommandErrors::run(this, [this] { m_records.setNoPrint(m_studentId, {m_noPrint->isChecked(), m_noPrintDate->date()}); });
}
