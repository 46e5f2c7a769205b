#pragma once

#include "ui/UserInteraction.h"

#include <QGroupBox>

class Database;
class QComboBox;
class QDateEdit;
class QProgressBar;
class QPushButton;
class TObiekty;

// The group "Odsetki": gives every student of the chosen plan a period
// free of late interest.
class TuitionInterestFreeGroup : public QGroupBox
{
    Q_OBJECT

public:
    TuitionInterestFreeGroup(Database &database, TObiekty &obiekty, QWidget *parent = nullptr);

    void setInteraction(const UserInteraction &interaction) { m_interaction = interaction; }
    // Fills "Plan:" from the catalogue again, keeping the chosen plan.
    void fillPlans();

    QComboBox *planList() const { return m_plan; }
    QDateEdit *fromDate() const { return m_from; }
    QDateEdit *toDate() const { return m_to; }
    QPushButton *setButton() const { return m_set; }
    QProgressBar *progressBar() const { return m_progress; }

protected:
    // The plans may have changed in the catalogue since the group was last shown.
    void showEvent(QShowEvent *event) override;

private:
    void grant();

    Database &m_database;
    TObiekty &m_obiekty;
    UserInteraction m_interaction = UserInteraction::standard();
    QComboBox *m_plan;
    QDateEdit *m_from;
    QDateEdit *m_to;
    QPushButton *m_set;
    QProgressBar *m_progress;
};
