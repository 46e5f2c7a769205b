#pragma once

#include "charging/TuitionSchemes.h"

#include <QWidget>

class InstalmentGrid;
class QLabel;
class QTabWidget;

// One family of instalment schemes ("Niestandardowe" or "Standardowe"): a
// grid for each instalment kind and the line that names the scheme serial
// generation will use for the kind shown.
class SchemeFamilyPanel : public QWidget
{
    Q_OBJECT

public:
    explicit SchemeFamilyPanel(SchemeFamily family, QWidget *parent = nullptr);

    SchemeFamily family() const { return m_family; }
    // Shows the family's schemes; nothing chosen shows empty grids and no line.
    void show(const SpecialisationSchemes *schemes);
    SchemeKind currentKind() const;
    void showFirstKind();

    InstalmentGrid *grid(SchemeKind kind) const;
    QLabel *schemeLine() const { return m_line; }
    QTabWidget *kinds() const { return m_kinds; }

signals:
    void addRequested(SchemeKind kind);
    void changeRequested(SchemeKind kind, int idraty);
    void removeRequested(SchemeKind kind, int idraty);
    void copyRequested();
    void pasteRequested();
    void copyToRequested();

private:
    void updateLine();

    SchemeFamily m_family;
    QTabWidget *m_kinds;
    QList<InstalmentGrid *> m_grids; // by kind
    QLabel *m_line;
    const SpecialisationSchemes *m_schemes = nullptr;
};
