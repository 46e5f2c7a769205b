#pragma once

#include "charging/IncidentalSchemes.h"
#include "ui/UserInteraction.h"

#include <QDate>
#include <QWidget>

#include <functional>

class Database;
class InstalmentGrid;
class QPushButton;
class QTableView;
class TextTableModel;

// "Czesne incydentalne": the named incidental schemes ("Lista schematów")
// and the instalments of the chosen one ("Lista rat w schemacie").
class TuitionIncidentalTab : public QWidget
{
    Q_OBJECT

public:
    explicit TuitionIncidentalTab(Database &database, QWidget *parent = nullptr);

    void setInteraction(const UserInteraction &interaction) { m_interaction = interaction; }
    // The day the dates of new instalments start at.
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

    // Reads the schemes again, keeping the chosen one, and its instalments.
    void reload();

    QTableView *schemes() const { return m_schemeView; }
    TextTableModel *schemeModel() const { return m_schemeModel; }
    QPushButton *addSchemeButton() const { return m_addScheme; }
    QPushButton *changeSchemeButton() const { return m_changeScheme; }
    QPushButton *removeSchemeButton() const { return m_removeScheme; }
    InstalmentGrid *instalments() const { return m_instalments; }
    // The chosen scheme's idi; 0 when none.
    int currentScheme() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Shows the schemes and selects the scheme `idi` (the first one when it is gone).
    void showSchemes(int idi);
    void showInstalments();
    void addScheme();
    void renameScheme();
    void removeScheme();
    void addInstalments();
    void changeInstalment(int idraty);
    void removeInstalment(int idraty);
    // Runs a database operation; its failure is shown, not thrown. True when done.
    bool write(const std::function<void()> &operation);

    Database &m_database;
    UserInteraction m_interaction = UserInteraction::standard();
    std::function<QDate()> m_today = [] { return QDate::currentDate(); };
    bool m_loaded = false;
    QList<IncidentalSchemes::Scheme> m_schemes;
    QList<IncidentalSchemes::Instalment> m_shownInstalments;
    TextTableModel *m_schemeModel;
    QTableView *m_schemeView;
    QPushButton *m_addScheme;
    QPushButton *m_changeScheme;
    QPushButton *m_removeScheme;
    InstalmentGrid *m_instalments;
};
