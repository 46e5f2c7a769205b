#pragma once

#include "charging/SemesterTuition.h"
#include "ui/UserInteraction.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

// "Wysokość czesnego": the semester and its monthly, semester and yearly
// tuition, for one row of the per-semester table.
class TfrmCzesneSemestr : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmCzesneSemestr(const SemesterTuition::Row &row, QWidget *parent = nullptr);

    void setInteraction(const UserInteraction &interaction) { m_interaction = interaction; }
    // Valid after the dialog was accepted; id and specialisation as given.
    SemesterTuition::Row row() const { return m_row; }

    QComboBox *semesterField() const { return m_semester; }
    QLineEdit *monthlyField() const { return m_amounts[0]; }
    QLineEdit *semesterAmountField() const { return m_amounts[1]; }
    QLineEdit *yearlyField() const { return m_amounts[2]; }
    QPushButton *okButton() const { return m_ok; }

public slots:
    void accept() override;

private:
    UserInteraction m_interaction = UserInteraction::standard();
    QComboBox *m_semester;
    QLineEdit *m_amounts[3];
    QPushButton *m_ok;
    SemesterTuition::Row m_row;
};
