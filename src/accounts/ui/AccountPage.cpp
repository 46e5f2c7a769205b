/*
 * Shows one student's account: a header panel, first/prior/next/last navigation with a recompute
 * button, and ten tabs of which only the one in view is loaded. The `StudentRegister` in the
 * context drives it. Each `currentChanged` runs `refresh`, which repairs the current record, fills
 * header and balance and rebuilds the visible tab, while `m_refreshing` keeps nested notifications
 * from re-entering. Header and tab signals become commands through `change`, `runChargeCommand`
 * and `runPaymentCommand`. These take the current student id, do nothing for id 0 and reload the
 * student through `reshowStudent` afterwards: `change` always, the other two only when the command
 * reports a result. `setInteraction` and `setToday` pass their values to the charges tabs, and the
 * pro-forma tab reads them through forwarding lambdas.
 */
#include "accounts/ui/AccountPage.h"

#include "accounts/AccountBalanceFigures.h"
#include "accounts/AccountCommands.h"
#include "accounts/AccountHistory.h"
#include "accounts/AccountLists.h"
#include "accounts/BalanceEngine.h"
#include "accounts/PaymentSchemeChange.h"
#include "accounts/StudentMonths.h"
#include "accounts/ui/AccountHeaderPanel.h"
#include "accounts/ui/AdvancedInterestDialog.h"
#include "accounts/ui/ChangeHistoryTab.h"
#include "accounts/ui/ChargesTab.h"
#include "accounts/ui/CollectionTab.h"
#include "accounts/ui/CommandErrors.h"
#include "accounts/ui/InterestFreeTab.h"
#include "accounts/ui/PaymentCommands.h"
#include "accounts/ui/PaymentsTab.h"
#include "accounts/ui/PeriodDialog.h"
#include "accounts/ui/StudentMonthsTab.h"
#include "accounts/ui/Tw_obciazenia.h"
#include "banking/BankAccountSettings.h"
#include "banking/IndividualAccountNumbers.h"
#include "banking/ui/PayoutAccountDialog.h"
#include "catalogue/TObiekty.h"
#include "charging/ui/IncidentalChargeCommand.h"
#include "charging/ui/ManualChargeCommand.h"
#include "charging/ui/PaymentDayCommand.h"
#include "charging/ui/SerialChargeCommand.h"
#include "charging/ui/TfrmCzesneStudenta.h"
#include "core/AccountDisplay.h"
#include "core/Database.h"
#include "core/HolidayCalendar.h"
#include "core/SqlValue.h"
#include "core/StudentRegister.h"
#include "invoicing/ProFormaInvoices.h"
#include "invoicing/ui/DebtLetterCommand.h"
#include "invoicing/ui/ProFormaTab.h"
#include "ui/BusyCursor.h"
#include "ui/MarkupListWidget.h"
#include "ui/UserInteraction.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Permission name whose grant becomes the scholarships-only flag given to list progress runs and
// to serial and incidental charge commands.
const QString onlyScholarships = QStringLiteral("Tylko stypendia");

// Sets a flag for the lifetime of the guard.
class FlagGuard
{
public:
    // Restores the remembered value rather than false, so a guard nested inside another leaves the
    // flag set until the outer guard ends.
    explicit FlagGuard(bool &flag)
        : m_flag(flag)
        , m_previous(flag)
    {
        m_flag = true;
    }
    ~FlagGuard() { m_flag = m_previous; }
    FlagGuard(const FlagGuard &) = delete;
    FlagGuard &operator=(const FlagGuard &) = delete;

private:
    bool &m_flag;
    bool m_previous;
};

// Builds a parentless page with a centred grey label; `addTab` reparents it to the tab widget,
// which then owns it.
QWidget *placeholder(const QString &text)
{
    auto *page = new QWidget;
    auto *label = new QLabel(text, page);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: #7a8590;"));
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(label);
    return page;
}

} // namespace

// Helpers share the context's database and user name. `StudentMonths` holds the history object by
// reference, and the account-number helper calls `Plany.GetNazwaMiasta` for a plan id. The
// pro-forma tab gets a lambda that calls `m_today` at call time and a forwarding interaction, so
// later `setToday` and `setInteraction` calls reach it too.
AccountPage::AccountPage(AccountPageContext context, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_commands(std::make_unique<AccountCommands>(m_context.database, m_context.userName))
    , m_lists(std::make_unique<AccountLists>(m_context.database))
    , m_history(std::make_unique<AccountHistory>(m_context.database, m_context.userName))
    , m_studentMonths(std::make_unique<StudentMonths>(m_context.database, *m_history))
    , m_schemeChange(std::make_unique<PaymentSchemeChange>(m_context.database, m_context.userName))
    , m_accountNumbers(std::make_unique<IndividualAccountNumbers>(
          m_context.database, [&plans = m_context.catalogue.Plany](int plan) { return plans.GetNazwaMiasta(plan); }))
    , m_today([] { return QDate::currentDate(); })
    , m_header(new AccountHeaderPanel(this))
    , m_tabs(new QTabWidget(this))
    , m_payments(new PaymentsTab(m_context.database, m_tabs))
    , m_arrears(new ChargesTab(ChargesTab::Kind::Zaleglosci, m_context.database, m_tabs))
    , m_charges(new ChargesTab(ChargesTab::Kind::Obciazenia, m_context.database, m_tabs))
    , m_periodDialog(new PeriodDialog(this))
    , m_interestFree(new InterestFreeTab(m_context.database, *m_periodDialog, m_tabs))
    , m_changeHistory(new ChangeHistoryTab(m_tabs))
    , m_collection(new CollectionTab(m_context.database, m_tabs))
    , m_months(new StudentMonthsTab(*m_studentMonths, m_tabs))
    , m_proForma(new ProFormaTab({m_context.database, m_context.userName, [this] { return m_today(); },
                                  forwardingInteraction()},
                                 m_tabs))
    , m_progress(new Tw_obciazenia(this))
    , m_first(new QPushButton(QStringLiteral("|◀"), this))
    , m_prior(new QPushButton(QStringLiteral("◀"), this))
    , m_next(new QPushButton(QStringLiteral("▶"), this))
    , m_last(new QPushButton(QStringLiteral("▶|"), this))
    , m_recompute(new QPushButton(QStringLiteral("Przelicz saldo i odsetki"), this))
{
    buildTabs();
    m_first->setToolTip(QStringLiteral("Pierwszy student"));
    m_prior->setToolTip(QStringLiteral("Poprzedni student"));
    m_next->setToolTip(QStringLiteral("Następny student"));
    m_last->setToolTip(QStringLiteral("Ostatni student"));
    for (QPushButton *button : {m_first, m_prior, m_next, m_last})
        button->setFixedWidth(40);

    auto *navigation = new QHBoxLayout;
    navigation->addWidget(m_first);
    navigation->addWidget(m_prior);
    navigation->addWidget(m_next);
    navigation->addWidget(m_last);
    navigation->addSpacing(12);
    navigation->addWidget(m_recompute);
    navigation->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_header);
    layout->addLayout(navigation);
    layout->addWidget(m_tabs, 1);

    StudentRegister &studenci = m_context.studenci;
    // Each `currentChanged` of the register re-runs `refresh` through `studentChanged`, unless a
    // refresh is already running.
    connect(&studenci, &StudentRegister::currentChanged, this, &AccountPage::studentChanged);
    connect(m_first, &QPushButton::clicked, this, [this] { moveTo(0); });
    // Prior and next are computed from the register's current position, and `moveTo` drops
    // positions out of range; e.g. prior at position 0 asks for -1 and nothing happens.
    connect(m_prior, &QPushButton::clicked, this, [this] { moveTo(m_context.studenci.position() - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { moveTo(m_context.studenci.position() + 1); });
    // On an empty register `count() - 1` is -1, which `moveTo` ignores.
    connect(m_last, &QPushButton::clicked, this, [this] { moveTo(m_context.studenci.count() - 1); });
    // The message quotes the header's saldo and odsetki labels, read after `recomputeBalance` has
    // reloaded the student. Nothing is reported when there is no student or the recompute failed.
    connect(m_recompute, &QPushButton::clicked, this, [this] {
        if (recomputeBalance())
            emit statusMessage(QStringLiteral("Przeliczono saldo i odsetki: saldo %1, odsetki %2")
                                   .arg(m_header->saldoLabel()->text(), m_header->odsetkiLabel()->text()));
    });

    // `&commands` refers to the object owned by `m_commands`, which lives as long as the page and
    // so outlives every connection below.
    AccountCommands &commands = *m_commands;
    connect(m_header, &AccountHeaderPanel::settleRequested, this, [this, &commands] {
        // Only the service code opens a settled account again.
        if (!UserInteraction::standard().ask(this, QStringLiteral("Konto rozliczone"),
                                             QStringLiteral("Czy na pewno chcesz oznaczyć konto jako rozliczone?")))
            return;
        // Runs only after a yes; `change` applies it to the current student and reloads the
        // record.
        change([&commands](int id) { commands.setSettled(id, true); });
    });
    connect(m_header, &AccountHeaderPanel::unlockRequested, this, [this, &commands] {
        change([&commands](int id) { commands.setSettled(id, false); });
    });
    connect(m_header, &AccountHeaderPanel::unlockCodeRequested, this, [this] {
        // `askServiceCode` is optional: an empty function counts as a refusal, and the unlock
        // toggles only when it returns true.
        if (m_context.askServiceCode && m_context.askServiceCode(this))
            m_header->toggleUnlock();
    });
    connect(m_header, &AccountHeaderPanel::archiveRequested, this, [this, &commands] {
        change([&commands](int id) { commands.toggleFinancialArchive(id, QDateTime::currentDateTime()); });
    });
    connect(m_header, &AccountHeaderPanel::invoiceToggleRequested, this,
            [this, &commands] { change([&commands](int id) { commands.toggleInvoice(id); }); });
    connect(m_header, &AccountHeaderPanel::autoInvoiceToggleRequested, this,
            [this, &commands] { change([&commands](int id) { commands.toggleAutoInvoice(id); }); });
    connect(m_header, &AccountHeaderPanel::premiumAcceptRequested, this,
            [this, &commands] { change([&commands](int id) { commands.acceptPremium(id); }); });
    // The account kind change reopens the register only when `changeKind` reports success.
    connect(m_header, &AccountHeaderPanel::accountKindChosen, this, [this](int kind) {
        change([this, kind](int id) {
            if (!m_accountNumbers->changeKind(id, kind, BankAccountSettings::read()))
                return;
            // Blocking the register's signals keeps `open` from firing `currentChanged`, and so a
            // refresh, in the middle of the command; `change` reloads the student afterwards.
            const QSignalBlocker quiet(&m_context.studenci);
            m_context.studenci.open();
        });
    });
    connect(m_header, &AccountHeaderPanel::newAccountNumberRequested, this, [this] {
        change([this](int id) { m_accountNumbers->renewKeyDigit(id, BankAccountSettings::read()); });
    });
    connect(m_header, &AccountHeaderPanel::payoutAccountChangeRequested, this, [this, &commands] {
        // The dialog starts from the stored KontoBankowe value. It lives on the stack and `change`
        // runs the command at once, so the captured reference to it is still valid.
        PayoutAccountDialog dialog(m_context.studenci.value(QStringLiteral("KontoBankowe")).toString(), this);
        if (m_interaction.run(dialog) == QDialog::Accepted)
            change([&commands, &dialog](int id) { commands.setPayoutAccount(id, dialog.typed()); });
    });
    // Only remembers the scheme typed in; `changeScheme` does the confirmed change when one is
    // chosen.
    connect(m_header, &AccountHeaderPanel::paymentSchemeEntered, this,
            [this](int scheme) { m_schemeChange->remember(scheme); });
    connect(m_header, &AccountHeaderPanel::paymentSchemeChosen, this, &AccountPage::changeScheme);
    connect(m_header, &AccountHeaderPanel::tuitionSchemesRequested, this, [this] {
        const StudentRegister &s = m_context.studenci;
        // Passes on the four catalogue ids of the current record (Plan, Tryb, Kierunek,
        // Specjalnosc) for the receiver to show the tuition schemes.
        emit tuitionSchemesRequested(s.value(QStringLiteral("Plan")).toInt(), s.value(QStringLiteral("Tryb")).toInt(),
                                     s.value(QStringLiteral("Kierunek")).toInt(),
                                     s.value(QStringLiteral("Specjalnosc")).toInt());
    });
    connect(m_header, &AccountHeaderPanel::printedSpecialisationRequested, this, &AccountPage::editPrintedSpecialisation);
    connect(m_header, &AccountHeaderPanel::additionalServicesToggled, this, &AccountPage::changeAdditionalServices);
    // The `&&` means serial charges are generated only after a yes, and the student is reloaded
    // only when both the question and the generation return true.
    connect(m_header, &AccountHeaderPanel::serialChargesRequested, this, [this] {
        runChargeCommand([this](int id) {
            return m_interaction.ask(this, QStringLiteral("Naliczenie obciążeń"),
                                     QStringLiteral("Czy chcesz naliczyć nowe obciążenia dla tego studenta?"))
                && generateSerialCharges(id);
        });
    });
    connect(m_header, &AccountHeaderPanel::incidentalChargesRequested, this, [this] {
        runChargeCommand([this](int id) {
            // The scholarships-only flag comes from the `onlyScholarships` permission, false when
            // there is no permit function.
            return IncidentalChargeCommand::run(m_context.database, id, m_context.userName,
                                                m_context.permit && m_context.permit(onlyScholarships), *m_progress,
                                                m_interaction, this);
        });
    });
    connect(m_header, &AccountHeaderPanel::paymentDayRequested, this, [this] {
        runChargeCommand([this](int id) {
            return PaymentDayCommand::run(m_context.database, id, m_context.userName, m_interaction, this);
        });
    });
    connect(m_header, &AccountHeaderPanel::studentTuitionRequested, this, [this] {
        if (const int id = m_context.studenci.currentId())
            TfrmCzesneStudenta::run(m_context.database, id, m_interaction, this);
    });
    connect(m_header, &AccountHeaderPanel::advancedInterestRequested, this, &AccountPage::editInterestSettings);
    connect(m_header, &AccountHeaderPanel::demandRequested, this, [this](int kind, bool annotation) {
        if (const int id = m_context.studenci.currentId())
            PaymentDemandCommand::run({m_context.database, m_context.catalogue, m_interaction, m_chooseDemandFile}, id,
                                      kind, annotation, this);
    });
    connect(m_header, &AccountHeaderPanel::debtLetterRequested, this, [this] {
        if (const int id = m_context.studenci.currentId()) {
            // The debt letter gets the kierunek and specjalnosc names from the catalogue, not
            // their ids.
            const AccountHeader::CatalogueNames names = catalogueNames();
            DebtLetterCommand::run(m_context.database, m_context.userName, {id, names.kierunek, names.specjalnosc},
                                   m_interaction, this);
        }
    });
    // The list is reloaded only while the Historia tab is in view and the change concerns the
    // current student; changes to other students or with another tab shown are not reloaded.
    m_history->setChangeListener([this](int studentId) {
        if (m_tabs->currentIndex() == Historia && studentId == m_context.studenci.currentId())
            CommandErrors::run(this, [this, studentId] { showChangeHistory(studentId); });
    });
}

AccountPage::~AccountPage() = default;

// The index of each tab is what `rebuildList` and `showTab` switch on, so a tab added out of place
// would be given another tab's content.
void AccountPage::buildTabs()
{
    // In the order of AccountPage::Tab.
    m_tabs->addTab(m_payments, QStringLiteral("Wpłaty"));
    m_tabs->addTab(m_arrears, QStringLiteral("Zaległości"));
    m_tabs->addTab(m_charges, QStringLiteral("Obciążenia"));
    // Placeholder pages have no case in `rebuildList` and fall to its default, so nothing is
    // loaded for them.
    m_tabs->addTab(placeholder(QStringLiteral("Lista stypendiów studenta jeszcze niedostępna.")), QStringLiteral("Stypendia"));
    m_tabs->addTab(m_interestFree, QStringLiteral("Odsetki"));
    m_tabs->addTab(m_changeHistory, QStringLiteral("Historia zmian"));
    m_tabs->addTab(m_collection, QStringLiteral("Windykacja"));
    m_tabs->addTab(m_months, QStringLiteral("Miesiące"));
    m_tabs->addTab(placeholder(QStringLiteral("Decyzje stypendialne jeszcze niedostępne.")), QStringLiteral("Decyzje"));
    m_tabs->addTab(m_proForma, QStringLiteral("Faktury Pro-forma"));
    // After a pro-forma change the student is reloaded and the resulting payment selected in the
    // Wpłaty list.
    connect(m_proForma, &ProFormaTab::accountChanged, this, [this](int paymentId) {
        reshowStudent();
        m_payments->list()->selectId(paymentId);
    });
    connect(m_proForma, &ProFormaTab::paymentDialogRequested, this,
            [this](int proFormaId, const QList<int> &chargeIds) { payProForma(proFormaId, chargeIds); });
    // Connected after every tab is added, so adding the first tab does not trigger a rebuild
    // before the rest is wired; from then on each switch rebuilds only the tab shown.
    connect(m_tabs, &QTabWidget::currentChanged, this, &AccountPage::rebuildList);
    for (ChargesTab *tab : {m_arrears, m_charges}) {
        tab->setUserName(m_context.userName);
        // A changed charge rebuilds the visible list; a changed balance reloads the student record
        // instead.
        connect(tab, &ChargesTab::chargeChanged, this, &AccountPage::rebuildList);
        connect(tab, &ChargesTab::balanceChanged, this, &AccountPage::reshowStudent);
    }
    // Hands the page's current interaction and today to the two charges tabs.
    setInteraction(m_interaction);
    setToday(m_today);
    connect(m_payments->addButton(), &QPushButton::clicked, this, [this] {
        runPaymentCommand([this](const PaymentCommands::Context &context) {
            // A new payment is offered the titles selected in the two charges lists.
            return PaymentCommands::add(context, chosenChargeTitles());
        });
    });
    connect(m_payments, &PaymentsTab::changeRequested, this, [this](int paymentId) {
        runPaymentCommand([paymentId](const PaymentCommands::Context &context) {
            // A command that reports false maps to 0, which `runPaymentCommand` takes as nothing
            // to reload or select.
            return PaymentCommands::change(context, paymentId) ? paymentId : 0;
        });
    });
    connect(m_payments, &PaymentsTab::removeRequested, this, [this](int paymentId) {
        runPaymentCommand([paymentId](const PaymentCommands::Context &context) {
            return PaymentCommands::remove(context, paymentId) ? paymentId : 0;
        });
    });
    connect(m_payments, &PaymentsTab::partiesRequested, this, [this](int paymentId) {
        runPaymentCommand([paymentId](const PaymentCommands::Context &context) {
            return PaymentCommands::changeParties(context, paymentId) ? paymentId : 0;
        });
    });
    connect(m_payments, &PaymentsTab::printRequested, this,
            [this](int paymentId, InvoicePrinting::Document document, bool previousSurname) {
                runPaymentCommand([=](const PaymentCommands::Context &context) {
                    PaymentCommands::print(context, paymentId, document, previousSurname);
                    // Shown again even when nothing was printed: the command fixed the issue date.
                    return paymentId;
                });
            });
    connect(m_payments, &PaymentsTab::correctionRequested, this, [this](int paymentId) {
        runPaymentCommand([paymentId](const PaymentCommands::Context &context) {
            return PaymentCommands::correct(context, paymentId) ? paymentId : 0;
        });
    });
    connect(m_payments, &PaymentsTab::correctionRemovalRequested, this, [this](int paymentId) {
        runPaymentCommand([paymentId](const PaymentCommands::Context &context) {
            return PaymentCommands::removeCorrection(context, paymentId) ? paymentId : 0;
        });
    });
    connect(m_payments, &PaymentsTab::chargesRequested, this, [this](int paymentId) {
        runPaymentCommand([paymentId](const PaymentCommands::Context &context) {
            return PaymentCommands::showCharges(context, paymentId) ? paymentId : 0;
        });
    });
    // Both charges tabs share one manual charge command, which gets `m_today()` as evaluated at
    // the click.
    for (ChargesTab *tab : {m_arrears, m_charges}) {
        connect(tab->addButton(), &QPushButton::clicked, this, [this] {
            runChargeCommand([this](int id) {
                return ManualChargeCommand::run(m_context.database, id, m_context.userName, m_today(), m_interaction,
                                                this);
            });
        });
    }
}

// Each member calls `m_interaction` when invoked instead of copying it, so a later
// `setInteraction` also reaches whoever holds the returned object.
UserInteraction AccountPage::forwardingInteraction()
{
    UserInteraction forwarding;
    forwarding.ask = [this](QWidget *parent, const QString &caption, const QString &question) {
        return m_interaction.ask(parent, caption, question);
    };
    forwarding.warn = [this](QWidget *parent, const QString &caption, const QString &text) {
        m_interaction.warn(parent, caption, text);
    };
    forwarding.inform = [this](QWidget *parent, const QString &caption, const QString &text) {
        m_interaction.inform(parent, caption, text);
    };
    forwarding.run = [this](QDialog &dialog) { return m_interaction.run(dialog); };
    return forwarding;
}

// Adds a payment for the pro-forma's charges with no chosen titles. Only when a payment was
// created is the pro-forma marked issued and its tab reloaded. A failure there is reported, but
// the payment id is still returned, so the new payment is shown and selected.
void AccountPage::payProForma(int proFormaId, const QList<int> &chargeIds)
{
    runPaymentCommand([this, proFormaId, chargeIds](const PaymentCommands::Context &context) {
        const int paymentId = PaymentCommands::add(context, {}, chargeIds);
        if (paymentId != 0)
            CommandErrors::run(this, m_interaction, [&] {
                ProFormaInvoices(m_context.database, m_context.userName)
                    .markIssued(proFormaId, paymentId, QDateTime::currentDateTime());
                m_proForma->reload();
            });
        return paymentId;
    });
}

void AccountPage::setInteraction(const UserInteraction &interaction)
{
    m_interaction = interaction;
    for (ChargesTab *tab : {m_arrears, m_charges})
        tab->setInteraction(interaction);
}

void AccountPage::setToday(std::function<QDate()> today)
{
    m_today = std::move(today);
    for (ChargesTab *tab : {m_arrears, m_charges})
        tab->setToday(m_today);
}

bool AccountPage::mayModify() const
{
    // An unset permit function denies the permission.
    return m_context.permit && m_context.permit(QStringLiteral("Modyfikacja"));
}

void AccountPage::studentChanged()
{
    // Skips notifications raised while `refresh` itself is running.
    if (!m_refreshing)
        refresh();
}

void AccountPage::refresh()
{
    // Holds `m_refreshing` for the whole refresh, including the catch, and restores it on any
    // exit.
    const FlagGuard guard(m_refreshing);
    StudentRegister &studenci = m_context.studenci;
    const int id = studenci.currentId();
    try {
        // Cleared so a refusal from an earlier student is not shown for this one;
        // `generateAccountNumber` may set it again.
        m_accountNumberRefusal.clear();
        if (id != 0) {
            // The current record is reloaded after a new number or repaired defaults, so the
            // header reads the stored values.
            if (generateAccountNumber(id))
                studenci.refreshCurrent();
            if (m_commands->repairDefaults(id, studenci.value(QStringLiteral("rodzajKonta")),
                                           studenci.value(QStringLiteral("StudentNeedInv")),
                                           studenci.value(QStringLiteral("ChceFakture"))))
                studenci.refreshCurrent();
            // In batch mode the payment months are not added.
            if (!m_batchMode)
                m_commands->addPaymentMonths(id);
        }
        // The header comes before the balance and lists, and it reads `m_accountNumberRefusal` set
        // above; id 0 clears the balance and hands 0 to the charges tabs.
        showHeader();
        showBalance(id);
        m_arrears->setStudent(id);
        m_charges->setStudent(id);
        rebuildList();
    } catch (const std::exception &failure) {
        CommandErrors::show(this, failure);
    }
    updateNavigation();
}

bool AccountPage::generateAccountNumber(int studentId)
{
    const StudentRegister &studenci = m_context.studenci;
    // Without an album number nothing is generated and the session's first look is not used up.
    if (studenci.value(QStringLiteral("NumerAlbumu")).toString().trimmed().isEmpty())
        return false;
    // A stored number stays; only the first student shown in a session has it
    // looked at, for the reset of the retired sort code that comes with it.
    if (!studenci.value(QStringLiteral("konto")).toString().isEmpty() && m_accountNumbersSeen)
        return false;
    // Set before generating, so even a failing attempt counts as the first look. Afterwards only
    // an empty konto is generated; e.g. the first student with a stored number is checked, a later
    // one with a stored number is skipped, and one with no number is tried on every showing.
    m_accountNumbersSeen = true;
    // A failure leaves the student without a number until shown again; the
    // header says why in place of the number.
    try {
        const IndividualAccountNumbers::Outcome outcome =
            m_accountNumbers->generate(studentId, BankAccountSettings::read());
        m_accountNumberRefusal = outcome.refusal;
        return outcome.changed;
    } catch (const std::exception &failure) {
        // The refusal text carries the failure's own message after a fixed prefix.
        m_accountNumberRefusal = QStringLiteral("nie udało się utworzyć numeru: ") + CommandErrors::textOf(failure);
        return false;
    }
}

AccountHeader::CatalogueNames AccountPage::catalogueNames() const
{
    const StudentRegister &studenci = m_context.studenci;
    const TObiekty &catalogue = m_context.catalogue;
    // Looks up the names for the current record's Plan, Tryb, Kierunek and Specjalnosc ids in the
    // catalogue.
    return {catalogue.Plany.GetNazwa(studenci.value(QStringLiteral("Plan")).toInt()),
            catalogue.Tryby.GetNazwa(studenci.value(QStringLiteral("Tryb")).toInt()),
            catalogue.Kierunki.GetNazwa(studenci.value(QStringLiteral("Kierunek")).toInt()),
            catalogue.Specjalnosci.GetNazwa(studenci.value(QStringLiteral("Specjalnosc")).toInt())};
}

void AccountPage::showHeader()
{
    const StudentRegister &studenci = m_context.studenci;
    // `AccountHeader::of` reads columns of the current record through the lambda.
    const AccountHeader header = AccountHeader::of(
        [&studenci](const QString &column) { return studenci.value(column); }, catalogueNames());
    m_header->display(header);
    // The refusal takes the place of the account number only when one was set during this refresh.
    if (!m_accountNumberRefusal.isEmpty())
        m_header->showMissingAccountNumber(m_accountNumberRefusal);
    const int id = studenci.currentId();
    // The payer line is empty when there is no student or no `payerText` function.
    m_header->setPayer(id != 0 && m_context.payerText ? m_context.payerText(id) : QString());

    // The add state comes from the settled flag and the Modyfikacja permission and goes to all
    // three list tabs. The header's payment commands follow the permission alone.
    const AccountCommands::AddCommands add = AccountCommands::addCommands(header.settled, mayModify());
    m_header->setPaymentCommandsEnabled(mayModify());
    m_payments->setAddCommands(add);
    m_arrears->setAddCommands(add);
    m_charges->setAddCommands(add);
}

void AccountPage::showBalance(int studentId)
{
    // With no student the three header figures are cleared without reading the database.
    if (studentId == 0) {
        m_header->setBalance({}, {}, {});
        return;
    }
    const StudentRegister &studenci = m_context.studenci;
    const QVariant studentLcid = studenci.value(QStringLiteral("lcid"));
    // Reads the first charge and first payment lcid and the paid sum for this student from the
    // database.
    const AccountBalanceFigures figures = AccountBalanceFigures::read(m_context.database, studentId);
    // Saldo is formatted with the first charge and payment lcids and the student's own lcid, while
    // the colour comes from the raw saldo value.
    m_header->setBalance(
        AccountDisplay::studentSaldo(studenci.value(QStringLiteral("saldo")), false, figures.firstChargeLcid,
                                     figures.firstPaymentLcid, studentLcid),
        AccountDisplay::studentOdsetki(studenci.value(QStringLiteral("odsetki")), false, studentLcid),
        AccountDisplay::totalPaid(figures.paidSum, studentLcid),
        AccountDisplay::balanceColour(studenci.value(QStringLiteral("saldo"))));
}

void AccountPage::rebuildList()
{
    const int studentId = m_context.studenci.currentId();
    const bool scholarshipsOnly = m_context.permit && m_context.permit(onlyScholarships);
    try {
        switch (m_tabs->currentIndex()) {
        case Wplaty:
            // The first three lists run through `m_progress` with their kind and the
            // scholarships-only flag, and each list is built and set inside the progress callback.
            m_progress->run(Tw_obciazenia::Wplaty, scholarshipsOnly, [&](const Tw_obciazenia::Progress &progress) {
                m_payments->setRows(m_lists->payments(studentId, progress));
            });
            break;
        case Zaleglosci:
            m_progress->run(Tw_obciazenia::Zaleglosci, scholarshipsOnly, [&](const Tw_obciazenia::Progress &progress) {
                // Arrears are computed against `m_today()`, with `HolidayCalendar`'s
                // `nextWorkingDay` as the day-shift function.
                m_arrears->setRows(m_lists->arrears(
                    studentId, m_today(), [](const QDate &day) { return HolidayCalendar::instance().nextWorkingDay(day); },
                    progress));
            });
            break;
        case Obciazenia:
            m_progress->run(Tw_obciazenia::Obciazenia, scholarshipsOnly, [&](const Tw_obciazenia::Progress &progress) {
                m_charges->setRows(m_lists->charges(studentId, progress));
            });
            break;
        case Odsetki:
            // The interest-free and months tabs take `mayModify` to decide whether they allow
            // edits.
            m_interestFree->setStudent(studentId, mayModify());
            break;
        case FakturyProForma:
            m_proForma->setStudent(studentId);
            break;
        case Historia:
            showChangeHistory(studentId);
            break;
        case Windykacja:
            m_collection->setStudent(studentId, m_context.studenci.value(QStringLiteral("lcid")));
            break;
        case Miesiace:
            m_months->setStudent(studentId, mayModify());
            break;
        // The placeholder tabs, Stypendia and Decyzje, have nothing to load.
        default:
            break;
        }
    } catch (const std::exception &failure) {
        CommandErrors::show(this, failure);
    }
}

void AccountPage::showChangeHistory(int studentId)
{
    // Id 0 shows an empty history without asking `m_history`.
    m_changeHistory->setChanges(studentId != 0 ? m_history->changes(studentId) : QList<AccountHistory::Change>{});
}

void AccountPage::showTab(Tab tab)
{
    // Works because the `Tab` values follow the order in which `buildTabs` adds the tabs.
    m_tabs->setCurrentIndex(tab);
}

void AccountPage::moveTo(int position)
{
    StudentRegister &studenci = m_context.studenci;
    // Out-of-range positions, including any on an empty register, are ignored.
    if (position < 0 || position >= studenci.count())
        return;
    // Recomputes the target's balance before locating it in the register. The two steps run
    // separately, so a failed recompute still moves the register.
    const int id = studenci.ids().at(position);
    CommandErrors::run(this, [this, id] {
        BalanceEngine engine(m_context.database);
        engine.setUserName(m_context.userName);
        engine.recompute(id);
    });
    CommandErrors::run(this, [&studenci, id] { studenci.locate(id); });
}

// Returns false when there is no student or the recompute failed. With a student, the record is
// reloaded either way, so the header shows what the database now holds.
bool AccountPage::recomputeBalance()
{
    StudentRegister &studenci = m_context.studenci;
    const int id = studenci.currentId();
    if (id == 0)
        return false;
    const bool recomputed = CommandErrors::run(this, [this, id] {
        // The busy cursor covers only the recompute.
        const BusyCursor busy;
        BalanceEngine engine(m_context.database);
        engine.setUserName(m_context.userName);
        engine.recompute(id);
    });
    reshowStudent();
    return recomputed;
}

void AccountPage::pageShown()
{
    // Each showing of the page recomputes and reloads the current student.
    recomputeBalance();
}

void AccountPage::updateNavigation()
{
    const StudentRegister &studenci = m_context.studenci;
    // On an empty register every button is off, recompute included. At the first record first and
    // prior are off, at the last next and last are off, and a single record disables all four.
    m_first->setEnabled(!studenci.isEmpty() && !studenci.isFirst());
    m_prior->setEnabled(!studenci.isEmpty() && !studenci.isFirst());
    m_next->setEnabled(!studenci.isEmpty() && !studenci.isLast());
    m_last->setEnabled(!studenci.isEmpty() && !studenci.isLast());
    m_recompute->setEnabled(!studenci.isEmpty());
}

void AccountPage::change(const std::function<void(int studentId)> &command)
{
    // Without a current student nothing runs. Otherwise the student is reloaded even when the
    // command failed, so the header returns to the stored state.
    const int id = m_context.studenci.currentId();
    if (id == 0)
        return;
    CommandErrors::run(this, [&command, id] { command(id); });
    reshowStudent();
}

void AccountPage::reshowStudent()
{
    CommandErrors::run(this, [this] { m_context.studenci.refreshCurrent(); });
}

void AccountPage::changeScheme(int scheme)
{
    const int id = m_context.studenci.currentId();
    if (id == 0)
        return;
    // A no rejects the scheme and reloads the student. A yes confirms it, and only if that
    // succeeds are serial charges generated, the balance recomputed and the check-charges message
    // shown, in that order.
    const bool confirmed = QMessageBox::question(this, PaymentSchemeChange::caption, PaymentSchemeChange::question,
                                                 QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes;
    if (!confirmed) {
        CommandErrors::run(this, [this, id] { m_schemeChange->reject(id); });
        reshowStudent();
        return;
    }
    if (!CommandErrors::run(this, [this, id, scheme] { m_schemeChange->confirm(id, scheme); }))
        return;
    generateSerialCharges(id);
    recomputeBalance();
    QMessageBox::critical(this, PaymentSchemeChange::checkChargesCaption, PaymentSchemeChange::checkChargesText);
}

bool AccountPage::generateSerialCharges(int studentId)
{
    return SerialChargeCommand::run(m_context.database, m_context.catalogue, studentId, m_context.userName,
                                    QDateTime::currentDateTime(), m_context.permit && m_context.permit(onlyScholarships),
                                    *m_progress, m_interaction, this);
}

void AccountPage::runChargeCommand(const std::function<bool(int studentId)> &command)
{
    const int id = m_context.studenci.currentId();
    // The command decides whether anything changed; only a true result reloads the student.
    if (id != 0 && command(id))
        reshowStudent();
}

QStringList AccountPage::chosenChargeTitles() const
{
    QStringList titles;
    // Collects the title field of each charges tab that has a selected row, arrears first. E.g. a
    // selection only on Obciążenia gives one title, and no selection gives an empty list.
    for (const ChargesTab *tab : {m_arrears, m_charges}) {
        if (tab->list()->selectedId() != 0)
            titles.append(tab->titleField()->text());
    }
    return titles;
}

void AccountPage::runPaymentCommand(const std::function<int(const PaymentCommands::Context &context)> &command)
{
    const int studentId = m_context.studenci.currentId();
    if (studentId == 0)
        return;
    // The settled flag comes from the rozliczone column through `SqlValue::toBool`; today and the
    // interaction are passed as the page holds them now.
    const PaymentCommands::Context context{m_context.database,
                                           studentId,
                                           m_context.userName,
                                           SqlValue::toBool(m_context.studenci.value(QStringLiteral("rozliczone"))),
                                           false,
                                           m_today,
                                           m_interaction,
                                           this};
    // A nonzero result is the payment to show: the student is reloaded and that payment selected.
    const int paymentId = command(context);
    if (paymentId == 0)
        return;
    reshowStudent();
    m_payments->list()->selectId(paymentId);
}

void AccountPage::editPrintedSpecialisation()
{
    bool ok = false;
    const QString name = QInputDialog::getText(this, QStringLiteral("Nazwa specjalności drukowana na fakturze"),
                                               QStringLiteral("Nazwa specjalności drukowana na fakturze"),
                                               QLineEdit::Normal,
                                               m_context.studenci.value(QStringLiteral("specjalnosc2")).toString(), &ok);
    // `ok` is false when the dialog is cancelled; accepted text, even empty, is passed on as it
    // stands.
    if (ok)
        change([this, &name](int id) { m_commands->setPrintedSpecialisation(id, name); });
}

void AccountPage::changeAdditionalServices(bool ticked)
{
    // The ktoDodatkoweUwagi value is read before any change and given to both the question and the
    // setter.
    const QString previous = m_context.studenci.value(QStringLiteral("ktoDodatkoweUwagi")).toString();
    const QString question = m_commands->additionalServicesQuestion(ticked, previous);
    // An empty question means no confirmation is needed; a refusal reloads the student instead of
    // saving.
    if (!question.isEmpty()
        && QMessageBox::question(this, QStringLiteral("Potwierdzenie"), question, QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::Yes) {
        reshowStudent();
        return;
    }
    change([this, ticked, &previous](int id) { m_commands->setAdditionalServices(id, ticked, previous); });
}

void AccountPage::editInterestSettings()
{
    const int id = m_context.studenci.currentId();
    if (id == 0)
        return;
    std::unique_ptr<AdvancedInterestDialog> dialog;
    // Building the dialog inside `CommandErrors::run` reports a failing constructor and stops
    // before `exec`.
    if (!CommandErrors::run(this, [&] {
            dialog = std::make_unique<AdvancedInterestDialog>(m_context.database, id, m_context.userName, this);
        }))
        return;
    if (dialog->exec() != QDialog::Accepted)
        return;
    // Only on acceptance are the header's interest kind updated from the dialog and the balance
    // recomputed.
    m_header->setInterestKind(dialog->interestKindText());
    recomputeBalance();
}
