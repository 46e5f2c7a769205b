#pragma once

#include "catalogue/ui/CatalogueColumn.h"
#include "ui/UserInteraction.h"

#include <QWidget>

#include <functional>

class QDialog;
class TObiekty;

// The study structure side by side: plans, their modes, the chosen mode's
// fields and the chosen field's specialisations, each level with its
// maintenance commands. Every write goes through the catalogue, which logs it.
class CatalogueEditorPage : public QWidget
{
    Q_OBJECT

public:
    explicit CatalogueEditorPage(TObiekty &obiekty, QWidget *parent = nullptr);

    void setInteraction(const UserInteraction &interaction) { m_interaction = interaction; }
    // Reads the catalogue again, keeping the chosen entries where they still exist.
    void reload();

    CatalogueColumn *plans() const { return m_plans; }
    CatalogueColumn *modes() const { return m_modes; }
    CatalogueColumn *fields() const { return m_fields; }
    CatalogueColumn *specialities() const { return m_specialities; }

private:
    QList<CatalogueColumn::Entry> planEntries() const;
    QList<CatalogueColumn::Entry> modeEntries(int IDPlanu) const;
    QList<CatalogueColumn::Entry> fieldEntries(int IDTrybu) const;
    QList<CatalogueColumn::Entry> specialityEntries(int IDKierunku) const;
    void showModes(int currentId = -1);
    void showFields(int currentId = -1);
    void showSpecialities(int currentId = -1);

    void editPlan(bool adding);
    void editMode(bool adding);
    void editField(bool adding);
    void editSpeciality(bool adding);
    void removeMode();
    void removeField();
    void removeSpeciality();

    // False (after telling the user why) when the name is empty or, under
    // the same parent, belongs to another entry than `ownId`.
    bool nameAccepted(const QString &caption, const QString &name, int foundId, int ownId,
                      const QString &duplicateText);
    // Shows the dialog until `saved` accepts and stores its entry (true) or
    // the user cancels (false); a refusal is shown by `saved`.
    bool runChecked(QDialog &dialog, const std::function<bool()> &saved);
    // Runs a write; a refusal of the database is shown, not thrown.
    bool write(const QString &caption, const std::function<void()> &operation);

    TObiekty &m_obiekty;
    UserInteraction m_interaction = UserInteraction::standard();
    CatalogueColumn *m_plans;
    CatalogueColumn *m_modes;
    CatalogueColumn *m_fields;
    CatalogueColumn *m_specialities;
};
