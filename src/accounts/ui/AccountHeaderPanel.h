#pragma once

#include "accounts/AccountHeader.h"

#include <QFrame>

#include <cstdint>
#include <optional>

class ElidedLabel;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// The header of the account page: who the student is, the study programme,
// bank accounts, payer, status and balance, and the header commands. The
// commands are reported by signals; the account page carries them out.
class AccountHeaderPanel : public QFrame
{
    Q_OBJECT

public:
    explicit AccountHeaderPanel(QWidget *parent = nullptr);

    void display(const AccountHeader &header);
    void setPayer(const QString &text);
    // `saldoColour` is a Windows colour value; without one the field keeps the text colour.
    void setBalance(const QString &saldo, const QString &odsetki, const QString &totalPaid,
                    std::optional<std::uint32_t> saldoColour = std::nullopt);
    // A payment-scheme change can only be carried out with serial charge generation.
    void setSchemeChangeAvailable(bool available);
    // "Płatności" and its drop-down need "Modyfikacja".
    void setPaymentCommandsEnabled(bool enabled);
    void setInterestKind(const QString &text);

    QLabel *nameLabel() const { return m_name; }
    QLabel *statusLabel() const { return m_status; }
    QLabel *emailLabel() const { return m_email; }
    QLabel *specialisationLabel() const { return m_specjalnosc; }
    QLabel *settledLabel() const { return m_settledLabel; }
    QLabel *autoInvoiceLink() const { return m_autoInvoice; }
    QLabel *premiumNotice() const { return m_premium; }
    QLabel *kontoWplaty() const { return m_kontoWplaty; }
    QLabel *kontoWyplaty() const { return m_kontoWyplaty; }
    QLabel *interestKind() const { return m_interestKind; }
    ElidedLabel *payerLabel() const { return m_payer; }
    QPushButton *paymentsButton() const { return m_payments; }
    QAction *advancedAction() const { return m_advanced; }
    QPushButton *settleButton() const { return m_settle; }
    QPushButton *unlockButton() const { return m_unlock; }
    QPushButton *archiveButton() const { return m_archive; }
    QPushButton *invoiceButton() const { return m_invoice; }
    QComboBox *accountKind() const { return m_accountKind; }
    QComboBox *paymentScheme() const { return m_paymentScheme; }
    QPushButton *averageButton() const { return m_average; }
    QPushButton *newAccountNumberButton() const { return m_newNumber; }
    QWidget *gradePanel() const { return m_gradePanel; }
    QCheckBox *additionalServices() const { return m_additional; }

    // Shows or hides "Odblokuj" (after the service code was given).
    void toggleUnlock();

signals:
    void settleRequested();
    void unlockRequested();
    void unlockCodeRequested();
    void archiveRequested();
    void invoiceToggleRequested();
    void autoInvoiceToggleRequested();
    void premiumAcceptRequested();
    void accountKindChosen(int kind);
    void paymentSchemeEntered(int scheme);
    void paymentSchemeChosen(int scheme);
    void tuitionSchemesRequested();
    void printedSpecialisationRequested();
    void additionalServicesToggled(bool ticked);
    // "Zaawansowane..." on the drop-down of "Płatności".
    void advancedInterestRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *value(const QString &objectName);

    QLabel *m_name;
    QLabel *m_status;
    QLabel *m_interestKind;
    QLabel *m_album;
    QLabel *m_umowa;
    QLabel *m_dataUmowy;
    QLabel *m_dataE;
    QLabel *m_email;
    QLabel *m_plan;
    QLabel *m_tryb;
    QLabel *m_kierunek;
    QLabel *m_specjalnosc;
    QLabel *m_kontoWplaty;
    QLabel *m_kontoWyplaty;
    ElidedLabel *m_payer;
    QLabel *m_promotion;
    QLabel *m_premium;
    QLabel *m_scholarship;
    QLabel *m_saldo;
    QLabel *m_odsetki;
    QLabel *m_totalPaid;
    QPushButton *m_settle;
    QLabel *m_settledLabel;
    QPushButton *m_unlock;
    QPushButton *m_archive;
    QPushButton *m_invoice;
    QLabel *m_autoInvoice;
    QComboBox *m_accountKind;
    QComboBox *m_paymentScheme;
    QPushButton *m_tuition;
    QPushButton *m_payments;
    QAction *m_advanced;
    QPushButton *m_newNumber;
    QWidget *m_gradePanel;
    QLabel *m_consent;
    QLabel *m_averageGrade;
    QPushButton *m_average;
    QCheckBox *m_additional;
    QLabel *m_additionalPerson;
    QString m_specialisationHint;
};
