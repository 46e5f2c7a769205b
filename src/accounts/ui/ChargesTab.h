#pragma once

#include "accounts/ChargeEdits.h"
#include "accounts/ui/AccountListTab.h"
#include "ui/UserInteraction.h"

#include <QDate>

#include <functional>
#include <optional>

class Database;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The "Zaległości" and "Obciążenia" tabs of the account page: a coloured
// list of unpaid charges, the fields of the selected one and "Usuń". On
// "Obciążenia" the charge's tranche can be chosen, Shift + "Usuń" deletes
// every unpaid charge, and a charge can be copied and pasted into another
// student's account: the copy is kept while the tab lives.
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

    QPushButton *removeButton() const { return m_remove; }
    QToolButton *copyButton() const { return m_copy; }
    QToolButton *pasteButton() const { return m_paste; }

    void setStudent(int studentId);
    // The logged-in user's display name, who signs the change history.
    void setUserName(const QString &userName) { m_userName = userName; }
    // How the tab asks and shows failures (tests answer in place of the user).
    void setInteraction(const UserInteraction &interaction) { m_interaction = interaction; }
    // The day pasted charges fall due against (tests).
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }
    // Editing the charges follows the account's add commands as "Dodaj..." does.
    void setAddCommands(const AccountCommands::AddCommands &state) override;

signals:
    // A charge was saved, deleted or added; the list is to be built again.
    void chargeChanged();
    // The student's balance was recomputed; the student is to be shown again.
    void balanceChanged();

private:
    void showDetails(int chargeId);
    void saveFields();
    void saveTranche();
    // "Usuń": the selected charge, or with Shift held on "Obciążenia" every unpaid one.
    void remove();
    void copy();
    void paste();
    // Runs an edit of the charges; the list and the balance are shown again whether it went through or not.
    void edit(const std::function<void(ChargeEdits &edits)> &change);
    void updateCommands();

    Kind m_kind;
    Database &m_database;
    int m_studentId = 0;
    int m_chargeId = 0;
    int m_chargeStudentId = 0; // the student whose charge is shown
    bool m_editable = false;
    bool m_dueEdited = false; // the user changed the due date of the shown charge
    QString m_userName;
    UserInteraction m_interaction = UserInteraction::standard();
    std::function<QDate()> m_today;
    std::optional<ChargeEdits::Remembered> m_remembered;
    QLineEdit *m_title;
    QLineEdit *m_amount;
    QDateEdit *m_due;
    QLabel *m_trancheName;
    QComboBox *m_trancheChoice;
    QPushButton *m_setTranche;
    QPushButton *m_invoiceTitle;
    QPushButton *m_remove;
    QToolButton *m_copy;
    QToolButton *m_paste;
};
