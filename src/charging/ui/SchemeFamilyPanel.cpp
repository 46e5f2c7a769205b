/*
 * Shows one family of schemes as tabs, one InstalmentGrid per instalment kind, with a line below
 * them. The tab index equals the SchemeKind value. The non-standard family has three tabs and the
 * standard family has four, adding Raty 6. Each grid's signals are forwarded with the tab's kind
 * attached. show() fills every grid from the matching array of SpecialisationSchemes. The line
 * under the tabs is recomputed by SchemeLine whenever the schemes or the current tab change.
 */
#include "charging/ui/SchemeFamilyPanel.h"

#include "charging/SchemeLine.h"
#include "charging/ui/InstalmentGrid.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Converts each scheme row into a grid row, keeping idraty as the row id.
QList<TextTableModel::Row> shown(const Scheme &scheme)
{
    QList<TextTableModel::Row> rows;
    rows.reserve(scheme.size());
    for (const SchemeRow &row : scheme)
        rows.append(InstalmentGrid::row(row.idraty, row.data, row.tytul, row.czesne, row.lcid));
    return rows;
}

} // namespace

SchemeFamilyPanel::SchemeFamilyPanel(SchemeFamily family, QWidget *parent)
    : QWidget(parent)
    , m_family(family)
    , m_kinds(new QTabWidget(this))
    , m_line(new QLabel(this))
{
    const bool standard = family == SchemeFamily::Standard;
    // The standard family adds Kopiuj do: 63 (1|2|4|8|16|32) against 31 for the non-standard
    // family.
    const int commands = InstalmentGrid::Dodaj | InstalmentGrid::Zmien | InstalmentGrid::Usun | InstalmentGrid::Kopiuj
                         | InstalmentGrid::Wklej | (standard ? InstalmentGrid::KopiujDo : 0);
    const char *captions[] = {"Raty miesięczne", "Raty semestralne", "Raty roczne", "Raty 6"};
    // Tab order matches SchemeKind, so captions[kind] and SchemeKind(kind) name the same kind.
    for (int kind = 0; kind < (standard ? 4 : 3); ++kind) {
        auto *grid = new InstalmentGrid(commands, m_kinds);
        m_grids.append(grid);
        m_kinds->addTab(grid, QString::fromUtf8(captions[kind]));
        // The kind is captured per tab so the forwarded add, change and remove signals say which
        // grid sent them.
        const SchemeKind schemeKind = SchemeKind(kind);
        connect(grid, &InstalmentGrid::addRequested, this, [this, schemeKind] { emit addRequested(schemeKind); });
        connect(grid, &InstalmentGrid::changeRequested, this,
                [this, schemeKind](int id) { emit changeRequested(schemeKind, id); });
        connect(grid, &InstalmentGrid::removeRequested, this,
                [this, schemeKind](int id) { emit removeRequested(schemeKind, id); });
        connect(grid, &InstalmentGrid::copyRequested, this, &SchemeFamilyPanel::copyRequested);
        connect(grid, &InstalmentGrid::pasteRequested, this, &SchemeFamilyPanel::pasteRequested);
        connect(grid, &InstalmentGrid::copyToRequested, this, &SchemeFamilyPanel::copyToRequested);
    }
    m_line->setObjectName(QStringLiteral("linia"));
    m_line->setWordWrap(true);
    m_line->setStyleSheet(QStringLiteral("color: #1d4f91; font-weight: bold;"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_kinds, 1);
    layout->addWidget(m_line);
    connect(m_kinds, &QTabWidget::currentChanged, this, &SchemeFamilyPanel::updateLine);
}

void SchemeFamilyPanel::show(const SpecialisationSchemes *schemes)
{
    // Only the pointer is kept. updateLine dereferences it on later tab changes, so the schemes
    // must stay alive until show is called again.
    m_schemes = schemes;
    for (int kind = 0; kind < m_grids.size(); ++kind) {
        InstalmentGrid *grid = m_grids[kind];
        // With null, every grid is emptied and made unavailable, and the line is cleared.
        if (!schemes)
            grid->setRows({});
        else if (m_family == SchemeFamily::NonStandard)
            grid->setRows(shown(schemes->nonStandard[kind]));
        else
            grid->setRows(shown(schemes->standard[kind]));
        grid->setAvailable(schemes != nullptr);
    }
    updateLine();
}

SchemeKind SchemeFamilyPanel::currentKind() const
{
    // Relies on the tab index matching the SchemeKind value.
    return SchemeKind(m_kinds->currentIndex());
}

void SchemeFamilyPanel::showFirstKind()
{
    m_kinds->setCurrentIndex(0);
}

InstalmentGrid *SchemeFamilyPanel::grid(SchemeKind kind) const
{
    // value() returns null outside the list. For example, SixInstalments on a non-standard panel
    // gives nullptr.
    return m_grids.value(int(kind));
}

void SchemeFamilyPanel::updateLine()
{
    m_line->setText(m_schemes ? SchemeLine::text(m_family, currentKind(), *m_schemes) : QString());
}
