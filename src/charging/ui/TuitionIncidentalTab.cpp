/*
 * Manages incidental charge schemes and their instalments in two panes split side by side. The
 * scheme list is read on the first show and cached in m_schemes. Selecting a row triggers
 * showInstalments(), which reads that scheme's instalments into m_shownInstalments and the grid.
 * Every change goes through write(), which turns a DatabaseError into a warning, and is then
 * redisplayed: scheme edits refresh the cache and reselect a scheme by idi, while instalment edits
 * re-read the current scheme's rows.
 */
#include "charging/ui/TuitionIncidentalTab.h"

#include "charging/ui/InstalmentGrid.h"
#include "charging/ui/SchemeNameDialog.h"
#include "charging/ui/Tfrmczesne.h"
#include "charging/ui/Tfrmob.h"
#include "core/DatabaseError.h"
#include "ui/FlowLayout.h"
#include "ui/ReadOnlyGrid.h"
#include "ui/TextTableModel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Title of every database warning this tab shows.
const QString caption = QStringLiteral("Czesne incydentalne");
}

TuitionIncidentalTab::TuitionIncidentalTab(Database &database, QWidget *parent)
    : QWidget(parent)
    , m_database(database)
    , m_schemeModel(new TextTableModel({QStringLiteral("Nazwa schematu")}, {}, this))
    , m_schemeView(ReadOnlyGrid::create(m_schemeModel, this))
    , m_addScheme(new QPushButton(QStringLiteral("Dodaj"), this))
    , m_changeScheme(new QPushButton(QStringLiteral("Zmień"), this))
    , m_removeScheme(new QPushButton(QStringLiteral("Usuń"), this))
    , m_instalments(new InstalmentGrid(InstalmentGrid::Dodaj | InstalmentGrid::Zmien | InstalmentGrid::Usun, this))
{
    m_schemeView->horizontalHeader()->setStretchLastSection(true);

    auto *schemeBox = new QGroupBox(QStringLiteral("Lista schematów"), this);
    auto *schemeCommands = new FlowLayout;
    for (QPushButton *button : {m_addScheme, m_changeScheme, m_removeScheme})
        schemeCommands->addWidget(button);
    auto *schemeLayout = new QVBoxLayout(schemeBox);
    schemeLayout->addWidget(m_schemeView, 1);
    schemeLayout->addLayout(schemeCommands);

    auto *instalmentBox = new QGroupBox(QStringLiteral("Lista rat w schemacie"), this);
    auto *instalmentLayout = new QVBoxLayout(instalmentBox);
    instalmentLayout->setContentsMargins(0, 0, 0, 0);
    instalmentLayout->addWidget(m_instalments);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(schemeBox);
    splitter->addWidget(instalmentBox);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);

    connect(m_addScheme, &QPushButton::clicked, this, &TuitionIncidentalTab::addScheme);
    connect(m_changeScheme, &QPushButton::clicked, this, &TuitionIncidentalTab::renameScheme);
    connect(m_removeScheme, &QPushButton::clicked, this, &TuitionIncidentalTab::removeScheme);
    connect(m_schemeView, &QTableView::doubleClicked, this, &TuitionIncidentalTab::renameScheme);
    connect(m_schemeView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TuitionIncidentalTab::showInstalments);
    connect(m_instalments, &InstalmentGrid::addRequested, this, &TuitionIncidentalTab::addInstalments);
    connect(m_instalments, &InstalmentGrid::changeRequested, this, &TuitionIncidentalTab::changeInstalment);
    connect(m_instalments, &InstalmentGrid::removeRequested, this, &TuitionIncidentalTab::removeInstalment);
    // With the cache still empty, this shows no rows, disables Zmień and Usuń, and marks the
    // instalment grid unavailable until the first reload.
    showSchemes(0);
}

void TuitionIncidentalTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Reads from the database only on the first show; later shows keep what was loaded until
    // reload() is called.
    if (!m_loaded)
        reload();
}

void TuitionIncidentalTab::reload()
{
    m_loaded = true;
    // Taken before the list is re-read, because showSchemes() resets the model and loses the
    // selection.
    const int chosen = currentScheme();
    // If the read fails, the old cache stays and is shown again.
    write([this] { m_schemes = IncidentalSchemes(m_database).schemes(); });
    showSchemes(chosen);
}

int TuitionIncidentalTab::currentScheme() const
{
    const QModelIndexList selected = m_schemeView->selectionModel()->selectedRows();
    return selected.isEmpty() ? 0 : m_schemeModel->idAt(selected.first().row());
}

void TuitionIncidentalTab::showSchemes(int idi)
{
    QList<TextTableModel::Row> rows;
    rows.reserve(m_schemes.size());
    for (const IncidentalSchemes::Scheme &scheme : std::as_const(m_schemes))
        rows.append({scheme.idi, {scheme.opis}});
    m_schemeModel->setRows(std::move(rows));
    // With no rows nothing can be selected, so no selection signal fires and the instalment pane
    // is cleared directly.
    if (m_schemeModel->rowCount() == 0) {
        showInstalments();
        return;
    }
    int line = 0;
    // Example: for rows with ids 7, 9 and 12 and idi 9, line stops at 1; for idi 0 or a removed id
    // it runs to 3, and row 0 is selected instead.
    while (line < m_schemeModel->rowCount() && m_schemeModel->idAt(line) != idi)
        ++line;
    // The reset emptied the selection, so selecting shows the instalments.
    m_schemeView->selectRow(line < m_schemeModel->rowCount() ? line : 0);
}

void TuitionIncidentalTab::showInstalments()
{
    const int idi = currentScheme();
    m_changeScheme->setEnabled(idi != 0);
    m_removeScheme->setEnabled(idi != 0);
    // Emptied first, so a failed read leaves an empty grid rather than the previous scheme's rows.
    m_shownInstalments.clear();
    if (idi != 0)
        write([&] { m_shownInstalments = IncidentalSchemes(m_database).instalments(idi); });
    QList<TextTableModel::Row> rows;
    rows.reserve(m_shownInstalments.size());
    for (const IncidentalSchemes::Instalment &instalment : std::as_const(m_shownInstalments))
        rows.append(InstalmentGrid::row(instalment.idraty, instalment.data, instalment.tytul, instalment.czesne,
                                        instalment.lcid));
    m_instalments->setRows(std::move(rows));
    m_instalments->setAvailable(idi != 0);
}

void TuitionIncidentalTab::addScheme()
{
    SchemeNameDialog dialog(QString(), this);
    if (m_interaction.run(dialog) != QDialog::Accepted)
        return;
    // Stays 0 if the insert throws, and the first scheme is then selected.
    int added = 0;
    write([&] {
        IncidentalSchemes schemes(m_database);
        added = schemes.addScheme(dialog.name());
        // Re-read in the same operation, so the cache holds the new scheme and its idi.
        m_schemes = schemes.schemes();
    });
    showSchemes(added);
}

void TuitionIncidentalTab::renameScheme()
{
    const int idi = currentScheme();
    // The current name comes from the cached list; when the selected idi is not in it, nothing
    // happens.
    const auto scheme = std::find_if(m_schemes.cbegin(), m_schemes.cend(),
                                     [idi](const IncidentalSchemes::Scheme &s) { return s.idi == idi; });
    if (scheme == m_schemes.cend())
        return;
    SchemeNameDialog dialog(scheme->opis, this);
    if (m_interaction.run(dialog) != QDialog::Accepted)
        return;
    write([&] {
        IncidentalSchemes schemes(m_database);
        schemes.renameScheme(idi, dialog.name());
        m_schemes = schemes.schemes();
    });
    showSchemes(idi);
}

void TuitionIncidentalTab::removeScheme()
{
    const int idi = currentScheme();
    if (idi == 0)
        return;
    write([&] {
        IncidentalSchemes schemes(m_database);
        schemes.removeScheme(idi);
        m_schemes = schemes.schemes();
    });
    // The removed scheme's row is gone, so the first remaining scheme is selected, or the pane is
    // emptied when none remain.
    showSchemes(0);
}

void TuitionIncidentalTab::addInstalments()
{
    const int idi = currentScheme();
    if (idi == 0)
        return;
    // Tfrmob::ask loads its own titles and currencies and reports its own read errors, so an empty
    // result covers both a cancel and a failed read.
    const std::optional<Tfrmob::Entry> asked = Tfrmob::ask(m_database, m_today(), m_interaction, this);
    if (!asked)
        return;
    const Tfrmob::Entry &entry = *asked;
    write([&] {
        IncidentalSchemes schemes(m_database);
        // A series is handed over with its template and month count; a single charge uses its
        // title and date as entered.
        if (entry.series)
            schemes.addSeries(idi, entry.amount, entry.date, entry.count, entry.title, entry.lcid);
        else
            schemes.addInstalment(idi, entry.amount, entry.date, entry.title, entry.lcid);
    });
    showInstalments();
}

void TuitionIncidentalTab::changeInstalment(int idraty)
{
    const auto instalment =
        std::find_if(m_shownInstalments.cbegin(), m_shownInstalments.cend(),
                     [idraty](const IncidentalSchemes::Instalment &i) { return i.idraty == idraty; });
    // Only instalments currently listed can be edited; an idraty that matches none of them is
    // ignored.
    if (instalment == m_shownInstalments.cend())
        return;
    // The found instalment's fields seed the dialog in the order of Tfrmczesne::Instalment:
    // amount, date, title, currency.
    const std::optional<Tfrmczesne::Instalment> edited = Tfrmczesne::ask(
        m_database, {instalment->czesne, instalment->data, instalment->tytul, instalment->lcid}, m_interaction, this);
    if (!edited)
        return;
    write([&] {
        IncidentalSchemes(m_database).changeInstalment(idraty, edited->czesne, edited->data, edited->tytul, edited->lcid);
    });
    showInstalments();
}

void TuitionIncidentalTab::removeInstalment(int idraty)
{
    // An idraty of 0 is treated as no row chosen.
    if (idraty == 0)
        return;
    write([&] { IncidentalSchemes(m_database).removeInstalment(idraty); });
    showInstalments();
}

bool TuitionIncidentalTab::write(const std::function<void()> &operation)
{
    // Only DatabaseError is caught; any other exception still propagates.
    try {
        operation();
        return true;
    } catch (const DatabaseError &error) {
        m_interaction.warn(this, caption, error.serverText());
        return false;
    }
}
