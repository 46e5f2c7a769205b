#pragma once

#include "accounts/InterestRatePeriods.h"
#include "ui/UserInteraction.h"

#include <QDialog>

#include <optional>

class QDateEdit;
class QLineEdit;

// "Procent odesetek": one period of the interest-rate table.
class Tfrmproc : public QDialog
{
    Q_OBJECT

public:
    explicit Tfrmproc(QWidget *parent = nullptr);

    void setPeriod(const QDate &od, const QDate &to, double procent);
    QDate od() const;
    QDate to() const;
    // "Procent:" read with the local decimal separator; nothing when it is no number.
    std::optional<double> procent() const;

    // "Dodaj": appends a period entered in the dialog; true when one was added.
    static bool addPeriod(QWidget *parent, InterestRatePeriods &periods,
                          const UserInteraction &interaction = UserInteraction::standard());
    // "Zmień": edits the row, the dialog filled with it; true when it was changed.
    static bool changePeriod(QWidget *parent, InterestRatePeriods &periods, const InterestRatePeriods::Row &row,
                             const UserInteraction &interaction = UserInteraction::standard());

public slots:
    void accept() override;

private:
    QDateEdit *m_od;
    QDateEdit *m_do;
    QLineEdit *m_procent;
};
