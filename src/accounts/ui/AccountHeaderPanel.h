#pragma once

#include "accounts/AccountHeader.h"

#include <QFrame>
#include <QList>

#include <array>
#include <cstdint>
#include <optional>

class ElidedLabel;
class QAction;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGridLayout;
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
    // "Płatności" with its drop-down and "Rodzaj płatności" need "Modyfikacja".
    void setPaymentCommandsEnabled(bool enabled);
    void setInterestKind(const QString &text);

    ElidedLabel *nameLabel() const { return m_name; }
    QLabel *statusLabel() const { return m_status; }
    ElidedLabel *emailLabel() const { return m_email; }
    ElidedLabel *specialisationLabel() const { return m_specjalnosc; }
    QLabel *settledLabel() const { return m_settledLabel; }
    QLabel *autoInvoiceLink() const { return m_autoInvoice; }
    QLabel *premiumNotice() const { return m_premium; }
    ElidedLabel *kontoWplaty() const { return m_kontoWplaty; }
    ElidedLabel *kontoWyplaty() const { return m_kontoWyplaty; }
    QLabel *saldoLabel() const { return m_saldo; }
    QLabel *odsetkiLabel() const { return m_odsetki; }
    ElidedLabel *interestKind() const { return m_interestKind; }
    ElidedLabel *payerLabel() const { return m_payer; }
    QPushButton *paymentsButton() const { return m_payments; }
    QAction *advancedAction() const { return m_advanced; }
    QAction *serialChargesAction() const { return m_serialCharges; }
    QAction *incidentalChargesAction() const { return m_incidentalCharges; }
    QAction *paymentDayAction() const { return m_paymentDay; }
    QAction *studentTuitionAction() const { return m_studentTuition; }
    // "Wpłaty": the printouts that speak to the student.
    QPushButton *paymentsListButton() const { return m_paymentsList; }
    QAction *debtLetterAction() const { return m_debtLetter; }
    // The four payment-demand commands, in the order of the drop-down.
    const QList<QAction *> &demandActions() const { return m_demands; }
    QPushButton *settleButton() const { return m_settle; }
    QPushButton *unlockButton() const { return m_unlock; }
    QPushButton *archiveButton() const { return m_archive; }
    QPushButton *invoiceButton() const { return m_invoice; }
    QComboBox *accountKind() const { return m_accountKind; }
    QComboBox *paymentScheme() const { return m_paymentScheme; }
    QPushButton *averageButton() const { return m_average; }
    QPushButton *newAccountNumberButton() const { return m_newNumber; }
    QPushButton *changePayoutAccountButton() const { return m_changePayout; }
    QWidget *gradePanel() const { return m_gradePanel; }
    QCheckBox *additionalServices() const { return m_additional; }

    // Why the student has no individual account number, in place of "<Brak>".
    void showMissingAccountNumber(const QString &reason);
    // Shows or hides "Odblokuj" (after the service code was given).
    void toggleUnlock();
    // The columns of values are set as two rows of two on a narrow page.
    bool showsTwoRows() const { return m_narrow; }

signals:
    void settleRequested();
    void unlockRequested();
    void unlockCodeRequested();
    void archiveRequested();
    void invoiceToggleRequested();
    void autoInvoiceToggleRequested();
    void premiumAcceptRequested();
    void accountKindChosen(int kind);
    void newAccountNumberRequested();
    void payoutAccountChangeRequested();
    void paymentSchemeEntered(int scheme);
    void paymentSchemeChosen(int scheme);
    void tuitionSchemesRequested();
    void printedSpecialisationRequested();
    void additionalServicesToggled(bool ticked);
    // The drop-down of "Płatności".
    void advancedInterestRequested();
    void serialChargesRequested();
    void incidentalChargesRequested();
    void paymentDayRequested();
    void studentTuitionRequested();
    // The drop-down of "Wpłaty".
    void debtLetterRequested();
    // A payment demand of the kind (1 or 2), with or without the annotation.
    void demandRequested(int kind, bool annotation);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // A value that is cut with "…" when it does not fit.
    void arrangeColumns(bool narrow);
    ElidedLabel *value(const QString &objectName);
    QLabel *shortValue(const QString &objectName);

    ElidedLabel *m_name;
    QLabel *m_status;
    ElidedLabel *m_interestKind;
    ElidedLabel *m_album;
    ElidedLabel *m_umowa;
    ElidedLabel *m_dataUmowy;
    ElidedLabel *m_dataE;
    ElidedLabel *m_email;
    ElidedLabel *m_plan;
    ElidedLabel *m_tryb;
    ElidedLabel *m_kierunek;
    ElidedLabel *m_specjalnosc;
    ElidedLabel *m_kontoWplaty;
    ElidedLabel *m_kontoWyplaty;
    ElidedLabel *m_payer;
    ElidedLabel *m_promotion;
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
    QPushButton *m_paymentsList;
    QAction *m_debtLetter;
    QAction *m_advanced;
    QAction *m_serialCharges;
    QAction *m_incidentalCharges;
    QAction *m_paymentDay;
    QAction *m_studentTuition;
    QList<QAction *> m_demands;
    QPushButton *m_newNumber;
    QPushButton *m_changePayout;
    QWidget *m_gradePanel;
    QLabel *m_consent;
    QLabel *m_averageGrade;
    QPushButton *m_average;
    QCheckBox *m_additional;
    ElidedLabel *m_additionalPerson;
    // Identity, programme, money and balance.
    std::array<QFormLayout *, 4> m_forms{};
    QGridLayout *m_columns;
    bool m_narrow = false;
};
