#pragma once

#include "charging/SchemeClipboard.h"
#include "charging/TuitionSchemes.h"
#include "ui/UserInteraction.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <memory>

class Database;
class QCheckBox;
class QComboBox;
class QProgressBar;
class QPushButton;
class QTabWidget;
class SchemeFamilyPanel;
class StudyLevelSelectors;
class TObiekty;
class TuitionAmountsGroup;
class TuitionIncidentalTab;
class TuitionInterestFreeGroup;
class TuitionInvoiceTitlesTab;
class TuitionSemesterTab;
class TuitionPreviewTab;

// The tuition page "Wysokość czesnego": the specialisation chosen in the
// cascade, its instalment schemes in the two families, and the tabs and
// groups around them.
class TuitionPage : public QWidget
{
    Q_OBJECT

public:
    TuitionPage(Database &database, TObiekty &obiekty, QWidget *parent = nullptr);
    ~TuitionPage() override;

    void setInteraction(const UserInteraction &interaction);
    void setToday(std::function<QDate()> today);

    // The page is shown from the navigation: the first time, the plans are filled.
    void pageShown();
    // Shows the schemes of a student's specialisation ("Pokaż schematy czesnego").
    void chooseSpecialisation(int plan, int tryb, int kierunek, int specjalnosc);

    StudyLevelSelectors *selectors() const { return m_selectors; }
    SchemeFamilyPanel *family(SchemeFamily family) const;
    QComboBox *codeList() const { return m_code; }
    QPushButton *chargeButton() const { return m_charge; }
    QCheckBox *onlySelectedRow() const { return m_onlySelectedRow; }
    QPushButton *codesButton() const { return m_codes; }
    TuitionAmountsGroup *amounts() const { return m_amounts; }
    TuitionPreviewTab *preview() const { return m_preview; }
    TuitionInvoiceTitlesTab *invoiceTitles() const { return m_invoiceTitles; }
    TuitionSemesterTab *semesters() const { return m_semesters; }
    TuitionIncidentalTab *incidental() const { return m_incidental; }
    TuitionInterestFreeGroup *interestFree() const { return m_interestFree; }
    // The chosen specialisation's schemes; null while none is chosen.
    const SpecialisationSchemes *schemes() const { return m_chosen ? &m_schemes : nullptr; }

signals:
    // A student of the preview was double-clicked: make them current and show the account page.
    void studentChosen(int studentId);
private:
    // "Zarządzanie kodami": the code dialog, then the "Kod:" list filled again.
    void manageCodes();
    // The "Kod:" list filled again, keeping the chosen code.
    void codesChanged();
    void levelChanged(int level);
    // The preview lists the students of the most specific level chosen.
    void showStudents();
    // Reads the chosen specialisation's schemes again and shows them.
    void reloadSchemes();
    StandardOwner owner() const;
    QString chosenCode() const;
    void addRows(SchemeFamily family, SchemeKind kind);
    void changeRow(SchemeFamily family, SchemeKind kind, int idraty);
    void removeRow(int idraty);
    void copy(SchemeFamily family);
    void paste(SchemeFamily family);
    void copyTo();
    // "Nalicz": the charges of every active student of the specialisation without charges yet.
    void chargeSpecialisation();
    // Runs a write; a refusal is shown, not thrown. True when it was done.
    bool write(const std::function<void()> &operation);

    Database &m_database;
    TObiekty &m_obiekty;
    UserInteraction m_interaction = UserInteraction::standard();
    std::function<QDate()> m_today = [] { return QDate::currentDate(); };
    StudyLevelSelectors *m_selectors;
    QTabWidget *m_tabs;
    QTabWidget *m_families;
    SchemeFamilyPanel *m_nonStandard;
    SchemeFamilyPanel *m_standard;
    QComboBox *m_code;
    QPushButton *m_codes;
    QCheckBox *m_onlySelectedRow;
    QPushButton *m_charge;
    QProgressBar *m_chargeProgress;
    TuitionAmountsGroup *m_amounts;
    TuitionPreviewTab *m_preview;
    TuitionInvoiceTitlesTab *m_invoiceTitles;
    TuitionSemesterTab *m_semesters;
    TuitionIncidentalTab *m_incidental;
    TuitionInterestFreeGroup *m_interestFree;
    bool m_filled = false;
    bool m_chosen = false;
    int m_idspecjalnosci = -1;
    SpecialisationSchemes m_schemes;
    // Lives as long as the page, so that a scheme copied in one specialisation is pasted in another.
    SchemeClipboard m_clipboard;
};
