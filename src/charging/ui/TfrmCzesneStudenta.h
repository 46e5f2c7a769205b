#pragma once

#include "charging/StudentTuition.h"
#include "ui/UserInteraction.h"

#include <QDialog>

#include <functional>
#include <optional>

class Database;
class QPushButton;
class QTableView;
class TextTableModel;

// "Czesne": the student's own per-semester tuition, edited row by row in
// "Wysokość czesnego".
class TfrmCzesneStudenta : public QDialog
{
    Q_OBJECT

public:
    TfrmCzesneStudenta(Database &database, int studentId, const UserInteraction &interaction,
                       QWidget *parent = nullptr);

    // Shows the student's table until "OK".
    static void run(Database &database, int studentId, const UserInteraction &interaction, QWidget *parent);

    QTableView *grid() const { return m_view; }
    TextTableModel *model() const { return m_model; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *changeButton() const { return m_change; }
    QPushButton *removeButton() const { return m_remove; }
    QPushButton *okButton() const { return m_ok; }

private:
    // Reads the rows again and makes the row `idstc` current (the first for 0).
    void reload(int idstc);
    void add();
    void change();
    void remove();
    // The current row; null when none.
    const StudentTuition::Row *current() const;
    void updateButtons();
    // Runs a database operation; its failure is shown, not thrown.
    void write(const std::function<void()> &operation);
    // Runs "Wysokość czesnego" on the row; the row as confirmed, or nothing.
    std::optional<StudentTuition::Row> edit(const StudentTuition::Row &row);

    Database &m_database;
    int m_studentId;
    UserInteraction m_interaction;
    QList<StudentTuition::Row> m_rows;
    TextTableModel *m_model;
    QTableView *m_view;
    QPushButton *m_add;
    QPushButton *m_change;
    QPushButton *m_remove;
    QPushButton *m_ok;
};
