#pragma once

#include "accounts/AccountHeader.h"
#include "accounts/ui/PaymentCommands.h"
#include "invoicing/ui/PaymentDemandCommand.h"
#include "ui/UserInteraction.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <memory>

class AccountCommands;
class AccountHeaderPanel;
class AccountHistory;
class AccountLists;
class ChangeHistoryTab;
class ChargesTab;
class CollectionTab;
class Database;
class IndividualAccountNumbers;
class InterestFreeTab;
class PaymentSchemeChange;
class PaymentsTab;
class ProFormaTab;
class PeriodDialog;
class QPushButton;
class QTabWidget;
class StudentMonths;
class StudentMonthsTab;
class StudentRegister;
class TObiekty;
class Tw_obciazenia;

// What the account page works with: the program's connection, the register
// with the current student, the catalogue and the logged-in user.
struct AccountPageContext
{
    Database &database;
    StudentRegister &studenci;
    TObiekty &catalogue;
    QString userName;
    std::function<bool(const QString &permission)> permit;
    // Who pays for a student (the payer's or the student's own name and address).
    std::function<QString(int studentId)> payerText;
    // The service code of the account page.
    std::function<bool(QWidget *parent)> askServiceCode;
};

// The account page (page 0 of the main window): the current student's header
// with its commands, the account tabs and the navigation through the register.
class AccountPage : public QWidget
{
    Q_OBJECT

public:
    // The tabs in the order they stand on the page.
    enum Tab {
        Wplaty = 0,
        Zaleglosci,
        Obciazenia,
        Stypendia,
        Odsetki,
        Historia,
        Windykacja,
        Miesiace,
        Decyzje,
        FakturyProForma
    };

    explicit AccountPage(AccountPageContext context, QWidget *parent = nullptr);
    ~AccountPage() override;

    // How the charge commands ask the user (tests answer in place of the user).
    void setInteraction(const UserInteraction &interaction);
    // The batch run skips the student's months.
    void setBatchMode(bool batch) { m_batchMode = batch; }
    // Where the payment demands' save dialog is asked (tests answer in its place).
    void setDemandFileChooser(PaymentDemandCommand::FileChooser chooser) { m_chooseDemandFile = std::move(chooser); }
    // The day the arrears are counted to (tests).
    void setToday(std::function<QDate()> today);

    // Shows the current student again.
    void refresh();
    // The page was shown: the balance is recomputed and shown.
    void pageShown();
    // Recomputes the current student's balance and interest and shows them
    // again; false when there is no student or the recomputation failed (shown).
    bool recomputeBalance();
    // Opens the tab a found student is shown on.
    void showTab(Tab tab);

    AccountHeaderPanel *header() const { return m_header; }
    QTabWidget *tabs() const { return m_tabs; }
    PaymentsTab *paymentsTab() const { return m_payments; }
    ProFormaTab *proFormaTab() const { return m_proForma; }
    ChargesTab *arrearsTab() const { return m_arrears; }
    ChargesTab *chargesTab() const { return m_charges; }
    CollectionTab *collectionTab() const { return m_collection; }
    InterestFreeTab *interestFreeTab() const { return m_interestFree; }
    ChangeHistoryTab *changeHistoryTab() const { return m_changeHistory; }
    StudentMonthsTab *monthsTab() const { return m_months; }
    // The shared dialog "Okres".
    PeriodDialog *periodDialog() const { return m_periodDialog; }
    // The change history the account's windows write to; the tab
    // "Historia zmian" follows what is written through it.
    AccountHistory &history() { return *m_history; }
    QPushButton *firstButton() const { return m_first; }
    QPushButton *priorButton() const { return m_prior; }
    QPushButton *nextButton() const { return m_next; }
    QPushButton *lastButton() const { return m_last; }
    QPushButton *recomputeButton() const { return m_recompute; }

signals:
    // A short note for the window's status line ("Przelicz saldo i odsetki" reports the new figures).
    void statusMessage(const QString &text);
    // "Pokaż schematy czesnego": the tuition page for the student's plan, mode, field and specialisation.
    void tuitionSchemesRequested(int plan, int tryb, int kierunek, int specjalnosc);

private:
    void buildTabs();
    void showChangeHistory(int studentId);
    void editInterestSettings();
    void studentChanged();
    // Makes the individual account number of a student shown without one;
    // whether the student row changed.
    bool generateAccountNumber(int studentId);
    // The catalogue names of the current student's plan, mode, field and specialisation.
    AccountHeader::CatalogueNames catalogueNames() const;
    void showHeader();
    void showBalance(int studentId);
    void rebuildList();
    void moveTo(int position);
    void updateNavigation();
    bool mayModify() const;
    // Reads the current student's row again and shows it; a failure is shown.
    void reshowStudent();
    // The page's interaction as it is when a tab asks, for tabs made before a test sets its own.
    UserInteraction forwardingInteraction();
    // The payment dialog for a pro-forma whose charges only add up to its value.
    void payProForma(int proFormaId, const QList<int> &chargeIds);
    // Runs a command that changes the student row, then shows the student again.
    void change(const std::function<void(int studentId)> &command);
    void changeScheme(int scheme);
    // Serial generation for the student; false when nothing was written (told to the user).
    bool generateSerialCharges(int studentId);
    // Runs a charge command of the "Płatności" drop-down or a "Dodaj..." for the
    // current student, then shows the student again when it changed something.
    void runChargeCommand(const std::function<bool(int studentId)> &command);
    // Runs a command of the "Wpłaty" tab; when it answers a payment (the one
    // added or changed), the student is shown again with that payment selected.
    void runPaymentCommand(const std::function<int(const PaymentCommands::Context &context)> &command);
    // The titles of the charges selected on "Zaległości" and "Obciążenia",
    // which "Nowa płatność:" starts with chosen.
    QStringList chosenChargeTitles() const;
    void editPrintedSpecialisation();
    void changeAdditionalServices(bool ticked);

    AccountPageContext m_context;
    std::unique_ptr<AccountCommands> m_commands;
    std::unique_ptr<AccountLists> m_lists;
    std::unique_ptr<AccountHistory> m_history;
    std::unique_ptr<StudentMonths> m_studentMonths;
    std::unique_ptr<PaymentSchemeChange> m_schemeChange;
    std::unique_ptr<IndividualAccountNumbers> m_accountNumbers;
    // Why the current student has no individual account number, or empty.
    QString m_accountNumberRefusal;
    bool m_accountNumbersSeen = false;
    UserInteraction m_interaction = UserInteraction::standard();
    PaymentDemandCommand::FileChooser m_chooseDemandFile = PaymentDemandCommand::standardFileChooser();
    std::function<QDate()> m_today;
    bool m_batchMode = false;
    bool m_refreshing = false;

    AccountHeaderPanel *m_header;
    QTabWidget *m_tabs;
    PaymentsTab *m_payments;
    ChargesTab *m_arrears;
    ChargesTab *m_charges;
    PeriodDialog *m_periodDialog;
    InterestFreeTab *m_interestFree;
    ChangeHistoryTab *m_changeHistory;
    CollectionTab *m_collection;
    StudentMonthsTab *m_months;
    ProFormaTab *m_proForma;
    Tw_obciazenia *m_progress;
    QPushButton *m_first;
    QPushButton *m_prior;
    QPushButton *m_next;
    QPushButton *m_last;
    QPushButton *m_recompute;
};
