#pragma once

#include "accounts/InterestRatePeriods.h"
#include "ui/UserInteraction.h"

#include <QWidget>

#include <optional>

class QPushButton;
class QTableWidget;

// The interest-rate table: its periods with "Dodaj", "Zmień" (both through
// "Procent odesetek") and "Usuń", which deletes the chosen period at once.
class InterestRatePage : public QWidget
{
    Q_OBJECT

public:
    explicit InterestRatePage(Database &database, QWidget *parent = nullptr);

    void setInteraction(const UserInteraction &interaction) { m_interaction = interaction; }
    // Reads the table again, keeping the chosen period where it still exists.
    void reload();

    // The period of the chosen row, when one is chosen.
    std::optional<InterestRatePeriods::Row> currentPeriod() const;
    bool choose(int idp);

    QTableWidget *table() const { return m_table; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *changeButton() const { return m_change; }
    QPushButton *removeButton() const { return m_remove; }

private:
    void showRows(int currentIdp);
    void add();
    void change();
    void remove();
    void updateButtons();

    InterestRatePeriods m_periods;
    QList<InterestRatePeriods::Row> m_rows;
    UserInteraction m_interaction = UserInteraction::standard();
    QTableWidget *m_table;
    QPushButton *m_add;
    QPushButton *m_change;
    QPushButton *m_remove;
};
