#pragma once

#include "charging/SemesterTuition.h"
#include "ui/UserInteraction.h"

#include <QWidget>

#include <functional>

class Database;
class QPushButton;
class QTableView;
class TextTableModel;

// "Wysokość czesnego": the per-semester tuition of the chosen
// specialisation, edited row by row in the dialog of the same caption.
class TuitionSemesterTab : public QWidget
{
    Q_OBJECT

public:
    explicit TuitionSemesterTab(Database &database, QWidget *parent = nullptr);

    void setInteraction(const UserInteraction &interaction) { m_interaction = interaction; }
    // -1: none chosen, the grid is emptied and the commands disabled.
    void showSpecialisation(int idspec);

    QTableView *grid() const { return m_view; }
    TextTableModel *model() const { return m_model; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *changeButton() const { return m_change; }
    QPushButton *removeButton() const { return m_remove; }

private:
    // Reads the rows again and selects the row `idsc` (none for 0).
    void reload(int idsc);
    void add();
    void change();
    void remove();
    // The row of the selected line; null when none.
    const SemesterTuition::Row *current() const;
    void updateButtons();
    // Runs a database operation; its failure is shown, not thrown.
    void write(const std::function<void()> &operation);

    Database &m_database;
    UserInteraction m_interaction = UserInteraction::standard();
    int m_idspec = -1;
    QList<SemesterTuition::Row> m_rows;
    TextTableModel *m_model;
    QTableView *m_view;
    QPushButton *m_add;
    QPushButton *m_change;
    QPushButton *m_remove;
};
