#pragma once

#include "accounts/AccountCommands.h"
#include "core/MarkupRow.h"

#include <QWidget>

class Database;
class MarkupListWidget;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The "Zaległości" and "Obciążenia" tabs of the account page: a coloured
// list of unpaid charges and the fields of the selected one. On
// "Obciążenia" the charge's tranche can be chosen.
class ChargesTab : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { Zaleglosci, Obciazenia };

    ChargesTab(Kind kind, Database &database, QWidget *parent = nullptr);

    MarkupListWidget *list() const { return m_list; }
    QGroupBox *details() const { return m_details; }
    QLineEdit *titleField() const { return m_title; }
    QLineEdit *amountField() const { return m_amount; }
    QComboBox *trancheChoice() const { return m_trancheChoice; }
    QPushButton *trancheButton() const { return m_setTranche; }
    QPushButton *addButton() const { return m_add; }

    void setStudent(int studentId) { m_studentId = studentId; }
    // Shows a freshly built list, keeping the selected charge selected.
    void setRows(const QList<MarkupRow> &rows);
    // Editing follows the account's add commands (settled, "Modyfikacja").
    void setAddCommands(const AccountCommands::AddCommands &state);

signals:
    // A charge was saved; the list is to be built again.
    void chargeChanged();

private:
    void showDetails(int chargeId);
    void saveFields();
    void saveTranche();

    Kind m_kind;
    Database &m_database;
    int m_studentId = 0;
    int m_chargeId = 0;
    bool m_editable = false;
    MarkupListWidget *m_list;
    QGroupBox *m_details;
    QLineEdit *m_title;
    QLineEdit *m_amount;
    QDateEdit *m_due;
    QLabel *m_trancheName;
    QComboBox *m_trancheChoice;
    QPushButton *m_setTranche;
    QLabel *m_settled;
    QPushButton *m_add;
};
