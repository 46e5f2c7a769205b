/*
 * Builds the tuition page: the level selectors on top, a side column with the amounts, charging
 * and interest-free groups, and tabs holding the two scheme families and the other views. Changes
 * in the selectors or in the "Kod:" list lead to reloadSchemes. It loads the chosen
 * specialisation's schemes, shows them in both family panels and passes the choice to the child
 * tabs. m_chosen, set there, gates every editing and charging command. Each database write goes
 * through write(), which turns DatabaseError and std::runtime_error into warnings, and most
 * commands reload the schemes afterwards. pageShown fills the codes and selectors only on the
 * first call.
 */
#include "charging/ui/TuitionPage.h"

#include "accounts/BalanceEngine.h"
#include "catalogue/TObiekty.h"
#include "catalogue/ui/StudyLevelSelectors.h"
#include "catalogue/ui/TfrmKopiowanie.h"
#include "charging/PromotionCodes.h"
#include "charging/SchemeCopying.h"
#include "charging/SchemeRowTitles.h"
#include "charging/SchemeRows.h"
#include "charging/SpecialisationChargeGeneration.h"
#include "charging/StudentsOfLevel.h"
#include "charging/ui/InstalmentGrid.h"
#include "charging/ui/SchemeFamilyPanel.h"
#include "charging/ui/TfrmKody.h"
#include "charging/ui/Tfrmczesne.h"
#include "charging/ui/Tfrmob.h"
#include "charging/ui/TuitionAmountsGroup.h"
#include "charging/ui/TuitionIncidentalTab.h"
#include "charging/ui/TuitionInterestFreeGroup.h"
#include "charging/ui/TuitionInvoiceTitlesTab.h"
#include "charging/ui/TuitionPreviewTab.h"
#include "charging/ui/TuitionSemesterTab.h"
#include "core/DatabaseError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Placeholder at index 0 of the code list; chosenCode() turns it into an empty code.
const QString bezPromocji = QStringLiteral("Bez promocji");
const QString caption = QStringLiteral("Wysokość czesnego");
} // namespace

TuitionPage::TuitionPage(Database &database, TObiekty &obiekty, QWidget *parent)
    : QWidget(parent)
    , m_database(database)
    , m_obiekty(obiekty)
    , m_selectors(new StudyLevelSelectors(obiekty, this))
    , m_tabs(new QTabWidget(this))
    , m_families(new QTabWidget(this))
    , m_nonStandard(new SchemeFamilyPanel(SchemeFamily::NonStandard, this))
    , m_standard(new SchemeFamilyPanel(SchemeFamily::Standard, this))
    , m_code(new QComboBox(this))
    , m_codes(new QPushButton(QStringLiteral("Zarządzanie kodami"), this))
    , m_onlySelectedRow(new QCheckBox(QStringLiteral("Nalicz tylko wybraną ratę"), this))
    , m_charge(new QPushButton(QStringLiteral("Nalicz"), this))
    , m_chargeProgress(new QProgressBar(this))
    , m_amounts(new TuitionAmountsGroup(database, obiekty, this))
    , m_preview(new TuitionPreviewTab(database, this))
    , m_invoiceTitles(new TuitionInvoiceTitlesTab(database, this))
    , m_semesters(new TuitionSemesterTab(database, this))
    , m_incidental(new TuitionIncidentalTab(database, this))
    , m_interestFree(new TuitionInterestFreeGroup(database, obiekty, this))
{
    m_code->setObjectName(QStringLiteral("kod"));
    m_code->addItem(bezPromocji);
    m_code->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_code->setMinimumContentsLength(16);

    // The "Standardowe" tab wraps the code row together with the standard panel, so the code
    // choice sits only with the standard family.
    auto *standardPage = new QWidget(this);
    auto *codeRow = new QHBoxLayout;
    auto *codeCaption = new QLabel(QStringLiteral("Kod:"), standardPage);
    codeCaption->setBuddy(m_code);
    codeRow->addWidget(codeCaption);
    codeRow->addWidget(m_code);
    codeRow->addWidget(m_codes);
    codeRow->addStretch(1);
    auto *standardLayout = new QVBoxLayout(standardPage);
    standardLayout->setContentsMargins(0, 4, 0, 0);
    standardLayout->addLayout(codeRow);
    standardLayout->addWidget(m_standard, 1);

    m_families->addTab(m_nonStandard, QStringLiteral("Niestandardowe"));
    m_families->addTab(standardPage, QStringLiteral("Standardowe"));
    m_tabs->addTab(m_families, QStringLiteral("Czesne seryjne"));
    m_tabs->addTab(m_semesters, QStringLiteral("Wysokość czesnego"));
    m_tabs->addTab(m_preview, QStringLiteral("Podgląd"));
    m_tabs->addTab(m_invoiceTitles, QStringLiteral("Tytuły faktur"));
    m_tabs->addTab(m_incidental, QStringLiteral("Czesne incydentalne"));

    auto *charging = new QGroupBox(QStringLiteral("Naliczanie"), this);
    auto *chargingLayout = new QVBoxLayout(charging);
    auto *chargingCaption = new QLabel(QStringLiteral("Naliczanie obciążeń dla wybranej specjalności:"), charging);
    chargingCaption->setWordWrap(true);
    chargingLayout->addWidget(chargingCaption);
    chargingLayout->addWidget(m_onlySelectedRow);
    chargingLayout->addWidget(m_charge);
    chargingLayout->addWidget(m_chargeProgress);
    m_chargeProgress->setRange(0, 1);
    m_chargeProgress->setValue(0);

    auto *side = new QVBoxLayout;
    side->addWidget(m_amounts);
    side->addWidget(charging);
    side->addWidget(m_interestFree);
    side->addStretch(1);

    auto *body = new QHBoxLayout;
    body->addLayout(side);
    body->addWidget(m_tabs, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_selectors);
    layout->addLayout(body, 1);

    // Forwards the selectors' Level to levelChanged, which takes it as an int.
    connect(m_selectors, &StudyLevelSelectors::changed, this, [this](StudyLevelSelectors::Level level) {
        levelChanged(level);
    });
    // The code is part of owner(), so a different code means different standard schemes.
    connect(m_code, &QComboBox::currentIndexChanged, this, &TuitionPage::reloadSchemes);
    connect(m_codes, &QPushButton::clicked, this, &TuitionPage::manageCodes);
    connect(m_preview, &TuitionPreviewTab::studentChosen, this, &TuitionPage::studentChosen);
    // The family is captured per panel, so one set of handlers serves both panels; removal needs
    // only the row id.
    for (SchemeFamilyPanel *panel : {m_nonStandard, m_standard}) {
        const SchemeFamily family = panel->family();
        connect(panel, &SchemeFamilyPanel::addRequested, this, [this, family](SchemeKind kind) { addRows(family, kind); });
        connect(panel, &SchemeFamilyPanel::changeRequested, this,
                [this, family](SchemeKind kind, int id) { changeRow(family, kind, id); });
        connect(panel, &SchemeFamilyPanel::removeRequested, this, [this](SchemeKind, int id) { removeRow(id); });
        connect(panel, &SchemeFamilyPanel::copyRequested, this, [this, family] { copy(family); });
        connect(panel, &SchemeFamilyPanel::pasteRequested, this, [this, family] { paste(family); });
    }
    // Only the standard panel offers copying to other specialisations.
    connect(m_standard, &SchemeFamilyPanel::copyToRequested, this, &TuitionPage::copyTo);
    connect(m_charge, &QPushButton::clicked, this, &TuitionPage::chargeSpecialisation);
    // Runs once so the panels and tabs start from the selectors' current state.
    reloadSchemes();
}

TuitionPage::~TuitionPage() = default;

// Each child keeps its own copy, so a later change reaches the children only through this method.
void TuitionPage::setInteraction(const UserInteraction &interaction)
{
    m_interaction = interaction;
    m_amounts->setInteraction(interaction);
    m_preview->setInteraction(interaction);
    m_invoiceTitles->setInteraction(interaction);
    m_semesters->setInteraction(interaction);
    m_incidental->setInteraction(interaction);
    m_interestFree->setInteraction(interaction);
}

// Kept here for the default date in addRows and moved on to the incidental tab.
void TuitionPage::setToday(std::function<QDate()> today)
{
    m_today = today;
    m_incidental->setToday(std::move(today));
}

SchemeFamilyPanel *TuitionPage::family(SchemeFamily family) const
{
    // Any value other than NonStandard maps to the standard panel.
    return family == SchemeFamily::NonStandard ? m_nonStandard : m_standard;
}

void TuitionPage::pageShown()
{
    // Set before filling, so later calls, including those from chooseSpecialisation, don't fill
    // again.
    if (m_filled)
        return;
    m_filled = true;
    codesChanged();
    m_selectors->reload();
}

void TuitionPage::chooseSpecialisation(int plan, int tryb, int kierunek, int specjalnosc)
{
    pageShown();
    // The ids are turned into catalogue names, because the selectors choose by name.
    m_selectors->choose({m_obiekty.Plany.GetNazwa(plan), m_obiekty.Tryby.GetNazwa(tryb),
                         m_obiekty.Kierunki.GetNazwa(kierunek), m_obiekty.Specjalnosci.GetNazwa(specjalnosc)});
}

void TuitionPage::manageCodes()
{
    TfrmKody dialog(m_database, this);
    dialog.setInteraction(m_interaction);
    m_interaction.run(dialog);
    // Refills whether or not the dialog was accepted, because codes may have been added or removed
    // inside it.
    codesChanged();
}

void TuitionPage::codesChanged()
{
    // The current code's text, or empty for the placeholder, so it can be restored after
    // refilling.
    const QString chosen = m_code->currentIndex() > 0 ? m_code->currentText() : QString();
    QStringList codes;
    // Reading through write() turns a database error into a warning; the list then holds only the
    // placeholder.
    write([&] {
        for (const PromotionCodes::Row &row : PromotionCodes(m_database).rows())
            codes.append(row.kod);
    });
    {
        const QSignalBlocker quiet(m_code);
        m_code->clear();
        m_code->addItem(bezPromocji);
        m_code->addItems(codes);
        // A code that no longer exists gives -1 and falls back to "Bez promocji" at index 0.
        const int again = chosen.isEmpty() ? 0 : m_code->findText(chosen);
        m_code->setCurrentIndex(again > 0 ? again : 0);
    }
    // Signals were blocked while refilling, so the schemes are reloaded explicitly.
    reloadSchemes();
}

void TuitionPage::levelChanged(int level)
{
    const int planId = m_selectors->planId();
    // Only a change at the plan level with a real plan id refreshes the charge totals, before the
    // students are shown.
    if (level == StudyLevelSelectors::Plan && planId > 0)
        write([&] { StudentsOfLevel(m_database).refreshChargeTotals(planId); });
    showStudents();
    // Any choice above the specialisation leaves none chosen.
    reloadSchemes();
}

void TuitionPage::showStudents()
{
    // Negative ids of levels not chosen are clamped to 0.
    m_preview->showLevel({qMax(0, m_selectors->planId()), qMax(0, m_selectors->trybId()),
                          qMax(0, m_selectors->kierunekId()), qMax(0, m_selectors->specjalnoscId())});
}

StandardOwner TuitionPage::owner() const
{
    // The standard schemes belong to specialisation, direction and mode names plus the promotion
    // code, which is empty for "Bez promocji".
    return {m_selectors->specjalnosc(), m_selectors->kierunek(), m_selectors->tryb(), chosenCode()};
}

QString TuitionPage::chosenCode() const
{
    return m_code->currentIndex() > 0 ? m_code->currentText() : QString();
}

void TuitionPage::reloadSchemes()
{
    // m_chosen is cleared first and set only by a successful load; a failed load hides the schemes
    // (schemes() returns null) and disables the commands.
    m_idspecjalnosci = m_selectors->specjalnoscId();
    m_chosen = false;
    if (m_idspecjalnosci > 0) {
        m_chosen = write([this] { m_schemes = TuitionSchemes(m_database).load(m_idspecjalnosci, owner()); });
    }
    m_nonStandard->show(schemes());
    m_standard->show(schemes());
    m_charge->setEnabled(m_chosen);
    // -1, or an empty name below, tells the children that no specialisation is chosen.
    m_amounts->showSpecialisation(m_chosen ? m_idspecjalnosci : -1);
    m_semesters->showSpecialisation(m_chosen ? m_idspecjalnosci : -1);
    m_invoiceTitles->showSpecialisation(m_chosen ? m_selectors->specjalnosc() : QString(), m_selectors->kierunek());
}

void TuitionPage::addRows(SchemeFamily family, SchemeKind kind)
{
    if (!m_chosen)
        return;
    // The dialog's default date comes from m_today; cancelling ends here.
    const std::optional<Tfrmob::Entry> asked = Tfrmob::ask(m_database, m_today(), m_interaction, this);
    if (!asked)
        return;
    const Tfrmob::Entry &entry = *asked;
    // A series becomes several titled rows, built from the title, start date and count; otherwise
    // a single row is made.
    const QList<SeriesTitles::SeriesRow> rows =
        entry.series ? SchemeRowTitles::series(family, entry.title, entry.date, entry.count)
                     : QList<SeriesTitles::SeriesRow>{SchemeRowTitles::single(family, entry.date, entry.title)};
    write([&] {
        SchemeRows schemeRows(m_database);
        // Non-standard rows are keyed by the specialisation id, standard rows by owner(), which
        // includes the code.
        if (family == SchemeFamily::NonStandard)
            schemeRows.addNonStandard(m_idspecjalnosci, kind, entry.amount, entry.lcid, rows);
        else
            schemeRows.addStandard(owner(), kind, entry.amount, entry.lcid, rows);
    });
    reloadSchemes();
}

void TuitionPage::changeRow(SchemeFamily family, SchemeKind kind, int idraty)
{
    // The kind is the index into the cached schemes, so idraty must belong to the schemes of the
    // last reload.
    const Scheme &scheme = family == SchemeFamily::NonStandard ? m_schemes.nonStandard[int(kind)]
                                                               : m_schemes.standard[int(kind)];
    const auto row = std::find_if(scheme.begin(), scheme.end(), [idraty](const SchemeRow &r) { return r.idraty == idraty; });
    if (!m_chosen || row == scheme.end())
        return;
    const std::optional<Tfrmczesne::Instalment> edited =
        Tfrmczesne::ask(m_database, {row->czesne, row->data, row->tytul, row->lcid}, m_interaction, this);
    if (!edited)
        return;
    write([&] { SchemeRows(m_database).change(idraty, edited->czesne, edited->data, edited->tytul, edited->lcid); });
    reloadSchemes();
}

void TuitionPage::removeRow(int idraty)
{
    // An id of 0 means no row is selected.
    if (!m_chosen || idraty == 0)
        return;
    write([&] { SchemeRows(m_database).remove(idraty); });
    reloadSchemes();
}

void TuitionPage::copy(SchemeFamily family)
{
    if (!m_chosen)
        return;
    // Copying only fills the page-lived clipboard without touching the database, so no write() is
    // needed; the non-standard copy also records the code.
    if (family == SchemeFamily::NonStandard)
        m_clipboard.copyNonStandard(m_idspecjalnosci, chosenCode());
    else
        m_clipboard.copyStandard(owner());
}

void TuitionPage::paste(SchemeFamily family)
{
    // An empty clipboard makes paste do nothing.
    if (!m_chosen || m_clipboard.isEmpty())
        return;
    write([&] {
        SchemeCopying copying(m_database);
        if (family == SchemeFamily::NonStandard)
            copying.pasteIntoNonStandard(m_clipboard, m_idspecjalnosci);
        else
            copying.pasteIntoStandard(m_clipboard, owner());
    });
    reloadSchemes();
}

void TuitionPage::copyTo()
{
    if (!m_chosen)
        return;
    TfrmKopiowanie dialog(m_obiekty, this);
    // Stops on cancel, or when no direction is chosen (index 0 or below).
    if (m_interaction.run(dialog) != QDialog::Accepted || dialog.kierunekList()->currentIndex() <= 0)
        return;
    const QStringList targets = dialog.specjalnosci();
    if (targets.isEmpty())
        return;
    // The targets are specialisation names within the direction and mode picked in the dialog.
    write([&] { SchemeCopying(m_database).copyTo(owner(), targets, dialog.kierunek(), dialog.tryb()); });
    reloadSchemes();
}

void TuitionPage::chargeSpecialisation()
{
    if (!m_chosen)
        return;
    // Tab 0 of m_families is "Niestandardowe", as it was added first.
    const SchemeFamily family = m_families->currentIndex() == 0 ? SchemeFamily::NonStandard : SchemeFamily::Standard;
    SchemeFamilyPanel *panel = this->family(family);
    const SchemeKind kind = panel->currentKind();
    // onlyRow left empty means the whole scheme of the current kind is charged.
    SpecialisationChargeGeneration::Page page{m_schemes, family, kind, std::nullopt};
    if (m_onlySelectedRow->isChecked()) {
        const Scheme &scheme = family == SchemeFamily::NonStandard ? m_schemes.nonStandard[int(kind)]
                                                                   : m_schemes.standard[int(kind)];
        // The selected row is taken from the panel's grid for the same kind.
        const int chosenRow = panel->grid(kind)->currentId();
        const auto row = std::find_if(scheme.begin(), scheme.end(),
                                      [chosenRow](const SchemeRow &r) { return r.idraty == chosenRow; });
        // Warns when nothing is selected or the selected id is not in the cached scheme.
        if (row == scheme.end()) {
            m_interaction.warn(this, caption, QStringLiteral("Wybierz ratę do naliczenia."));
            return;
        }
        page.onlyRow = *row;
    }
    // Generation runs here, a student at a time; the window keeps painting
    // and the command cannot be started twice meanwhile.
    m_charge->setEnabled(false);
    // Filled inside write(); read only when done is true.
    SpecialisationChargeGeneration::Result result;
    const bool done = write([&] {
        BalanceEngine balance(m_database);
        result = SpecialisationChargeGeneration(m_database, balance)
                     .run(m_idspecjalnosci, page, [this](int position, int count) {
                         // Clamping to 1 avoids a 0..0 range, which QProgressBar shows as a busy
                         // indicator.
                         m_chargeProgress->setRange(0, qMax(1, count));
                         m_chargeProgress->setValue(position);
                         // Events are processed after every student, with user input held back
                         // until the end.
                         QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                     });
    });
    // Re-enabled only if a specialisation is still chosen.
    m_charge->setEnabled(m_chosen);
    // The preview is refreshed whether or not the run completed.
    showStudents();
    if (!done)
        return;
    // The run's messages are shown one per line before the closing notice.
    if (!result.messages.isEmpty())
        m_interaction.warn(this, caption, result.messages.join(u'\n'));
    m_interaction.warn(this, QStringLiteral("Koniec"), QStringLiteral("Obciążenia naliczone"));
}

// DatabaseError is caught first so its server text is shown; exception types other than these two
// propagate to the caller.
bool TuitionPage::write(const std::function<void()> &operation)
{
    try {
        operation();
        return true;
    } catch (const DatabaseError &error) {
        m_interaction.warn(this, caption, error.serverText());
    } catch (const std::runtime_error &error) {
        m_interaction.warn(this, caption, QString::fromUtf8(error.what()));
    }
    return false;
}
