#pragma once

#include "accounts/InterestRatePeriods.h"
#include "ui/UserInteraction.h"

#include <QDialog>

#include <optional>

class QDateEdit;
class QLineEdit;

// "Procent odesetek": one period of the interest-rate table. OK saves the
// period; a period the table cannot take is refused with the dialog left
// open and the typed values kept.
class Tfrmproc : public QDialog
{
    Q_OBJECT

public:
    // `changedIdp`: the stored period OK changes; 0 to add a new one.
    Tfrmproc(InterestRatePeriods &periods, int changedIdp, const UserInteraction &interaction,
             QWidget *parent = nullptr);

    void setPeriod(const QDate &od, const QDate &to, double procent);
    QDate od() const;
    QDate to() const;
    // "Procent:" with a decimal comma or point ("9,75", "9.75"); nothing for any other text.
    std::optional<double> procent() const;
    // The id of the period OK saved; 0 until then.
    int savedIdp() const { return m_savedIdp; }

    // "Dodaj": a period entered in the dialog; its id when one was added.
    static std::optional<int> addPeriod(QWidget *parent, InterestRatePeriods &periods,
                                        const UserInteraction &interaction = UserInteraction::standard());
    // "Zmień": edits the row, the dialog filled with it; true when it was changed.
    static bool changePeriod(QWidget *parent, InterestRatePeriods &periods, const InterestRatePeriods::Row &row,
                             const UserInteraction &interaction = UserInteraction::standard());

public slots:
    void accept() override;

private:
    // Saves the period unless it overlaps another; its id, nothing when the
    // user has been told why not or has declined to end the open-ended period.
    std::optional<int> save(const InterestRatePeriods::Row &period);
    void refuse(const QString &text, QWidget *field);

    InterestRatePeriods &m_periods;
    int m_changedIdp;
    UserInteraction m_interaction;
    int m_savedIdp = 0;
    QDateEdit *m_od;
    QDateEdit *m_do;
    QLineEdit *m_procent;
};
