#pragma once

#include "invoicing/ProFormaInvoices.h"
#include "ui/UserInteraction.h"

#include <QDateTime>
#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

// "Przypisanie do istniejącej faktury": a pro-forma bound to an invoice the
// student already has. Choosing an invoice shows its charges; each charge is
// given the description of a pro-forma line ("Przypisz" puts the chosen one
// at the charge selected), the lines in order to begin with. "OK" binds,
// and waits for an invoice whose charges and amount agree with the pro-forma.
class ProFormaBindingDialog : public QDialog
{
    Q_OBJECT

public:
    struct Context
    {
        ProFormaInvoices &invoices;
        std::function<QDateTime()> now;
        UserInteraction interaction;
    };

    ProFormaBindingDialog(Context context, int proFormaId, QWidget *parent = nullptr);

    // The payment the pro-forma was bound to; 0 when it was not. Failures are shown.
    static int bind(Context context, int studentId, int proFormaId, QWidget *parent);

    // Reads the student's invoices and the pro-forma's lines; throws DatabaseError.
    void load(int studentId);
    // The payment of the invoice chosen; 0 while none is.
    int chosenPayment() const;
    // The description given to each charge of the chosen invoice, in the charges' order.
    const QStringList &descriptionsByCharge() const { return m_byCharge; }

    QListWidget *invoiceList() const { return m_invoices; }
    QTableWidget *chargeGrid() const { return m_charges; }
    QListWidget *lineList() const { return m_lines; }
    QComboBox *descriptionChoice() const { return m_choice; }
    QLabel *bindingLabel() const { return m_binding; }
    QLabel *problemLabel() const { return m_problem; }
    QPushButton *assignButton() const { return m_assign; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

public slots:
    // Binds; a refusal or failure is shown and the dialog stays open.
    void accept() override;

private:
    void chooseInvoice();
    void showCharges(int currentRow);
    int chosenCharge() const;
    void showBinding();
    void assign();
    void updateButtons();

    Context m_context;
    int m_proFormaId;
    QList<ProFormaInvoices::InvoiceChoice> m_invoiceChoices;
    QStringList m_lineDescriptions;
    QList<std::pair<int, QString>> m_chargeRows;
    QStringList m_byCharge;
    QString m_problemText;
    int m_paymentId = 0;
    QListWidget *m_invoices;
    QTableWidget *m_charges;
    QListWidget *m_lines;
    QComboBox *m_choice;
    QLabel *m_binding;
    QLabel *m_problem;
    QPushButton *m_assign;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
