#pragma once

#include "accounts/PaymentEntry.h"
#include "ui/UserInteraction.h"

#include <QDialog>

class Database;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

// "Modyfikacja płatnosci": a payment and its own document, headed by the
// document's kind ("FAKTURA", "NOTA ODSETKOWA", "NOTA UZNANIOWA").
class PaymentChangeDialog : public QDialog
{
    Q_OBJECT

public:
    PaymentChangeDialog(Database &database, const PaymentEntry::Change &payment, DocumentKind kind,
                        QWidget *parent = nullptr);

    void setInteraction(const UserInteraction &interaction) { m_interaction = interaction; }

    // What the fields hold; an amount that is not one leaves the stored amount.
    PaymentEntry::Change change() const;
    // Whether the amount typed is one.
    bool amountValid() const;

    QLineEdit *amountField() const { return m_amount; }
    QLineEdit *titleField() const { return m_title; }
    QDateEdit *paymentDateField() const { return m_paymentDate; }
    QLineEdit *numberField() const { return m_number; }
    QComboBox *trancheChoice() const { return m_tranche; }
    QLabel *heading() const { return m_heading; }

public slots:
    void accept() override;

private:
    PaymentEntry::Change m_original;
    UserInteraction m_interaction = UserInteraction::standard();
    QLabel *m_heading;
    QLineEdit *m_amount;
    QLineEdit *m_title;
    QDateEdit *m_paymentDate;
    QCheckBox *m_hasIssueDate;
    QDateEdit *m_issueDate;
    QCheckBox *m_term;
    QSpinBox *m_days;
    QComboBox *m_method;
    QComboBox *m_tranche;
    QLineEdit *m_number;
    QDateEdit *m_documentDate;
    QLineEdit *m_bankAccount;
    QLineEdit *m_basis;
    QCheckBox *m_hasPayoutDate;
    QDateEdit *m_payoutDate;
    QLineEdit *m_form;
    QPlainTextEdit *m_remarks;
};
