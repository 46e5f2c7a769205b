#pragma once

#include "invoicing/ProFormaInvoices.h"
#include "ui/UserInteraction.h"

#include <QDialog>

class Database;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;

// "Faktura pro-forma": the fields of a pro-forma invoice, its two parties
// (tabs "Nabywca" and "Płatnik", each filled by hand or by "Wstaw" from a
// payer) and its lines ("Pozycje sprzedaży:"). The lines are written as
// they are edited, and the value follows their sum; the other fields are
// written by "OK", which waits for at least one line.
class ProFormaDialog : public QDialog
{
    Q_OBJECT

public:
    struct Context
    {
        ProFormaInvoices &invoices;
        Database &database; // the payers of "Wstaw"
        UserInteraction interaction;
    };

    // A party's tab.
    struct PartyFields
    {
        QComboBox *title = nullptr;
        QLineEdit *name = nullptr;
        QLineEdit *address = nullptr;
        QLineEdit *postalCode = nullptr;
        QLineEdit *city = nullptr;
        QLineEdit *nip = nullptr;
        QPushButton *insert = nullptr; // "Wstaw"
    };

    ProFormaDialog(Context context, QWidget *parent = nullptr);

    // Opens the dialog on the pro-forma; "OK" saves it. "Anuluj" leaves the
    // fields as they were, and removes a new pro-forma (`isNew`) with its
    // lines. Whether it was saved; failures are shown.
    static bool edit(Context context, int proFormaId, bool isNew, QWidget *parent);

    // Reads the pro-forma and its lines; throws DatabaseError, or
    // ProFormaRefused when there is no such pro-forma.
    void load(int proFormaId);
    // The pro-forma as the fields show it.
    ProForma proForma() const;
    const QList<ProFormaLine> &lines() const { return m_lines; }

    QLineEdit *numberField() const { return m_number; }
    QDateEdit *dateField() const { return m_date; }
    QSpinBox *termField() const { return m_term; }
    QComboBox *methodField() const { return m_method; }
    QDateEdit *paidOnField() const { return m_paidOn; }
    QCheckBox *paidField() const { return m_paid; }
    QComboBox *currencyField() const { return m_currency; }
    QLineEdit *valueField() const { return m_value; }
    QLineEdit *accountField() const { return m_account; }
    QTabWidget *partyTabs() const { return m_partyTabs; }
    const PartyFields &firstParty() const { return m_first; }
    const PartyFields &secondParty() const { return m_second; }
    QTableWidget *lineGrid() const { return m_lineGrid; }
    QPushButton *addLineButton() const { return m_addLine; }
    QPushButton *changeLineButton() const { return m_changeLine; }
    QPushButton *removeLineButton() const { return m_removeLine; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

public slots:
    // Saves the fields; a failure is shown and the dialog stays open.
    void accept() override;

private:
    PartyFields buildParty(QWidget *tab);
    void showParty(const PartyFields &fields, const ProFormaParty &party);
    ProFormaParty partyOf(const PartyFields &fields) const;
    void insertPayer(const PartyFields &fields);
    int currentLcid() const;
    // Throws DatabaseError.
    void reloadLines(int currentLineId);
    void showValue();
    int chosenLine() const;
    void updateButtons();
    void addLine();
    void changeLine();
    void removeLine();

    Context m_context;
    ProForma m_proForma;
    QList<ProFormaLine> m_lines;
    QLineEdit *m_number;
    QDateEdit *m_date;
    QSpinBox *m_term;
    QComboBox *m_method;
    QDateEdit *m_paidOn;
    QCheckBox *m_paid;
    QComboBox *m_currency;
    QLineEdit *m_value;
    QLineEdit *m_account;
    QTabWidget *m_partyTabs;
    PartyFields m_first;
    PartyFields m_second;
    QTableWidget *m_lineGrid;
    QPushButton *m_addLine;
    QPushButton *m_changeLine;
    QPushButton *m_removeLine;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
