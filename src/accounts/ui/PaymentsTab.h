#pragma once

#include "accounts/ui/AccountListTab.h"
#include "invoicing/InvoicePrinting.h"

class Database;
class QAction;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;

// The "Wpłaty" tab of the account page: the coloured payments list, the
// details of the selected payment and the commands of its context menu.
class PaymentsTab : public AccountListTab
{
    Q_OBJECT

public:
    PaymentsTab(Database &database, QWidget *parent = nullptr);

    // The monthly balance page's mode: payments by compensation may be changed too.
    void setSupervisor(bool supervisor);
    void setAddCommands(const AccountCommands::AddCommands &state) override;
    // The selected payment; 0 without one.
    int selectedPayment() const;

    QAction *addAction() const { return m_addAction; }
    QAction *changeAction() const { return m_change; }
    QAction *removeAction() const { return m_remove; }
    QAction *partiesAction() const { return m_parties; }
    QAction *chargesAction() const { return m_charges; }
    // The document menu "Faktury...".
    QPushButton *documentsButton() const { return m_documents; }
    QAction *printInvoiceAction() const { return m_printInvoice; }
    QAction *printCorrectionAction() const { return m_printCorrection; }
    QAction *printDuplicateAction() const { return m_printDuplicate; }
    QAction *correctionAction() const { return m_correct; }
    QAction *correctionRemovalAction() const { return m_removeCorrection; }
    // "Poprzednie nazwisko": a student buyer is printed under the previous surname.
    QAction *previousSurnameAction() const { return m_previousSurname; }
    // "Korekta/Uznanie": the payment's correction or credit note, shown when
    // it has one; the dates of a correction may be changed here.
    QGroupBox *correctionGroup() const { return m_correction; }
    QDateEdit *correctionIssuedField() const { return m_correctionIssued; }
    QDateEdit *correctionPaidOutField() const { return m_correctionPaidOut; }
    QLabel *correctionReasonField() const { return m_correctionReason; }
    QLabel *correctionMethodField() const { return m_correctionMethod; }
    QLabel *correctionRemarksField() const { return m_correctionRemarks; }
    QLabel *correctionTotalField() const { return m_correctionTotal; }

signals:
    void changeRequested(int paymentId);
    void removeRequested(int paymentId);
    void partiesRequested(int paymentId);
    void chargesRequested(int paymentId);
    void printRequested(int paymentId, InvoicePrinting::Document document, bool previousSurname);
    void correctionRequested(int paymentId);
    void correctionRemovalRequested(int paymentId);

private:
    void showDetails(int idw);
    void updateCommands();
    void showCorrection(int idw);
    void storeCorrectionDate(QDateEdit *field);

    Database &m_database;
    bool m_supervisor = false;
    QString m_selectedForm; // of the selected payment
    bool m_selectedHasDocument = false;
    bool m_selectedHasCorrection = false;
    bool m_selectedCorrectable = false;
    QAction *m_addAction;
    QAction *m_change;
    QAction *m_remove;
    QAction *m_parties;
    QAction *m_charges;
    QPushButton *m_documents;
    QAction *m_printInvoice;
    QAction *m_printCorrection;
    QAction *m_printDuplicate;
    QAction *m_previousSurname;
    QAction *m_correct;
    QAction *m_removeCorrection;
    QLabel *m_document;
    QLabel *m_number;
    QLabel *m_documentDate;
    QLabel *m_paymentDate;
    QLabel *m_issueDate;
    QLabel *m_form;
    QLabel *m_payer;
    QLabel *m_recipient;
    QLabel *m_tranche;
    QLabel *m_term;
    QGroupBox *m_correction;
    QDateEdit *m_correctionIssued;
    QDateEdit *m_correctionPaidOut;
    QLabel *m_correctionReason;
    QLabel *m_correctionMethod;
    QLabel *m_correctionRemarks;
    QLabel *m_correctionTotal;
};
