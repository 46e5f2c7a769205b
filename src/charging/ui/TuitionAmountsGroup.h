#pragma once

#include "ui/UserInteraction.h"

#include <QGroupBox>

class Database;
class QComboBox;
class QLineEdit;
class QPushButton;
class TObiekty;

// The group "Czesne": the yearly, per-semester, monthly and total tuition of
// the chosen specialisation in one currency, stored by "Ustaw".
class TuitionAmountsGroup : public QGroupBox
{
    Q_OBJECT

public:
    TuitionAmountsGroup(Database &database, TObiekty &obiekty, QWidget *parent = nullptr);

    void setInteraction(const UserInteraction &interaction) { m_interaction = interaction; }
    // -1: none chosen, the fields are emptied and disabled.
    void showSpecialisation(int idspecjalnosci);

    QLineEdit *yearly() const { return m_fields[0]; }
    QLineEdit *semester() const { return m_fields[1]; }
    QLineEdit *monthly() const { return m_fields[2]; }
    QLineEdit *total() const { return m_fields[3]; }
    QComboBox *currency() const { return m_currency; }
    QPushButton *storeButton() const { return m_store; }

private:
    void store();

    Database &m_database;
    TObiekty &m_obiekty;
    UserInteraction m_interaction = UserInteraction::standard();
    QLineEdit *m_fields[4];
    QComboBox *m_currency;
    QPushButton *m_store;
    int m_idspecjalnosci = -1;
};
