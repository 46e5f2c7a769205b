/*
 * Shows the interest-rate periods in a three-column grid and lets the user add, change or delete
 * them. Each route that alters data ends in showRows, which reads all periods again through
 * m_periods, rebuilds the grid and then reselects a period by its idp, so the selection follows a
 * period rather than a row index. Adding and changing go through Tfrmproc with the page's
 * UserInteraction, which setInteraction can replace. Database failures while reading or deleting
 * are shown as warnings, not passed on.
 */
#include "accounts/ui/InterestRatePage.h"

#include "accounts/ui/CommandErrors.h"
#include "accounts/ui/Tfrmproc.h"
#include "core/DatabaseError.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// The flags leave out Qt::ItemIsEditable, so the cell can be selected but not edited in place.
QTableWidgetItem *cell(const QString &text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(alignment);
    return item;
}
} // namespace

InterestRatePage::InterestRatePage(Database &database, QWidget *parent)
    : QWidget(parent)
    , m_periods(database)
    , m_table(new QTableWidget(0, 3, this))
    , m_add(new QPushButton(QStringLiteral("Dodaj"), this))
    , m_change(new QPushButton(QStringLiteral("Zmień"), this))
    , m_remove(new QPushButton(QStringLiteral("Usuń"), this))
{
    m_table->setHorizontalHeaderLabels({QStringLiteral("Od"), QStringLiteral("Do"), QStringLiteral("Procent")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 8);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_change);
    buttons->addWidget(m_remove);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);

    connect(m_add, &QPushButton::clicked, this, &InterestRatePage::add);
    connect(m_change, &QPushButton::clicked, this, &InterestRatePage::change);
    connect(m_remove, &QPushButton::clicked, this, &InterestRatePage::remove);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &InterestRatePage::updateButtons);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, &InterestRatePage::change);
    // No row is selected yet, so currentPeriod gives nullopt and showRows receives -1.
    reload();
}

void InterestRatePage::reload()
{
    // The selection is read before the grid is rebuilt, because setRowCount and setItem replace
    // the items it refers to.
    const std::optional<InterestRatePeriods::Row> current = currentPeriod();
    showRows(current ? current->idp : -1);
}

std::optional<InterestRatePeriods::Row> InterestRatePage::currentPeriod() const
{
    const QList<QTableWidgetItem *> selected = m_table->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    // QList::value gives a default-constructed Row when the grid row lies outside m_rows, instead
    // of failing.
    return m_rows.value(selected.first()->row());
}

bool InterestRatePage::choose(int idp)
{
    // The first row with a matching idp wins; an idp not present, such as -1, clears the selection
    // and returns false.
    for (int row = 0; row < m_rows.size(); ++row) {
        if (m_rows[row].idp == idp) {
            m_table->selectRow(row);
            return true;
        }
    }
    m_table->clearSelection();
    return false;
}

void InterestRatePage::showRows(int currentIdp)
{
    try {
        m_rows = m_periods.rows();
    } catch (const DatabaseError &error) {
        // When reading fails the grid is emptied rather than left with old rows, and the warning
        // carries the server's text.
        m_rows.clear();
        m_interaction.warn(this, CommandErrors::caption, error.serverText());
    }
    // The percent is written with two decimals in the default locale's notation, so 7.5 shows as
    // 7.50 or 7,50 depending on its decimal separator.
    const QLocale locale;
    const QString dayFormat = QStringLiteral("dd.MM.yyyy");
    m_table->setRowCount(int(m_rows.size()));
    for (int row = 0; row < m_rows.size(); ++row) {
        const InterestRatePeriods::Row &period = m_rows[row];
        m_table->setItem(row, 0, cell(period.od.toString(dayFormat)));
        m_table->setItem(row, 1, cell(period.to.toString(dayFormat)));
        m_table->setItem(row, 2, cell(locale.toString(period.procent, 'f', 2), Qt::AlignRight | Qt::AlignVCenter));
    }
    choose(currentIdp);
    // Called by hand because clearing an already empty selection emits no itemSelectionChanged,
    // which would leave the buttons as they were.
    updateButtons();
}

void InterestRatePage::add()
{
    // On success addPeriod gives the new period's idp, which is then selected; otherwise the grid
    // is not reread.
    if (const std::optional<int> idp = Tfrmproc::addPeriod(this, m_periods, m_interaction))
        showRows(*idp);
}

void InterestRatePage::change()
{
    const std::optional<InterestRatePeriods::Row> period = currentPeriod();
    // Double-clicking a cell also lands here; with no selected period nothing happens.
    if (period && Tfrmproc::changePeriod(this, m_periods, *period, m_interaction))
        showRows(period->idp);
}

void InterestRatePage::remove()
{
    const std::optional<InterestRatePeriods::Row> period = currentPeriod();
    if (!period)
        return;
    try {
        m_periods.remove(period->idp);
    } catch (const DatabaseError &error) {
        m_interaction.warn(this, CommandErrors::caption, error.serverText());
    }
    // The grid is reread even when deleting failed, and -1 leaves no row selected.
    showRows(-1);
}

void InterestRatePage::updateButtons()
{
    const bool chosen = !m_table->selectedItems().isEmpty();
    m_change->setEnabled(chosen);
    m_remove->setEnabled(chosen);
}
