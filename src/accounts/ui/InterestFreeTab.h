#pragma once

#include "accounts/InterestFreePeriods.h"

#include <QWidget>

#include <optional>

class PeriodDialog;
class QPushButton;
class QTableWidget;

// The account tab "Odsetki": the student's periods free of late interest
// with "Dodaj...", "Zmień..." (both through the shared dialog "Okres") and
// "Usuń", which deletes the chosen period without asking.
class InterestFreeTab : public QWidget
{
    Q_OBJECT

public:
    InterestFreeTab(Database &database, PeriodDialog &dialog, QWidget *parent = nullptr);

    // Reads the student's periods; throws DatabaseError. Changing and
    // deleting need "Modyfikacja".
    void setStudent(int studentId, bool mayModify);

    QTableWidget *grid() const { return m_grid; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *changeButton() const { return m_change; }
    QPushButton *removeButton() const { return m_remove; }

private:
    // Throws DatabaseError.
    void reload();
    void showRows(int currentIdo);
    std::optional<InterestFreePeriods::Row> chosenPeriod() const;
    void updateButtons();
    void add();
    void change();
    void remove();

    InterestFreePeriods m_periods;
    PeriodDialog &m_dialog;
    int m_studentId = 0;
    bool m_mayModify = false;
    QList<InterestFreePeriods::Row> m_rows;
    QTableWidget *m_grid;
    QPushButton *m_add;
    QPushButton *m_change;
    QPushButton *m_remove;
};
