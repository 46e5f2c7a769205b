#pragma once

#include "ui/UserInteraction.h"

#include <QDialog>

class Database;
class QPushButton;
class SemesterAmountsGrid;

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

    SemesterAmountsGrid *table() const { return m_table; }
    QPushButton *okButton() const { return m_ok; }

private:
    SemesterAmountsGrid *m_table;
    QPushButton *m_ok;
};
