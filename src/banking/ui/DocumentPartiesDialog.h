#pragma once

#include "banking/PartyRoles.h"
#include "ui/UserInteraction.h"

#include <QDialog>

#include <optional>

class Database;
class PayerList;
class QComboBox;
class QPushButton;
class QRadioButton;
class QTabWidget;

// "Wybierz płatnika": who pays for a payment's document and who receives it
// (the student or a payer of the register), and the role under which each is
// printed. Payers can be added, changed and deleted on the way, and the
// student added as a payer.
class DocumentPartiesDialog : public QDialog
{
    Q_OBJECT

public:
    // A side of the document and its role ("Tytuł", PartyRoles).
    struct Party
    {
        int idplatnika = 0; // 0: the student
        int role = PartyRoles::Platnik;

        friend bool operator==(const Party &, const Party &) = default;
    };

    struct Parties
    {
        Party payer{0, PartyRoles::Platnik};
        Party recipient{0, PartyRoles::Odbiorca};

        friend bool operator==(const Parties &, const Parties &) = default;
    };

    // One tab: the student or another party, its role and the payers to choose from.
    struct Side
    {
        QRadioButton *student = nullptr;
        QRadioButton *other = nullptr;
        QComboBox *role = nullptr;
        PayerList *list = nullptr;
    };

    // A role outside the list stands for the side's own ("Płatnik", "Odbiorca").
    DocumentPartiesDialog(Database &database, int studentId, const Parties &preselected, QWidget *parent = nullptr);

    // The parties chosen for the document of a payment of the student; nothing on "Anuluj".
    static std::optional<Parties> ask(Database &database, int studentId, const Parties &preselected,
                                      const UserInteraction &interaction, QWidget *parent);

    void setInteraction(const UserInteraction &interaction);
    // Reads the payers and puts the preselection on the lists.
    void load();
    Parties parties() const;

    QTabWidget *tabs() const { return m_tabs; }
    const Side &payerSide() const { return m_payer; }
    const Side &recipientSide() const { return m_recipient; }
    QPushButton *addStudentButton() const { return m_addStudent; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    // `command`, when given, goes to the right of the choices.
    Side buildSide(const QString &whoCaption, const QString &otherCaption, const Party &preselected, int ownRole,
                   QWidget *command, QWidget *tab);
    void addStudentAsPayer();
    void updateState();

    Database &m_database;
    int m_studentId;
    Parties m_preselected;
    UserInteraction m_interaction = UserInteraction::standard();
    QTabWidget *m_tabs;
    Side m_payer;
    Side m_recipient;
    QPushButton *m_addStudent;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
