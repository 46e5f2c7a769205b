/*
 * Cascades four columns, plans then modes then fields then specialities, so that each column's
 * chosen signal refills the column to its right from TObiekty and a single choice ripples down the
 * levels. Add and change open a dialog through runChecked: it returns until the name is non-blank
 * and not used by another entry under the same parent, and until the write raises no
 * DatabaseError, whose server text is shown as a warning. A mode, field or speciality can be
 * removed only while nothing below it or elsewhere refers to it. The plan column is built without
 * a remove button.
 */
#include "catalogue/ui/CatalogueEditorPage.h"

#include "catalogue/TObiekty.h"
#include "catalogue/ui/FieldDialog.h"
#include "catalogue/ui/NameDialog.h"
#include "catalogue/ui/PlanDialog.h"
#include "core/DatabaseError.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {
const QString planCaption = QStringLiteral("Plan studiów");
const QString modeCaption = QStringLiteral("Tryb studiów");
const QString fieldCaption = QStringLiteral("Kierunek studiów");
const QString specialityCaption = QStringLiteral("Specjalność");

// The ids of a level's held rows that belong to one parent.
template <typename Level, typename ParentOf>
QList<CatalogueColumn::Entry> childrenOf(const Level &level, const QStringList &ids, ParentOf parentOf, int parentId)
{
    QList<CatalogueColumn::Entry> entries;
    for (const QString &text : ids) {
        const int id = text.toInt();
        if ((level.*parentOf)(id) == parentId)
            entries.append({id, level.GetNazwa(id), false});
    }
    return entries;
}
} // namespace

CatalogueEditorPage::CatalogueEditorPage(TObiekty &obiekty, QWidget *parent)
    : QWidget(parent)
    , m_obiekty(obiekty)
    , m_plans(new CatalogueColumn(QStringLiteral("Plany"), false, this))
    , m_modes(new CatalogueColumn(QStringLiteral("Tryby"), true, this))
    , m_fields(new CatalogueColumn(QStringLiteral("Kierunki"), true, this))
    , m_specialities(new CatalogueColumn(QStringLiteral("Specjalności"), true, this))
{
    auto *layout = new QHBoxLayout(this);
    // Added left to right in the order of the hierarchy.
    for (CatalogueColumn *column : {m_plans, m_modes, m_fields, m_specialities})
        layout->addWidget(column);

    // Each refill emits chosen, which refills the next column, so one choice of plan cascades down
    // to the specialities.
    connect(m_plans, &CatalogueColumn::chosen, this, [this] { showModes(); });
    connect(m_modes, &CatalogueColumn::chosen, this, [this] { showFields(); });
    connect(m_fields, &CatalogueColumn::chosen, this, [this] { showSpecialities(); });

    connect(m_plans->addButton(), &QPushButton::clicked, this, [this] { editPlan(true); });
    connect(m_plans->changeButton(), &QPushButton::clicked, this, [this] { editPlan(false); });
    connect(m_modes->addButton(), &QPushButton::clicked, this, [this] { editMode(true); });
    connect(m_modes->changeButton(), &QPushButton::clicked, this, [this] { editMode(false); });
    // These three columns were built removable, so removeButton is not null; the plan column has
    // none and gets no connection.
    connect(m_modes->removeButton(), &QPushButton::clicked, this, [this] { removeMode(); });
    connect(m_fields->addButton(), &QPushButton::clicked, this, [this] { editField(true); });
    connect(m_fields->changeButton(), &QPushButton::clicked, this, [this] { editField(false); });
    connect(m_fields->removeButton(), &QPushButton::clicked, this, [this] { removeField(); });
    connect(m_specialities->addButton(), &QPushButton::clicked, this, [this] { editSpeciality(true); });
    connect(m_specialities->changeButton(), &QPushButton::clicked, this, [this] { editSpeciality(false); });
    connect(m_specialities->removeButton(), &QPushButton::clicked, this, [this] { removeSpeciality(); });

    reload();
}

void CatalogueEditorPage::reload()
{
    // The choices are saved before the plans are refilled, because that fill emits chosen, which
    // refills modes with no preferred entry and so loses the choices further right. The saved ids
    // are then reapplied one level at a time.
    const int mode = m_modes->currentId();
    const int field = m_fields->currentId();
    const int speciality = m_specialities->currentId();
    m_plans->fill(planEntries(), m_plans->currentId());
    showModes(mode);
    showFields(field);
    showSpecialities(speciality);
}

QList<CatalogueColumn::Entry> CatalogueEditorPage::planEntries() const
{
    QStringList names;
    // The full list includes hidden plans, which are greyed through GetUkryty.
    m_obiekty.Plany.GetListaPlanowFull(names);
    QList<CatalogueColumn::Entry> entries;
    for (const QString &name : names) {
        // Each id is looked up again from the plan's name.
        const int id = m_obiekty.Plany.GetID(name);
        entries.append({id, name, m_obiekty.Plany.GetUkryty(id)});
    }
    return entries;
}

QList<CatalogueColumn::Entry> CatalogueEditorPage::modeEntries(int IDPlanu) const
{
    QStringList ids;
    m_obiekty.Tryby.GetIDTrybow(ids);
    // All held mode ids are filtered down to those whose plan is IDPlanu.
    return childrenOf(m_obiekty.Tryby, ids, &TTryb::WJakimPlanie, IDPlanu);
}

QList<CatalogueColumn::Entry> CatalogueEditorPage::fieldEntries(int IDTrybu) const
{
    QStringList ids;
    m_obiekty.Kierunki.GetIDKierunkow(ids);
    return childrenOf(m_obiekty.Kierunki, ids, &TKierunek::WJakimTrybie, IDTrybu);
}

QList<CatalogueColumn::Entry> CatalogueEditorPage::specialityEntries(int IDKierunku) const
{
    const TSpecjalnosc &specjalnosci = m_obiekty.Specjalnosci;
    QStringList ids;
    specjalnosci.GetIDSpecjalnosci(ids);
    QList<CatalogueColumn::Entry> entries = childrenOf(specjalnosci, ids, &TSpecjalnosc::WJakimKierunku, IDKierunku);
    for (CatalogueColumn::Entry &entry : entries)
        entry.dimmed = specjalnosci.GetNiePokazuj(entry.id) || specjalnosci.GetWylaczona(entry.id);
    return entries;
}

void CatalogueEditorPage::showModes(int currentId)
{
    const int plan = m_plans->currentId();
    // With no plan chosen, the modes list is empty and Dodaj is disabled.
    m_modes->setParentChosen(plan >= 0);
    m_modes->fill(plan >= 0 ? modeEntries(plan) : QList<CatalogueColumn::Entry>{}, currentId);
}

void CatalogueEditorPage::showFields(int currentId)
{
    const int mode = m_modes->currentId();
    m_fields->setParentChosen(mode >= 0);
    m_fields->fill(mode >= 0 ? fieldEntries(mode) : QList<CatalogueColumn::Entry>{}, currentId);
}

void CatalogueEditorPage::showSpecialities(int currentId)
{
    const int field = m_fields->currentId();
    m_specialities->setParentChosen(field >= 0);
    m_specialities->fill(field >= 0 ? specialityEntries(field) : QList<CatalogueColumn::Entry>{}, currentId);
}

bool CatalogueEditorPage::nameAccepted(const QString &caption, const QString &name, int foundId, int ownId,
                                       const QString &duplicateText)
{
    // A name that is blank after trimming is refused.
    if (TBaza::Trim(name).isEmpty()) {
        m_interaction.warn(this, caption, QStringLiteral("Nazwa nie może być pusta."));
        return false;
    }
    // foundId is the entry of that name under the same parent. Editing mode 7 under its own name
    // finds 7 and is accepted, while adding (ownId -1) a name that already belongs to 7 is
    // refused.
    if (foundId >= 0 && foundId != ownId) {
        m_interaction.warn(this, caption, duplicateText.arg(TBaza::Trim(name)));
        return false;
    }
    return true;
}

bool CatalogueEditorPage::runChecked(QDialog &dialog, const std::function<bool()> &saved)
{
    // A refused entry brings the dialog back with what was typed.
    while (m_interaction.run(dialog) == QDialog::Accepted) {
        if (saved())
            return true;
    }
    return false;
}

bool CatalogueEditorPage::write(const QString &caption, const std::function<void()> &operation)
{
    // Only DatabaseError is caught here; any other exception propagates to the caller.
    try {
        operation();
        return true;
    } catch (const DatabaseError &error) {
        m_interaction.warn(this, caption, error.serverText());
        return false;
    }
}

void CatalogueEditorPage::editPlan(bool adding)
{
    TPlan &plany = m_obiekty.Plany;
    // When adding, id is -1, so any existing plan of that name counts as a duplicate.
    const int id = adding ? -1 : m_plans->currentId();
    PlanDialog dialog(plany, this);
    if (!adding)
        dialog.setPlan(plany, id);
    const bool written = runChecked(dialog, [&] {
        if (!nameAccepted(planCaption, dialog.nazwa(), plany.GetID(dialog.nazwa()), id,
                          QStringLiteral("Plan \"%1\" już istnieje.")))
            return false;
        // A plan cannot be saved without a city.
        if (dialog.idMiasta() < 0) {
            m_interaction.warn(this, planCaption, QStringLiteral("Wybierz miasto planu."));
            return false;
        }
        const QString stored = plany.Skrot(dialog.nazwa());
        return write(planCaption, [&] {
            if (adding)
                plany.Dodaj(stored, dialog.sezon(), dialog.poziomStudiow(), dialog.idMiasta());
            else
                plany.Zmien(id, dialog.idMiasta(), dialog.sezon(), stored, dialog.poziomStudiow());
        });
    });
    if (written)
        m_plans->fill(planEntries(), plany.GetID(dialog.nazwa()));
}

void CatalogueEditorPage::editMode(bool adding)
{
    TTryb &tryby = m_obiekty.Tryby;
    const int plan = m_plans->currentId();
    const int id = adding ? -1 : m_modes->currentId();
    NameDialog dialog(modeCaption, QStringLiteral("Nazwa trybu:"), false, this);
    if (!adding)
        dialog.setNazwa(tryby.GetNazwa(id));
    const bool written = runChecked(dialog, [&] {
        // TTryb::GetID trims the name itself, and so does Dodaj, so the name can be passed as
        // typed.
        return nameAccepted(modeCaption, dialog.nazwa(), tryby.GetID(dialog.nazwa(), plan), id,
                            QStringLiteral("Tryb \"%1\" już istnieje w tym planie."))
            && write(modeCaption, [&] {
                   if (adding)
                       tryby.Dodaj(dialog.nazwa(), plan);
                   else
                       tryby.Zmien(id, dialog.nazwa());
               });
    });
    if (written)
        showModes(tryby.GetID(TBaza::Trim(dialog.nazwa()), plan));
}

void CatalogueEditorPage::editField(bool adding)
{
    TKierunek &kierunki = m_obiekty.Kierunki;
    const int mode = m_modes->currentId();
    const int id = adding ? -1 : m_fields->currentId();
    FieldDialog dialog(this);
    if (!adding) {
        TKierunek::Opis opis;
        opis.pKierunekID = kierunki.GetpKierunekID(id);
        opis.nauczyciel = kierunki.GetNauczyciel(id);
        opis.kod = kierunki.GetKod(id);
        opis.pTytul = kierunki.GetpTytul(id);
        opis.pForma = kierunki.GetpForma(id);
        dialog.setField(kierunki.GetNazwa(id), opis);
    }
    const bool written = runChecked(dialog, [&] {
        // The name is trimmed here before the duplicate lookup.
        return nameAccepted(fieldCaption, dialog.nazwa(), kierunki.GetID(TBaza::Trim(dialog.nazwa()), mode), id,
                            QStringLiteral("Kierunek \"%1\" już istnieje w tym trybie."))
            && write(fieldCaption, [&] {
                   if (adding)
                       kierunki.Dodaj(dialog.nazwa(), mode, dialog.opis());
                   else
                       kierunki.Zmien(id, dialog.nazwa(), mode, dialog.opis());
               });
    });
    if (written)
        showFields(kierunki.GetID(TBaza::Trim(dialog.nazwa()), mode));
}

void CatalogueEditorPage::editSpeciality(bool adding)
{
    TSpecjalnosc &specjalnosci = m_obiekty.Specjalnosci;
    const int field = m_fields->currentId();
    const int id = adding ? -1 : m_specialities->currentId();
    NameDialog dialog(specialityCaption, QStringLiteral("Nazwa specjalności:"), true, this);
    if (!adding) {
        dialog.setNazwa(specjalnosci.GetNazwa(id));
        dialog.setSwitches(specjalnosci.GetWylaczona(id), specjalnosci.GetNiePokazuj(id));
    }
    // Starts as the edited id so that a change reselects it; an add replaces it with the id
    // returned by Dodaj.
    int written = id;
    const bool done = runChecked(dialog, [&] {
        return nameAccepted(specialityCaption, dialog.nazwa(), specjalnosci.GetID(TBaza::Trim(dialog.nazwa()), field),
                            id, QStringLiteral("Specjalność \"%1\" już istnieje na tym kierunku."))
            && write(specialityCaption, [&] {
                   if (adding)
                       written = specjalnosci.Dodaj(dialog.nazwa(), field, dialog.wylaczona(), dialog.niePokazuj());
                   else
                       specjalnosci.Zmien(id, dialog.nazwa(), field, dialog.wylaczona(), dialog.niePokazuj());
               });
    });
    if (done)
        showSpecialities(written);
}

void CatalogueEditorPage::removeMode()
{
    const int id = m_modes->currentId();
    const QString name = m_modes->currentName();
    // Checked against the held fields, before asking; a mode that still has fields is never
    // deleted.
    if (!fieldEntries(id).isEmpty()) {
        m_interaction.warn(this, modeCaption,
                           QStringLiteral("Nie można usunąć trybu \"%1\", bo są w nim kierunki.").arg(name));
        return;
    }
    if (!m_interaction.ask(this, modeCaption, QStringLiteral("Czy na pewno usunąć tryb \"%1\"?").arg(name)))
        return;
    if (write(modeCaption, [&] { m_obiekty.Tryby.Usun(id); }))
        showModes();
}

void CatalogueEditorPage::removeField()
{
    const int id = m_fields->currentId();
    const QString name = m_fields->currentName();
    // A field that still has specialities, hidden ones included, cannot be removed.
    if (!specialityEntries(id).isEmpty()) {
        m_interaction.warn(this, fieldCaption,
                           QStringLiteral("Nie można usunąć kierunku \"%1\", bo są na nim specjalności.").arg(name));
        return;
    }
    if (!m_interaction.ask(this, fieldCaption, QStringLiteral("Czy na pewno usunąć kierunek \"%1\"?").arg(name)))
        return;
    if (write(fieldCaption, [&] { m_obiekty.Kierunki.Usun(id); }))
        showFields();
}

void CatalogueEditorPage::removeSpeciality()
{
    const int id = m_specialities->currentId();
    const QString name = m_specialities->currentName();
    QList<TSpecjalnosc::Uzycie> uses;
    // The usage query runs through write, so a DatabaseError shows a warning and stops the
    // removal.
    if (!write(specialityCaption, [&] { uses = m_obiekty.Specjalnosci.GetUzycie(id); }))
        return;
    if (!uses.isEmpty()) {
        QStringList counts;
        for (const TSpecjalnosc::Uzycie &use : uses)
            counts.append(QStringLiteral("%1 (%2)").arg(use.opis).arg(use.ile));
        m_interaction.warn(this, specialityCaption,
                           QStringLiteral("Nie można usunąć specjalności \"%1\", bo są z nią powiązane: %2.")
                               .arg(name, counts.join(QStringLiteral(", "))));
        return;
    }
    if (!m_interaction.ask(this, specialityCaption,
                           QStringLiteral("Czy na pewno usunąć specjalność \"%1\"?").arg(name)))
        return;
    // The speciality is deleted only after the user confirms and nothing refers to it.
    if (write(specialityCaption, [&] { m_obiekty.Specjalnosci.Usun(id); }))
        showSpecialities();
}
