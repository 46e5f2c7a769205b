/*
 * Builds the account page's header frame and turns its buttons, links, menus and lists into
 * signals, leaving the work to the listener. The constructor creates each widget as a member and
 * lays them out in four form columns, a flowing command row and an extras row. It then wires each
 * control to its signal. display fills the widgets from an AccountHeader, while setPayer,
 * setBalance, setInterestKind and showMissingAccountNumber refresh single fields afterwards.
 * resizeEvent moves the four forms between one row and two rows when the width crosses wideWidth,
 * keeping the choice in m_narrow, and an event filter turns clicks and focus on three plain
 * widgets into signals.
 */
#include "accounts/ui/AccountHeaderPanel.h"

#include "accounts/AccountCommands.h"
#include "accounts/ui/ElidedLabel.h"
#include "banking/AccountKinds.h"
#include "ui/ColorRef.h"
#include "ui/FlowLayout.h"
#include "ui/PendingCommand.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The order decides the index: display selects by header.rodzajPlatnosci and paymentSchemeChosen
// reports the same index, so 0 is "Miesięczne" and 2 is "Roczne".
const QStringList paymentSchemes{QStringLiteral("Miesięczne"), QStringLiteral("Semestralne"), QStringLiteral("Roczne")};

// Below this width the four columns of values would leave no room for the values.
constexpr int wideWidth = 1000;

// Shared settings of the four value columns: right-aligned captions beside fields that take the
// spare width.
QFormLayout *form()
{
    auto *layout = new QFormLayout;
    layout->setLabelAlignment(Qt::AlignRight);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(4);
    layout->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    return layout;
}

QLabel *caption(const QString &text)
{
    auto *label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("color: #505a64;"));
    return label;
}

} // namespace

// The widgets are built in declaration order, after QFrame, so value() and shortValue() can
// already parent them to this panel; m_columns alone has no parent until the main layout takes it.
AccountHeaderPanel::AccountHeaderPanel(QWidget *parent)
    : QFrame(parent)
    , m_name(value(QStringLiteral("nazwisko")))
    , m_status(shortValue(QStringLiteral("status")))
    , m_interestKind(value(QStringLiteral("rodzajodsetek")))
    , m_album(value(QStringLiteral("album")))
    , m_umowa(value(QStringLiteral("umowa")))
    , m_dataUmowy(value(QStringLiteral("dataumowy")))
    , m_dataE(value(QStringLiteral("datae")))
    , m_email(value(QStringLiteral("email")))
    , m_plan(value(QStringLiteral("plan")))
    , m_tryb(value(QStringLiteral("tryb")))
    , m_kierunek(value(QStringLiteral("kierunek")))
    , m_specjalnosc(value(QStringLiteral("specjalnosc")))
    , m_kontoWplaty(value(QStringLiteral("kontowplaty")))
    , m_kontoWyplaty(value(QStringLiteral("kontowyplaty")))
    , m_payer(new ElidedLabel(this))
    , m_promotion(value(QStringLiteral("kodprom")))
    , m_premium(shortValue(QStringLiteral("premium")))
    , m_scholarship(shortValue(QStringLiteral("stypendium")))
    , m_saldo(shortValue(QStringLiteral("saldo")))
    , m_odsetki(shortValue(QStringLiteral("odsetki")))
    , m_totalPaid(shortValue(QStringLiteral("sumawplat")))
    , m_settle(new QPushButton(QStringLiteral("Konto rozliczone"), this))
    , m_settledLabel(shortValue(QStringLiteral("kontorozliczone")))
    , m_unlock(new QPushButton(QStringLiteral("Odblokuj"), this))
    , m_archive(new QPushButton(QStringLiteral("Zaległości finansowe"), this))
    , m_invoice(new QPushButton(this))
    , m_autoInvoice(shortValue(QStringLiteral("autofaktury")))
    , m_accountKind(new QComboBox(this))
    , m_paymentScheme(new QComboBox(this))
    , m_tuition(new QPushButton(QStringLiteral("Pokaż schematy czesnego"), this))
    , m_payments(new QPushButton(QStringLiteral("Płatności"), this))
    , m_paymentsList(new QPushButton(QStringLiteral("Wpłaty"), this))
    , m_debtLetter(new QAction(QStringLiteral("Długi..."), this))
    , m_advanced(new QAction(QStringLiteral("Zaawansowane..."), this))
    , m_serialCharges(new QAction(QStringLiteral("Nalicz obciążenia seryjne..."), this))
    , m_incidentalCharges(new QAction(QStringLiteral("Nalicz obciążenia incydentalne..."), this))
    , m_paymentDay(new QAction(QStringLiteral("Termin..."), this))
    , m_studentTuition(new QAction(QStringLiteral("Czesne..."), this))
    , m_newNumber(new QPushButton(QStringLiteral("Generuj nowe"), this))
    , m_changePayout(new QPushButton(QStringLiteral("Zmień konto"), this))
    , m_gradePanel(new QWidget(this))
    , m_consent(shortValue(QStringLiteral("zgoda")))
    , m_averageGrade(shortValue(QStringLiteral("srednia")))
    , m_average(new QPushButton(QStringLiteral("Wylicz średnią"), this))
    , m_additional(new QCheckBox(AccountCommands::additionalServicesCaption, this))
    , m_additionalPerson(value(QStringLiteral("ktododatkowe")))
    , m_columns(new QGridLayout)
{
    // The object-name selector keeps the background on this frame only, so child frames and
    // widgets do not pick it up.
    setFrameShape(QFrame::StyledPanel);
    setObjectName(QStringLiteral("naglowekKonta"));
    setStyleSheet(QStringLiteral("#naglowekKonta { background: #f7f9fb; }"));

    QFont nameFont = m_name->font();
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.6);
    nameFont.setBold(true);
    m_name->setFont(nameFont);
    m_status->setStyleSheet(QStringLiteral("color: #b00000;"));
    // The red label stays hidden until display reports a settled account; its event filter turns a
    // double click into unlockCodeRequested.
    m_settledLabel->setText(QStringLiteral("Konto rozliczone"));
    m_settledLabel->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    m_settledLabel->setToolTip(QStringLiteral("Dwukrotne kliknięcie: kod serwisowy"));
    m_settledLabel->installEventFilter(this);
    m_settledLabel->hide();
    m_unlock->hide();
    m_scholarship->hide();
    // Only mouse activation of links is allowed, and the activated link goes to the desktop, so a
    // mailto link opens the mail program.
    m_email->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(m_email, &QLabel::linkActivated, this, [](const QString &link) { QDesktopServices::openUrl(QUrl(link)); });
    // The hand cursor marks the specialisation as clickable; eventFilter turns the mouse release
    // into printedSpecialisationRequested.
    m_specjalnosc->setCursor(Qt::PointingHandCursor);
    m_specjalnosc->installEventFilter(this);
    // Rich text makes the anchor display writes clickable; the link string that linkActivated
    // carries is dropped, because the forwarded signal takes no argument.
    m_autoInvoice->setTextFormat(Qt::RichText);
    connect(m_autoInvoice, &QLabel::linkActivated, this, &AccountHeaderPanel::autoInvoiceToggleRequested);
    m_premium->setTextFormat(Qt::RichText);
    connect(m_premium, &QLabel::linkActivated, this, &AccountHeaderPanel::premiumAcceptRequested);
    m_payer->setObjectName(QStringLiteral("platnik"));
    // Each menu is parented to its button, so it goes away with the button.
    auto *paymentsMenu = new QMenu(m_payments);
    paymentsMenu->addAction(m_serialCharges);
    paymentsMenu->addAction(m_incidentalCharges);
    paymentsMenu->addAction(m_paymentDay);
    paymentsMenu->addAction(m_studentTuition);
    paymentsMenu->addSeparator();
    // One payment demand: its kind, passed on as 1 or 2, and whether the annotation goes with it.
    struct Demand
    {
        QString caption;
        int kind;
        bool annotation;
    };
    const Demand demands[] = {
        {QStringLiteral("Generuj wezwanie do zapłaty..."), 1, true},
        {QStringLiteral("Generuj wezwanie do zapłaty bez dopisku ..."), 1, false},
        {QStringLiteral("Generuj ostateczne wezwanie do zapłaty..."), 2, true},
        {QStringLiteral("Generuj ostateczne wezwanie do zapłaty bez dopisku..."), 2, false},
    };
    // The lambda copies the entry, so the local array may end with the constructor; m_demands
    // keeps the actions in menu order for demandActions.
    for (const Demand &demand : demands) {
        QAction *action = paymentsMenu->addAction(demand.caption);
        connect(action, &QAction::triggered, this,
                [this, demand] { emit demandRequested(demand.kind, demand.annotation); });
        m_demands.append(action);
    }
    paymentsMenu->addSeparator();
    paymentsMenu->addAction(m_advanced);
    m_payments->setMenu(paymentsMenu);
    auto *paymentsListMenu = new QMenu(m_paymentsList);
    paymentsListMenu->addAction(m_debtLetter);
    m_paymentsList->setMenu(paymentsListMenu);
    connect(m_debtLetter, &QAction::triggered, this, &AccountHeaderPanel::debtLetterRequested);
    // Amounts are bold and right-aligned so their digits line up down the balance column.
    for (QLabel *amount : {m_saldo, m_odsetki, m_totalPaid}) {
        QFont bold = amount->font();
        bold.setBold(true);
        amount->setFont(bold);
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // display selects by index, so header.rodzajKonta must index the list in the order
    // AccountKinds::labels gives.
    m_accountKind->addItems(AccountKinds::labels());
    m_paymentScheme->addItems(paymentSchemes);
    // Both lists size from a minimum of 12 characters rather than their longest item, then take
    // the width the form offers.
    for (QComboBox *list : {m_accountKind, m_paymentScheme}) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(12);
        list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // Watched so the scheme in force before the user picks can be reported as
    // paymentSchemeEntered.
    m_paymentScheme->installEventFilter(this);

    auto *title = new QHBoxLayout;
    title->addWidget(m_name, 1);
    title->addWidget(m_status);

    auto *identity = form();
    identity->addRow(caption(QStringLiteral("Numer albumu:")), m_album);
    identity->addRow(caption(QStringLiteral("Numer umowy:")), m_umowa);
    identity->addRow(caption(QStringLiteral("Data umowy:")), m_dataUmowy);
    identity->addRow(caption(QStringLiteral("Data eRekrutacji:")), m_dataE);
    identity->addRow(caption(QStringLiteral("E-mail:")), m_email);

    auto *programme = form();
    programme->addRow(caption(QStringLiteral("Plan:")), m_plan);
    programme->addRow(caption(QStringLiteral("Tryb:")), m_tryb);
    programme->addRow(caption(QStringLiteral("Kierunek:")), m_kierunek);
    programme->addRow(caption(QStringLiteral("Specjalność:")), m_specjalnosc);

    // The commands stand under the account numbers, which need the width.
    auto *accountCommands = new QHBoxLayout;
    accountCommands->addWidget(m_newNumber);
    accountCommands->addWidget(m_changePayout);
    accountCommands->addStretch(1);
    auto *money = form();
    money->addRow(caption(QStringLiteral("Konto bankowe (wpłaty):")), m_kontoWplaty);
    money->addRow(caption(QStringLiteral("Konto bankowe (wypłaty):")), m_kontoWyplaty);
    // The empty caption puts the two account commands in the field column, right under the account
    // numbers.
    money->addRow(QString(), accountCommands);
    money->addRow(caption(QStringLiteral("Płatnik:")), m_payer);
    money->addRow(caption(QStringLiteral("Rodzaj konta:")), m_accountKind);
    money->addRow(caption(QStringLiteral("Rodzaj płatności:")), m_paymentScheme);

    auto *balance = form();
    balance->addRow(caption(QStringLiteral("Saldo:")), m_saldo);
    balance->addRow(caption(QStringLiteral("Odsetki:")), m_odsetki);
    balance->addRow(caption(QStringLiteral("Suma wpłat:")), m_totalPaid);
    // Rows without a caption span the whole width of the form.
    balance->addRow(m_interestKind);
    balance->addRow(m_promotion);
    balance->addRow(m_premium);
    balance->addRow(m_scholarship);

    // arrangeColumns reads m_forms, so they are set first; m_narrow starts false, so the panel
    // opens as one row of four until resizeEvent finds it narrower.
    m_forms = {identity, programme, money, balance};
    m_columns->setHorizontalSpacing(16);
    m_columns->setVerticalSpacing(8);
    arrangeColumns(false);

    // Grouping the grade widgets lets display show or hide them together, and the flow layout
    // moves them as one item.
    auto *grades = new QHBoxLayout(m_gradePanel);
    grades->setContentsMargins(0, 0, 0, 0);
    grades->addWidget(caption(QStringLiteral("Zgoda:")));
    grades->addWidget(m_consent);
    grades->addSpacing(12);
    grades->addWidget(caption(QStringLiteral("Średnia ocen:")));
    grades->addWidget(m_averageGrade);
    grades->addWidget(m_average);

    auto *commands = new FlowLayout;
    // display enables "Konto rozliczone" and shows the red label as opposites, so only one of them
    // is in use at a time.
    commands->addWidget(m_settle);
    commands->addWidget(m_settledLabel);
    commands->addWidget(m_unlock);
    commands->addWidget(m_archive);
    commands->addWidget(m_invoice);
    commands->addWidget(m_autoInvoice);
    commands->addWidget(m_payments);
    commands->addWidget(m_paymentsList);
    commands->addWidget(m_tuition);
    commands->addWidget(m_gradePanel);

    auto *extras = new QHBoxLayout;
    extras->addWidget(m_additional);
    extras->addWidget(m_additionalPerson);
    extras->addStretch(1);

    // Given this frame, the layout becomes the frame's layout and takes in the nested layouts,
    // m_columns included.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(8);
    layout->addLayout(title);
    layout->addLayout(m_columns);
    layout->addLayout(commands);
    layout->addLayout(extras);

    connect(m_settle, &QPushButton::clicked, this, &AccountHeaderPanel::settleRequested);
    connect(m_unlock, &QPushButton::clicked, this, &AccountHeaderPanel::unlockRequested);
    connect(m_archive, &QPushButton::clicked, this, &AccountHeaderPanel::archiveRequested);
    connect(m_invoice, &QPushButton::clicked, this, &AccountHeaderPanel::invoiceToggleRequested);
    connect(m_tuition, &QPushButton::clicked, this, &AccountHeaderPanel::tuitionSchemesRequested);
    connect(m_advanced, &QAction::triggered, this, &AccountHeaderPanel::advancedInterestRequested);
    connect(m_serialCharges, &QAction::triggered, this, &AccountHeaderPanel::serialChargesRequested);
    connect(m_incidentalCharges, &QAction::triggered, this, &AccountHeaderPanel::incidentalChargesRequested);
    connect(m_paymentDay, &QAction::triggered, this, &AccountHeaderPanel::paymentDayRequested);
    connect(m_studentTuition, &QAction::triggered, this, &AccountHeaderPanel::studentTuitionRequested);
    // activated comes only from the user's choice, not from setCurrentIndex, and its index is
    // passed on as the kind.
    connect(m_accountKind, &QComboBox::activated, this, &AccountHeaderPanel::accountKindChosen);
    connect(m_newNumber, &QPushButton::clicked, this, &AccountHeaderPanel::newAccountNumberRequested);
    connect(m_changePayout, &QPushButton::clicked, this, &AccountHeaderPanel::payoutAccountChangeRequested);
    connect(m_paymentScheme, &QComboBox::activated, this, &AccountHeaderPanel::paymentSchemeChosen);
    // clicked comes only from the user, not from setChecked, and carries the new ticked state.
    connect(m_additional, &QCheckBox::clicked, this, &AccountHeaderPanel::additionalServicesToggled);
}

// Puts whatever accountNumber makes of an empty number, an en dash and the reason in the deposit
// account field; display overwrites that field, so this must come after it.
void AccountHeaderPanel::showMissingAccountNumber(const QString &reason)
{
    m_kontoWplaty->setFullText(AccountHeader::accountNumber(QString()) + QStringLiteral(" – ") + reason);
}

// Parented at creation so the initializer list can build it before any layout exists.
ElidedLabel *AccountHeaderPanel::value(const QString &objectName)
{
    auto *label = new ElidedLabel(this);
    label->setObjectName(objectName);
    return label;
}

QLabel *AccountHeaderPanel::shortValue(const QString &objectName)
{
    auto *label = new QLabel(this);
    label->setObjectName(objectName);
    return label;
}

// Refreshes the fields from one header but leaves the payer alone, so setPayer's text survives a
// new display.
void AccountHeaderPanel::display(const AccountHeader &header)
{
    m_name->setFullText(header.name);
    m_status->setText(header.status.text);
    // Starts from the panel's font each time so sizes do not compound: with 9 pt, a small status
    // gets about 10.35 pt, any other status 14.4 pt.
    QFont statusFont = font();
    statusFont.setBold(true);
    statusFont.setPointSizeF(statusFont.pointSizeF() * (header.status.small ? 1.15 : 1.6));
    m_status->setFont(statusFont);
    m_interestKind->setFullText(header.interestKind);
    m_album->setFullText(header.numerAlbumu);
    m_umowa->setFullText(header.numerUmowy);
    m_dataUmowy->setFullText(header.dataUmowy);
    m_dataE->setFullText(header.dataE);
    // An empty address gets no link, so nothing opens on a click.
    m_email->setFullText(header.email, header.email.isEmpty() ? QString() : QStringLiteral("mailto:") + header.email);
    m_plan->setFullText(header.catalogue.plan);
    m_tryb->setFullText(header.catalogue.tryb);
    m_kierunek->setFullText(header.catalogue.kierunek);
    m_specjalnosc->setFullText(header.catalogue.specjalnosc);
    // The tooltip is replaced only when there is a hint, so an empty hint keeps the earlier
    // tooltip.
    if (!header.specjalnoscHint.isEmpty())
        m_specjalnosc->setToolTip(header.specjalnoscHint);
    m_kontoWplaty->setFullText(header.kontoWplaty);
    m_kontoWyplaty->setFullText(header.kontoWyplaty);
    m_promotion->setFullText(header.promotionCode);
    // The notice text is fixed; only its visibility follows the header.
    m_premium->setText(QStringLiteral("Premium <a href=\"#\">Ustawione</a>"));
    m_premium->setVisible(header.premiumNoticeVisible);
    m_invoice->setText(header.invoiceButton);
    // Built from the panel's font, like the status, so bold is set or cleared anew on each
    // display.
    QFont invoiceFont = font();
    invoiceFont.setBold(header.invoiceButtonBold);
    m_invoice->setFont(invoiceFont);
    // The href is a placeholder; only activation matters, and the header gives the shown text.
    m_autoInvoice->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(header.autoInvoiceLink));
    // Odblokuj is hidden for an unsettled account but left as it is for a settled one, where only
    // toggleUnlock changes it.
    m_settle->setEnabled(!header.settled);
    m_settledLabel->setVisible(header.settled);
    if (!header.settled)
        m_unlock->hide();
    {
        // The blockers stop the lists' index-change signals while the header is loaded, and they
        // end at the closing brace.
        const QSignalBlocker quietKind(m_accountKind);
        const QSignalBlocker quietScheme(m_paymentScheme);
        m_accountKind->setCurrentIndex(header.rodzajKonta);
        m_paymentScheme->setCurrentIndex(header.rodzajPlatnosci);
    }
    m_gradePanel->setVisible(header.gradePanelVisible);
    m_consent->setText(header.consent);
    m_averageGrade->setText(header.averageGrade);
    PendingCommand::markGated(*m_average, header.averageCommandAvailable,
                              QStringLiteral("Semestr nie jest ustawiony lub jest to pierwszy semestr"),
                              QStringLiteral("wyliczanie średniej ocen (okno „Średnie”)"));
    {
        // Blocked so that loading the tick emits no toggled or state signal; only a user's click
        // reaches additionalServicesToggled.
        const QSignalBlocker quiet(m_additional);
        m_additional->setChecked(header.additionalServices);
    }
    m_additionalPerson->setFullText(header.additionalServicesPerson);
}

void AccountHeaderPanel::setPayer(const QString &text)
{
    m_payer->setFullText(text);
}

// Without the right, both controls are disabled and their tooltip names the missing "Modyfikacja";
// enabling clears the tooltip with an empty text.
void AccountHeaderPanel::setPaymentCommandsEnabled(bool enabled)
{
    const QString reason = enabled ? QString() : QStringLiteral("Brak uprawnienia „Modyfikacja”");
    // The element type is spelled out because a QPushButton pointer and a QComboBox pointer would
    // not deduce one type.
    for (QWidget *command : std::initializer_list<QWidget *>{m_payments, m_paymentScheme}) {
        command->setEnabled(enabled);
        command->setToolTip(reason);
    }
}

void AccountHeaderPanel::setInterestKind(const QString &text)
{
    m_interestKind->setFullText(text);
}

// The palette is taken from m_odsetki, not m_saldo, so a call without a colour removes a colour
// set by an earlier call. With a colour, ColorRef turns the Windows value into the text colour.
void AccountHeaderPanel::setBalance(const QString &saldo, const QString &odsetki, const QString &totalPaid,
                                    std::optional<std::uint32_t> saldoColour)
{
    m_saldo->setText(saldo);
    QPalette palette = m_odsetki->palette();
    if (saldoColour)
        palette.setColor(QPalette::WindowText, ColorRef::toColor(*saldoColour));
    m_saldo->setPalette(palette);
    m_odsetki->setText(odsetki);
    m_totalPaid->setText(totalPaid);
}

// removeItem only detaches the forms, so the same four layouts can be placed again. Clearing all
// four stretches first keeps the wide shares from lingering in columns 2 and 3 of the two-row
// grid.
void AccountHeaderPanel::arrangeColumns(bool narrow)
{
    m_narrow = narrow;
    for (QFormLayout *form : m_forms)
        m_columns->removeItem(form);
    for (int column = 0; column < int(m_forms.size()); ++column)
        m_columns->setColumnStretch(column, 0);
    if (narrow) {
        // Who and what above, money below: two columns keep every value readable.
        m_columns->addLayout(m_forms[0], 0, 0);
        m_columns->addLayout(m_forms[1], 0, 1);
        m_columns->addLayout(m_forms[2], 1, 0);
        m_columns->addLayout(m_forms[3], 1, 1);
        // The left column, identity over money, gets 5 parts of the spare width against 4 for
        // programme over balance.
        m_columns->setColumnStretch(0, 5);
        m_columns->setColumnStretch(1, 4);
        return;
    }
    // Shares of the width, so that one long value does not starve the other columns.
    const int shares[] = {3, 4, 6, 3};
    // With 3:4:6:3, 1600 pixels of spare width split roughly 300, 400, 600 and 300 across
    // identity, programme, money and balance.
    for (int column = 0; column < int(m_forms.size()); ++column) {
        m_columns->addLayout(m_forms[column], 0, column);
        m_columns->setColumnStretch(column, shares[column]);
    }
}

// The grid is rebuilt only when the width crosses wideWidth: at 999 pixels the forms go two by
// two, at 1000 or more back to one row, and resizes on the same side cost nothing.
void AccountHeaderPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    const bool narrow = width() < wideWidth;
    if (narrow != m_narrow)
        arrangeColumns(narrow);
}

// Each call flips Odblokuj, and display hides it again for an unsettled account.
void AccountHeaderPanel::toggleUnlock()
{
    m_unlock->setVisible(m_unlock->isHidden());
}

// The double click and the release are consumed, so those labels never handle them. Focus and
// press on the payment list are only observed and then passed on, so the list still opens with the
// scheme index from before the choice.
bool AccountHeaderPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_settledLabel && event->type() == QEvent::MouseButtonDblClick) {
        emit unlockCodeRequested();
        return true;
    }
    if (watched == m_specjalnosc && event->type() == QEvent::MouseButtonRelease) {
        emit printedSpecialisationRequested();
        return true;
    }
    if (watched == m_paymentScheme && (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress))
        emit paymentSchemeEntered(m_paymentScheme->currentIndex());
    return QFrame::eventFilter(watched, event);
}
