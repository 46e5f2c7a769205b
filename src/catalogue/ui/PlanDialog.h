#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class TPlan;

// "Plan studiów": a plan's name (with the city's name, as lists show it),
// its city, study level and season.
class PlanDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PlanDialog(const TPlan &plany, QWidget *parent = nullptr);

    // Fills the fields with the plan's values.
    void setPlan(const TPlan &plany, int IDPlanu);

    QString nazwa() const;
    // -1 when no city is chosen.
    int idMiasta() const;
    int poziomStudiow() const;
    QString sezon() const;

private:
    QLineEdit *m_nazwa;
    QComboBox *m_miasto;
    QComboBox *m_poziom;
    QLineEdit *m_sezon;
};
