/*
 * Shows, for the specialisation chosen by name and direction name, each charge title next to the
 * title printed on the invoice, and lets the user change the latter. reload first calls
 * InvoiceTitles::fill to add missing titles, then lists them. showSpecialisation only stores the
 * names and reloads at once only while the tab is visible; otherwise showEvent does it. Change, or
 * a double-click, opens TfrmTytulFaktury for the current row, writes the result and reloads.
 */
#include "charging/ui/TuitionInvoiceTitlesTab.h"

#include "charging/InvoiceTitles.h"
#include "charging/ui/TfrmTytulFaktury.h"
#include "core/DatabaseError.h"
#include "ui/ReadOnlyGrid.h"
#include "ui/TextTableModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
const QString caption = QStringLiteral("Tytuły faktur");
}

TuitionInvoiceTitlesTab::TuitionInvoiceTitlesTab(Database &database, QWidget *parent)
    : QWidget(parent)
    , m_database(database)
    , m_rows(new TextTableModel({QStringLiteral("Tytuł obciążenia"), QStringLiteral("Tytuł na fakturze")}, {}, this))
    , m_grid(ReadOnlyGrid::create(m_rows, this))
    , m_change(new QPushButton(QStringLiteral("Zmień"), this))
{
    // All columns share the width equally.
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    auto *commands = new QHBoxLayout;
    commands->addWidget(m_change);
    commands->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_grid, 1);
    layout->addLayout(commands);

    connect(m_change, &QPushButton::clicked, this, &TuitionInvoiceTitlesTab::change);
    connect(m_grid, &QTableView::doubleClicked, this, &TuitionInvoiceTitlesTab::change);
    // Disabled until a reload finds at least one row.
    m_change->setEnabled(false);
}

void TuitionInvoiceTitlesTab::showSpecialisation(const QString &nazwaSpec, const QString &nazwaKier)
{
    m_nazwaSpec = nazwaSpec;
    m_nazwaKier = nazwaKier;
    // A hidden tab defers the database work to showEvent.
    if (isVisible())
        reload();
}

void TuitionInvoiceTitlesTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    reload();
}

void TuitionInvoiceTitlesTab::reload()
{
    QList<TextTableModel::Row> rows;
    // An empty specialisation name leaves the grid empty and the button disabled.
    if (!m_nazwaSpec.isEmpty()) {
        try {
            InvoiceTitles titles(m_database);
            // fill runs before list so newly needed titles appear in the same reload; if either
            // throws, the grid is left empty.
            titles.fill(m_nazwaSpec, m_nazwaKier);
            for (const InvoiceTitles::Row &row : titles.list(m_nazwaSpec, m_nazwaKier))
                rows.append({row.idrz, {row.zaCo, row.tytulFaktury}});
        } catch (const DatabaseError &error) {
            m_interaction.warn(this, caption, error.serverText());
        }
    }
    m_rows->setRows(std::move(rows));
    m_change->setEnabled(m_rows->rowCount() > 0);
    // Selecting the first row gives change() a valid current row to start from.
    if (m_rows->rowCount() > 0)
        m_grid->selectRow(0);
}

void TuitionInvoiceTitlesTab::change()
{
    const int row = m_grid->currentIndex().row();
    const int idrz = m_rows->idAt(row);
    // An id of 0 is treated as no row to change.
    if (idrz == 0)
        return;
    const QStringList &cells = m_rows->rows().at(row).cells;
    // The dialog is given the charge title and the current invoice title; value() yields an empty
    // string for a missing cell.
    TfrmTytulFaktury dialog(cells.value(0), cells.value(1), this);
    if (m_interaction.run(dialog) != QDialog::Accepted)
        return;
    try {
        InvoiceTitles(m_database).setInvoiceTitle(idrz, dialog.tytulFaktury());
    } catch (const DatabaseError &error) {
        m_interaction.warn(this, caption, error.serverText());
    }
    // Reloads even after a failed write so the grid matches the database, then reselects the same
    // row number.
    reload();
    m_grid->selectRow(row);
}
