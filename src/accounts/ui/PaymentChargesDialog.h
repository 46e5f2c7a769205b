#pragma once

#include "accounts/PaymentEntry.h"
#include "accounts/ui/NewPaymentDialog.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

// "Obciążenia we wpłacie": the charges a payment settles, whether they add
// up to it, and taking one out of the payment or putting others in.
class PaymentChargesDialog : public QDialog
{
    Q_OBJECT

public:
    PaymentChargesDialog(NewPaymentDialog::Context context, int paymentId, QWidget *parent = nullptr);

    bool hasCharges() const { return !m_charges.isEmpty(); }
    // Whether the payment's charges were changed.
    bool changed() const { return m_changed; }

    QTableWidget *grid() const { return m_grid; }
    QLabel *mismatchLabel() const { return m_mismatch; }
    QPushButton *unlinkButton() const { return m_unlink; }
    QPushButton *replaceButton() const { return m_replace; }

private:
    void reload();
    int currentChargeId() const;
    void unlink();
    void replace();

    NewPaymentDialog::Context m_context;
    int m_paymentId;
    bool m_changed = false;
    QList<PaymentEntry::SettledCharge> m_charges;
    QTableWidget *m_grid;
    QLabel *m_mismatch;
    QPushButton *m_unlink;
    QPushButton *m_replace;
};
