/*
 * Builds and runs the main window: a stack of pages whose indices equal the Tmain::Page values, a
 * navigation bar on the left, and a user-and-date line above the stack. Desk tiles mirror the
 * bar's buttons, and function keys are bound to the same commands. The constructor builds the
 * pages first, then the bar, then the desk, which reads the bar's buttons, then the keys.
 * attachAccountPage, attachTuitionPage and setCatalogue later fill places that buildPages left
 * empty. Bar clicks, tile clicks and keys all go through runCommand, and permits() gates them with
 * the session's permit callback.
 */
#include "app/Tmain.h"

#include "accounts/StudentSearch.h"
#include "accounts/ui/AccountPage.h"
#include "accounts/ui/StudentSearchPanel.h"
#include "app/DeskLayout.h"
#include "app/DeskPage.h"
#include "app/DeskTexts.h"
#include "app/FocusHighlighter.h"
#include "app/HolidaysPage.h"
#include "app/LookupFilters.h"
#include "app/NavigationBar.h"
#include "app/NavigationCommand.h"
#include "app/ServiceCodes.h"
#include "app/TfrmKod.h"
#include "app/TitledPage.h"
#include "app/YearSelector.h"
#include "accounts/ui/InterestRatePage.h"
#include "banking/ui/PayersPage.h"
#include "banking/ui/StatementRegistersPage.h"
#include "banking/ui/WaitingRoomPage.h"
#include "catalogue/ui/CatalogueEditorPage.h"
#include "charging/ui/TuitionPage.h"
#include "core/HolidayCalendar.h"
#include "core/PolishDates.h"
#include "core/StudentRegister.h"
#include "datamodule/TdaneDB.h"
#include "invoicing/ui/DiagnosticsPage.h"
#include "invoicing/ui/IssuedDocumentsPage.h"
#include "reports/ui/ReportsPage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// One row of pageNames per Page value. Every TitledPage takes its object name and band caption
// from its row, but the desk page uses only the object name.
struct PageName
{
    const char *objectName;
    const char *caption;
    // What a page not built yet will hold; null for the built pages.
    const char *pending;
};

// Object names and title bands of the pages, by index.
const PageName pageNames[Tmain::PageCount] = {
    {"str_stan", "Konto studenta", nullptr},
    {"str_find", "Wyszukiwanie studentów", nullptr},
    {"str_wysokosc", "Wysokość czesnego", "wysokość opłat"},
    {"str_wystawione", "Wystawione", "wystawione dokumenty"},
    {"str_czesne", "Wysokość czesnego", nullptr},
    {"str_dod", "Dodatkowe dane", nullptr},
    {"str_raporty", "Raporty", nullptr},
    {"str_platnicy", "Płatnicy", nullptr},
    {"str_sty", "Stypendia", "stypendia"},
    {"Poczekalnia", "Poczekalnia wpłat", nullptr},
    {"bilans", "Bilans", nullptr},
    {"szukaj f", "Wystawione faktury", nullptr},
    {"diagnostyka", "Diagnostyka", nullptr},
    {"pulpit", "Orvenda", nullptr},
    {"serwis", "Serwis", "wiadomości do serwisu"},
};

// How long a note stays in the status line.
constexpr int statusMessageMs = 10'000;

// buildNavigation removes these captions from the bar. Because buildDesk reads the bar's buttons,
// they get no desk tiles either, but buildKeys still binds their keys.
const QStringList removedFromBar{QStringLiteral("Stypendia [F5]"), QStringLiteral("Bilans [F7]")};

QString windowCaption(int year)
{
    return QStringLiteral("Orvenda – Studia podyplomowe, Uczelnia Lindora – © 2005–%1 Pelmark Technologies")
        .arg(year);
}

} // namespace

Tmain::Tmain(const SessionInfo &session, const QString &connectionString, Database &database,
             const QDateTime &now, QWidget *parent)
    : QMainWindow(parent)
    , strony(new QStackedWidget(this))
    , who(session.userName)
    , m_session(session)
    , m_connectionString(connectionString)
    , m_now(now)
    , m_bar(new NavigationBar(this))
    , m_kto(new QLabel(this))
    , m_database(&database)
    , m_batchTimer(new QTimer(this))
    , m_focusHighlighter(new FocusHighlighter(this))
{
    // The year comes from `now`, not from the clock, like the other dates this window shows.
    setWindowTitle(windowCaption(now.date().year()));
    // The second family is a fallback when the first is not installed.
    QFont windowFont(QStringList{QStringLiteral("Segoe UI"), QStringLiteral("DejaVu Sans")});
    windowFont.setPointSize(9);
    setFont(windowFont);

    m_kto->setText(who + QStringLiteral(", ") + PolishDates::dateInWords(now.date()));
    m_kto->setObjectName(QStringLiteral("kto"));
    m_kto->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_kto->setContentsMargins(10, 4, 10, 4);

    // Order matters: buildPages creates m_desk, m_balanceYear and the page widgets. buildDesk
    // needs both m_desk and the bar's buttons from buildNavigation.
    buildPages(database);
    buildNavigation();
    buildDesk();
    buildKeys();

    auto *right = new QWidget(this);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    rightLayout->addWidget(m_kto);
    rightLayout->addWidget(strony, 1);

    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    layout->addWidget(right, 1);
    setCentralWidget(central);
    // screen() can be null; the window then keeps Qt's default geometry. Otherwise a frame of
    // initialSize is centred in the available area.
    if (const QScreen *display = screen()) {
        const QRect available = display->availableGeometry();
        QRect frame(QPoint(), initialSize(available.size()));
        frame.moveCenter(available.center());
        setGeometry(frame);
    }

    // Single-shot, so batchRunDue fires once per start(). showEvent starts it only on the first
    // showing. The 10-second interval holds unless setBatchMode changes it.
    m_batchTimer->setSingleShot(true);
    m_batchTimer->setInterval(10'000);
    connect(m_batchTimer, &QTimer::timeout, this, &Tmain::batchRunDue);

    // Installed on the whole application so the highlighter sees events of every widget. The
    // destructor removes it again.
    qApp->installEventFilter(m_focusHighlighter);
    // Refreshes pages as they come into view: the issued documents, and the balance registers for
    // the selected year. attachAccountPage and attachTuitionPage add further hooks to the same
    // signal.
    connect(strony, &QStackedWidget::currentChanged, this, [this](int index) {
        if (index == SzukajFaktur)
            m_issuedDocuments->pageShown();
        else if (index == Bilans)
            m_registers->showYear(m_balanceYear->currentText().toInt());
    });
    // The stack starts at index 0 after buildPages. Switching to the desk emits
    // currentChanged(Pulpit), which no hook acts on.
    strony->setCurrentIndex(Pulpit);
}

// boundedTo takes the smaller of each dimension. For example, with 1920×1080 available: minus the
// margin gives 1880×1020, so the result is 1440×900. With 1366×728: 1326×668 is smaller than
// 1440×900, so that is the result.
QSize Tmain::initialSize(const QSize &available)
{
    const QSize roomy(1440, 900);
    // Room for the window frame and the desktop's own panels.
    const QSize margin(40, 60);
    return roomy.boundedTo(available - margin);
}

// Only stores the flag and the interval. showEvent reads the flag at the first showing and
// attachAccountPage copies it once, so call this before either.
void Tmain::setBatchMode(bool batch, int delayMs)
{
    m_batchMode = batch;
    m_batchTimer->setInterval(delayMs);
}

Tmain::~Tmain()
{
    qApp->removeEventFilter(m_focusHighlighter);
}

// An empty permission name is always refused, as is every name when the session has no permit
// callback. So a command with no permission stays disabled on the bar, and its key does nothing.
bool Tmain::permits(const QString &permission) const
{
    return !permission.isEmpty() && m_session.permit && m_session.permit(permission);
}

// May be called again: the previous editor and waiting room are deleted before their replacements
// are made (deleting null is a no-op on the first call). The new editor becomes the first tab and
// is selected.
void Tmain::setCatalogue(TObiekty &obiekty)
{
    delete m_catalogue;
    m_catalogue = new CatalogueEditorPage(obiekty, m_additionalTabs);
    m_additionalTabs->insertTab(0, m_catalogue, QStringLiteral("Struktura studiów"));
    m_additionalTabs->setCurrentIndex(0);

    // The waiting room reads its rows each time it comes into view.
    delete m_waitingRoom;
    // The waiting room asks for the clock's date each time it is called, not the fixed `now`. Its
    // parent is the slot prepared in buildPages.
    m_waitingRoom = new WaitingRoomPage(*m_database, obiekty, who, [] { return QDate::currentDate(); },
                                        UserInteraction::standard(), m_waitingRoomSlot);
    m_waitingRoomSlot->layout()->addWidget(m_waitingRoom);
}

// Adds exactly one widget per Page index, in order, so each stack index equals its Page value.
// runCommand and every setCurrentIndex call rely on this.
void Tmain::buildPages(Database &database)
{
    for (int index = 0; index < PageCount; ++index) {
        const PageName &name = pageNames[index];
        QWidget *page = nullptr;
        switch (index) {
        case str_find:
            page = buildSearchPage(database);
            break;
        case Bilans:
            page = buildBalancePage(database);
            break;
        // The tab widget is kept so setCatalogue can later insert the structure editor in front of
        // these two tabs.
        case str_dod: {
            auto *titled = new TitledPage(QString::fromUtf8(name.objectName), QString::fromUtf8(name.caption));
            m_additionalTabs = new QTabWidget(titled);
            m_holidays = new HolidaysPage(m_now.date().year(), m_additionalTabs);
            // Any edit of the holidays marks them for reloading through zmienioneswieta.
            connect(m_holidays, &HolidaysPage::edited, this, [this] { zmienioneswieta = true; });
            m_additionalTabs->addTab(m_holidays, QStringLiteral("Dni wolne"));
            m_interestRates = new InterestRatePage(database, m_additionalTabs);
            m_additionalTabs->addTab(m_interestRates, QStringLiteral("Oprocentowanie"));
            titled->content()->addWidget(m_additionalTabs);
            page = titled;
            break;
        }
        case str_raporty: {
            auto *titled = new TitledPage(QString::fromUtf8(name.objectName), QString::fromUtf8(name.caption));
            titled->content()->addWidget(new ReportsPage(database, m_now.date(), titled), 1);
            page = titled;
            break;
        }
        case str_platnicy: {
            auto *titled = new TitledPage(QString::fromUtf8(name.objectName), QString::fromUtf8(name.caption));
            titled->content()->addWidget(new PayersPage(database, titled), 1);
            page = titled;
            break;
        }
        // Only an empty, margin-free slot is made here. setCatalogue puts the waiting room into
        // it.
        case Poczekalnia: {
            auto *titled = new TitledPage(QString::fromUtf8(name.objectName), QString::fromUtf8(name.caption));
            m_waitingRoomSlot = new QWidget(titled);
            new QVBoxLayout(m_waitingRoomSlot);
            m_waitingRoomSlot->layout()->setContentsMargins(0, 0, 0, 0);
            titled->content()->addWidget(m_waitingRoomSlot, 1);
            page = titled;
            break;
        }
        case SzukajFaktur: {
            auto *titled = new TitledPage(QString::fromUtf8(name.objectName), QString::fromUtf8(name.caption));
            m_issuedDocuments = new IssuedDocumentsPage(database, titled);
            titled->content()->addWidget(m_issuedDocuments, 1);
            connect(m_issuedDocuments, &IssuedDocumentsPage::studentChosen, this, &Tmain::openStudent);
            page = titled;
            break;
        }
        case Diagnostyka: {
            auto *titled = new TitledPage(QString::fromUtf8(name.objectName), QString::fromUtf8(name.caption));
            // The server and database names come from the connection string's "Data Source" and
            // "Initial Catalog" values.
            titled->content()->addWidget(
                new DiagnosticsPage(database, DeskTexts::connectionValue(m_connectionString, QStringLiteral("Data Source")),
                                    DeskTexts::connectionValue(m_connectionString, QStringLiteral("Initial Catalog")),
                                    m_now.date(), titled),
                1);
            page = titled;
            break;
        }
        // The desk has no title band, so it is not a TitledPage and gets its object name directly.
        case Pulpit:
            m_desk = new DeskPage(nazwapr);
            m_desk->setObjectName(QString::fromUtf8(name.objectName));
            page = m_desk;
            break;
        // Pages with a pending text show the notice. str_stan and str_czesne also land here with
        // no notice; they stay empty until attachAccountPage and attachTuitionPage add to
        // content().
        default: {
            auto *titled = new TitledPage(QString::fromUtf8(name.objectName), QString::fromUtf8(name.caption));
            if (name.pending)
                titled->showPending(QString::fromUtf8(name.pending));
            page = titled;
            break;
        }
        }
        // addWidget appends, which keeps the stack index equal to the loop index.
        strony->addWidget(page);
    }
}

// Creates the three filter combo boxes, fills them from one StudentSearch lookup, and hands them
// to the panel through attachFilters. The "Tylko stypendia" permission is passed to the panel as a
// flag.
QWidget *Tmain::buildSearchPage(Database &database)
{
    const PageName &name = pageNames[str_find];
    auto *page = new TitledPage(QString::fromUtf8(name.objectName), QString::fromUtf8(name.caption));
    m_statusFilter = new QComboBox(page);
    m_cityFilter = new QComboBox(page);
    m_branchFilter = new QComboBox(page);
    StudentSearch lookups(database);
    const QStringList cities = lookups.cityNames();
    LookupFilters::fill(*m_statusFilter, QStringLiteral("Każdy"), lookups.statusNames());
    LookupFilters::fill(*m_cityFilter, QStringLiteral("Każde"), cities);
    LookupFilters::fill(*m_branchFilter, QStringLiteral("Wszystkie"), cities);

    auto *filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("Status:"), page));
    filters->addWidget(m_statusFilter);
    filters->addSpacing(12);
    filters->addWidget(new QLabel(QStringLiteral("Miasto:"), page));
    filters->addWidget(m_cityFilter);
    filters->addSpacing(12);
    filters->addWidget(new QLabel(QStringLiteral("Oddział:"), page));
    filters->addWidget(m_branchFilter);
    filters->addStretch(1);
    page->content()->addLayout(filters);
    m_searchPanel = new StudentSearchPanel(database, permits(QStringLiteral("Tylko stypendia")), page);
    page->content()->addWidget(m_searchPanel, 1);
    m_searchPanel->attachFilters(m_statusFilter, m_cityFilter, m_branchFilter);
    connect(m_searchPanel, &StudentSearchPanel::studentChosen, this, &Tmain::openStudent);
    return page;
}

// Requires buildPages: the static_cast below holds because str_stan was built as a TitledPage.
// Setting m_studenci and m_accountPage is what makes openStudent work. The context hands the page
// the data handles, the user name, the permission check, the payer text lookup and a code dialog.
void Tmain::attachAccountPage(TdaneDB &data)
{
    m_studenci = &data.studenci();
    AccountPageContext context{data.adoc(), data.studenci(), data.Obiekty(), who,
                               [this](const QString &permission) { return permits(permission); },
                               [&data](int studentId) { return data.PayerText(studentId); },
                               [](QWidget *parent) {
                                   // The code dialog's check passes only when the user accepts the
                                   // dialog.
                                   TfrmKod dialog(ServiceCodes::accountPageCode(), parent);
                                   return dialog.exec() == QDialog::Accepted;
                               }};
    m_accountPage = new AccountPage(std::move(context));
    // The batch flag is copied at this moment; a later setBatchMode does not reach the page.
    m_accountPage->setBatchMode(m_batchMode);
    auto *page = static_cast<TitledPage *>(strony->widget(str_stan));
    page->content()->addWidget(m_accountPage, 1);
    connect(m_accountPage, &AccountPage::statusMessage, this,
            [this](const QString &text) { statusBar()->showMessage(text, statusMessageMs); });
    // Switches to the tuition page and, once attachTuitionPage has run, preselects the requested
    // specialisation. Before that, only the empty page shows.
    connect(m_accountPage, &AccountPage::tuitionSchemesRequested, this,
            [this](int plan, int tryb, int kierunek, int specjalnosc) {
                strony->setCurrentIndex(str_czesne);
                if (m_tuition)
                    m_tuition->chooseSpecialisation(plan, tryb, kierunek, specjalnosc);
            });
    // Refreshes the account page when it is shown, and focuses the search text when the search
    // page is shown.
    connect(strony, &QStackedWidget::currentChanged, this, [this](int index) {
        if (index == str_stan)
            m_accountPage->pageShown();
        else if (index == str_find)
            m_searchPanel->focusText();
    });
    // An initial refresh, so the page holds the current student before its first showing.
    m_accountPage->refresh();
}

void Tmain::attachTuitionPage(TdaneDB &data)
{
    // Parented through the layout of the str_czesne page, which buildPages left empty.
    m_tuition = new TuitionPage(data.adoc(), data.Obiekty());
    static_cast<TitledPage *>(strony->widget(str_czesne))->content()->addWidget(m_tuition, 1);
    connect(m_tuition, &TuitionPage::studentChosen, this, &Tmain::openStudent);
    connect(strony, &QStackedWidget::currentChanged, this, [this](int index) {
        if (index == str_czesne)
            m_tuition->pageShown();
    });
}

// Does nothing before attachAccountPage. If locate fails, the register is reopened and searched
// once more; if the student is still not found, the call returns silently. An exception from
// either step is shown in a critical message, and the page is not switched.
void Tmain::openStudent(int studentId)
{
    if (!m_studenci || !m_accountPage)
        return;
    try {
        if (!m_studenci->locate(studentId)) {
            m_studenci->open();
            if (!m_studenci->locate(studentId))
                return;
        }
    } catch (const std::exception &failure) {
        QMessageBox::critical(this, QStringLiteral("Błąd"), QString::fromStdString(failure.what()));
        return;
    }
    // Users with the "Tylko stypendia" permission land on the decisions tab, all others on the
    // payments tab.
    m_accountPage->showTab(permits(QStringLiteral("Tylko stypendia")) ? AccountPage::Decyzje : AccountPage::Wplaty);
    strony->setCurrentIndex(str_stan);
}

// YearSelector::fill emits no change signals, so the initial year is announced once in showEvent
// instead.
QWidget *Tmain::buildBalancePage(Database &database)
{
    const PageName &name = pageNames[Bilans];
    auto *page = new TitledPage(QString::fromUtf8(name.objectName), QString::fromUtf8(name.caption));
    m_balanceYear = new QComboBox(page);
    YearSelector::fill(*m_balanceYear, m_now.date().year());
    // The registers reload here only while the balance page is visible; otherwise the page-show
    // hook reloads them. balanceYearChanged is emitted either way.
    connect(m_balanceYear, &QComboBox::currentTextChanged, this, [this](const QString &year) {
        if (strony->currentIndex() == Bilans)
            m_registers->showYear(year.toInt());
        emit balanceYearChanged(year.toInt());
    });

    m_openMonth = new QPushButton(QStringLiteral("Otwórz miesiąc"), page);
    // Stays hidden until toggleOpenMonth's code dialog is accepted.
    m_openMonth->hide();
    connect(m_openMonth, &QPushButton::clicked, this, &Tmain::openMonthRequested);

    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Rok:"), page));
    row->addWidget(m_balanceYear);
    row->addSpacing(12);
    row->addWidget(m_openMonth);
    row->addStretch(1);
    page->content()->addLayout(row);
    // Read when the page comes into view and when the year changes.
    m_registers = new StatementRegistersPage(database, who, UserInteraction::standard(), page);
    page->content()->addWidget(m_registers, 1);
    return page;
}

// A command's id is its index in NavigationCommand::all(). Each command is enabled when the user
// holds its permission.
void Tmain::buildNavigation()
{
    const QList<NavigationCommand> &commands = NavigationCommand::all();
    for (int id = 0; id < commands.size(); ++id)
        m_bar->addCommand(id, commands[id], permits(commands[id].permission));
    // Their pages stay on their keys.
    for (const QString &caption : removedFromBar)
        m_bar->removeCommand(caption);

    connect(m_bar, &NavigationBar::commandTriggered, this,
            [this](int id) { runCommand(NavigationCommand::all()[id], false); });
    connect(m_bar, &NavigationBar::quitRequested, this, &QWidget::close);
}

// Makes one tile per button left on the bar, in the bar's order. m_tileCommands maps each tile
// index back to its command id. Each tile's enabled state is copied from its button at this
// moment.
void Tmain::buildDesk()
{
    const QList<NavigationCommand> &commands = NavigationCommand::all();
    QList<DeskPage::Tile> tiles;
    m_tileCommands.clear();
    for (QToolButton *button : m_bar->buttons()) {
        const int id = m_bar->idOf(button);
        const NavigationCommand &command = commands[id];
        tiles << DeskPage::Tile{command.caption, command.icon, button->isEnabled(),
                                command.group == NavigationCommand::Group::Narzedzia};
        m_tileCommands << id;
    }
    const QScreen *display = screen();
    // Without a screen, the tile metrics are those of a large screen.
    const int screenWidth = display ? display->geometry().width() : DeskLayout::LargeScreenWidth;
    m_desk->setTiles(tiles, DeskLayout::metricsForScreenWidth(screenWidth));
    m_desk->setUser(who, DeskTexts::passwordExpiryLine(m_now, m_session.passwordExpiry),
                    DeskTexts::lastLoginLine(m_session.lastLogin));
    m_desk->setVersionLines(DeskTexts::versionLines(m_connectionString));

    connect(m_desk, &DeskPage::tileClicked, this,
            [this](int tile) { runCommand(NavigationCommand::all()[m_tileCommands[tile]], false); });
    // cl follows the colour of the tile under the mouse.
    connect(m_desk, &DeskPage::tileEntered, this, [this](const QColor &colour) { cl = colour; });
    connect(m_desk, &DeskPage::passwordChangeRequested, this, &Tmain::passwordChangeRequested);
}

// Permission is checked when a key is pressed, not when it is bound, so a key exists even for a
// disabled command. Ctrl+F12 is bound separately to toggle the open-month button.
void Tmain::buildKeys()
{
    for (const NavigationCommand &command : NavigationCommand::all()) {
        if (command.key == 0)
            continue;
        auto *shortcut = new QShortcut(QKeySequence(command.key), this);
        connect(shortcut, &QShortcut::activated, this, [this, &command] {
            if (permits(command.permission))
                runCommand(command, true);
        });
    }
    auto *serviceKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F12), this);
    connect(serviceKey, &QShortcut::activated, this, &Tmain::toggleOpenMonth);
}

// Statement commands emit statementRequested(!fromKey): true from the bar or a tile, false from a
// key. Every other command switches to its page.
void Tmain::runCommand(const NavigationCommand &command, bool fromKey)
{
    if (command.opensStatementDialog())
        emit statementRequested(!fromKey);
    else
        strony->setCurrentIndex(command.page);
}

// Works only on the balance page. A press while the button is visible hides it without asking;
// showing it requires accepting the code dialog for this page.
void Tmain::toggleOpenMonth()
{
    if (strony->currentIndex() != Bilans)
        return;
    if (!m_openMonth->isHidden()) {
        m_openMonth->hide();
        return;
    }
    TfrmKod dialog(ServiceCodes::forPage(strony->currentIndex()), this);
    if (dialog.exec() == QDialog::Accepted)
        m_openMonth->show();
}

// Acts only on the first showing: it announces the balance year and, in batch mode, starts the
// countdown. Later show events change nothing.
void Tmain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    emit balanceYearChanged(m_balanceYear->currentText().toInt());
    if (m_batchMode)
        m_batchTimer->start();
}

// A failure to save the holiday calendar's shown year is reported as a warning, and the window
// still closes through the base handler.
void Tmain::closeEvent(QCloseEvent *event)
{
    l.clear();
    try {
        HolidayCalendar::instance().saveShownYear();
    } catch (const std::runtime_error &failure) {
        QMessageBox::warning(this, QStringLiteral("Błąd"), QString::fromUtf8(failure.what()));
    }
    QMainWindow::closeEvent(event);
}

void Tmain::changeEvent(QEvent *event)
{
    // tyl becomes true when the window loses activation and false when it regains it.
    if (event->type() == QEvent::ActivationChange)
        tyl = !isActiveWindow();
    QMainWindow::changeEvent(event);
}
