#pragma once

#include "accounts/ui/AccountListTab.h"

#include <QDate>

class Database;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// The "Zaległości" and "Obciążenia" tabs of the account page: a coloured
// list of unpaid charges and the fields of the selected one. On
// "Obciążenia" the charge's tranche can be chosen.
class ChargesTab : public AccountListTab
{
    Q_OBJECT

public:
    enum class Kind { Zaleglosci, Obciazenia };

    ChargesTab(Kind kind, Database &database, QWidget *parent = nullptr);

    QLineEdit *titleField() const { return m_title; }
    QLineEdit *amountField() const { return m_amount; }
    QDateEdit *dueField() const { return m_due; }
    // The due date in the field; none when the field is empty.
    QDate shownDue() const;
    QComboBox *trancheChoice() const { return m_trancheChoice; }
    QPushButton *trancheButton() const { return m_setTranche; }
    // "Tytuł na fakturze...": what invoices print for the charge.
    QPushButton *invoiceTitleButton() const { return m_invoiceTitle; }

    void setStudent(int studentId) { m_studentId = studentId; }
    // Editing the charge follows the account's add commands as "Dodaj..." does.
    void setAddCommands(const AccountCommands::AddCommands &state) override;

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
    int m_chargeStudentId = 0; // the student whose charge is shown
    bool m_editable = false;
    bool m_dueEdited = false; // the user changed the due date of the shown charge
    QLineEdit *m_title;
    QLineEdit *m_amount;
    QDateEdit *m_due;
    QLabel *m_trancheName;
    QComboBox *m_trancheChoice;
    QPushButton *m_setTranche;
    QPushButton *m_invoiceTitle;
};
