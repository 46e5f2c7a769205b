#pragma once

#include "app/SessionInfo.h"
#include "banking/PartyRoles.h"

#include <QColor>
#include <QDateTime>
#include <QMainWindow>
#include <QStringList>

class AccountPage;
class CatalogueEditorPage;
class Database;
class DeskPage;
class FocusHighlighter;
class HolidaysPage;
class InterestRatePage;
class IssuedDocumentsPage;
class NavigationBar;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTimer;
class StudentRegister;
class StatementRegistersPage;
class StudentSearchPanel;
class TObiekty;
class TuitionPage;
class TdaneDB;
class WaitingRoomPage;
struct NavigationCommand;

// The main window: the navigation bar, the pages and the desk.
class Tmain : public QMainWindow
{
    Q_OBJECT

public:
    enum Page {
        str_stan = 0,
        str_find = 1,
        str_wysokosc = 2,
        str_wystawione = 3,
        str_czesne = 4,
        str_dod = 5,
        str_raporty = 6,
        str_platnicy = 7,
        str_sty = 8,
        Poczekalnia = 9,
        Bilans = 10,
        SzukajFaktur = 11,
        Diagnostyka = 12,
        Pulpit = 13,
        Serwis = 14,
        PageCount = 15,
    };

    // `connectionString` is the main database's connection text (its server
    // and database are shown on the desk); `database` fills the filters;
    // `now` stands for the current moment (years, dates, password expiry).
    Tmain(const SessionInfo &session, const QString &connectionString, Database &database,
          const QDateTime &now = QDateTime::currentDateTime(), QWidget *parent = nullptr);
    ~Tmain() override;

    // Puts the current student's account on page 0 and lets the search page open students.
    void attachAccountPage(TdaneDB &data);
    // Puts the tuition schemes on the page "Czesne".
    void attachTuitionPage(TdaneDB &data);
    // Makes the student current and opens the account page on the tab for the user.
    void openStudent(int studentId);
    AccountPage *accountPage() const { return m_accountPage; }
    StudentSearchPanel *searchPanel() const { return m_searchPanel; }
    TuitionPage *tuitionPage() const { return m_tuition; }
    IssuedDocumentsPage *issuedDocumentsPage() const { return m_issuedDocuments; }
    // Null until setCatalogue(): its assignment window generates charges from the catalogue.
    WaitingRoomPage *waitingRoomPage() const { return m_waitingRoom; }
    StatementRegistersPage *statementRegistersPage() const { return m_registers; }

    // The size the window opens at on a screen with `available` room: roomy
    // on a large screen, never larger than the screen.
    static QSize initialSize(const QSize &available);

    // In batch mode the first showing starts the countdown (10 seconds) to batchRunDue().
    void setBatchMode(bool batch, int delayMs = 10'000);

    bool permits(const QString &permission) const;

    // Puts the study structure editor over the catalogue in front of the
    // additional-data page, and the waiting room on its page.
    void setCatalogue(TObiekty &obiekty);

    QStackedWidget *strony = nullptr;

    // Display name of the user; the author of history entries and records.
    QString who;
    QString nazwapr = QStringLiteral("Orvenda");
    // True while another program has the focus.
    bool tyl = false;
    // The holidays were edited and must be reloaded.
    bool zmienioneswieta = false;
    int copys1 = -1;
    QString copys2;
    QString copyk;
    QString copyt;
    QString zaco;
    bool czyup = true;
    bool bylkom = false;
    const QStringList odbl = PartyRoles::titles();
    QStringList ck;
    QStringList lid;
    QStringList lido;
    QStringList mid;
    // Emptied when the window closes.
    QStringList l;
    QStringList idlist;
    // The own colour of the desk tile under the mouse while it is lit.
    QColor cl;

    NavigationBar *navigationBar() const { return m_bar; }
    DeskPage *desk() const { return m_desk; }
    HolidaysPage *holidaysPage() const { return m_holidays; }
    InterestRatePage *interestRatePage() const { return m_interestRates; }
    // Null until setCatalogue().
    CatalogueEditorPage *catalogueEditor() const { return m_catalogue; }
    QLabel *kto() const { return m_kto; }
    QComboBox *statusFilter() const { return m_statusFilter; }
    QComboBox *cityFilter() const { return m_cityFilter; }
    QComboBox *branchFilter() const { return m_branchFilter; }
    QComboBox *balanceYearSelector() const { return m_balanceYear; }
    QPushButton *openMonthButton() const { return m_openMonth; }

signals:
    // The bank statement dialog is to run; from the bar's button the unpaid
    // interest charges are deleted afterwards, from the F3 key they are not.
    void statementRequested(bool deleteUnpaidInterest);
    void passwordChangeRequested();
    void openMonthRequested();
    // The balance page's year was chosen (also once at the first showing).
    void balanceYearChanged(int year);
    // Batch mode: the balance run is due.
    void batchRunDue();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildPages(Database &database);
    QWidget *buildSearchPage(Database &database);
    QWidget *buildBalancePage(Database &database);
    void buildNavigation();
    void buildDesk();
    void buildKeys();
    void runCommand(const NavigationCommand &command, bool fromKey);
    void toggleOpenMonth();

    SessionInfo m_session;
    QString m_connectionString;
    QDateTime m_now;
    bool m_batchMode = false;
    bool m_shownOnce = false;

    NavigationBar *m_bar = nullptr;
    DeskPage *m_desk = nullptr;
    HolidaysPage *m_holidays = nullptr;
    QTabWidget *m_additionalTabs = nullptr;
    InterestRatePage *m_interestRates = nullptr;
    CatalogueEditorPage *m_catalogue = nullptr;
    QLabel *m_kto = nullptr;
    QComboBox *m_statusFilter = nullptr;
    QComboBox *m_cityFilter = nullptr;
    QComboBox *m_branchFilter = nullptr;
    QComboBox *m_balanceYear = nullptr;
    QPushButton *m_openMonth = nullptr;
    StudentSearchPanel *m_searchPanel = nullptr;
    AccountPage *m_accountPage = nullptr;
    TuitionPage *m_tuition = nullptr;
    IssuedDocumentsPage *m_issuedDocuments = nullptr;
    // Where setCatalogue() puts the waiting room, the page's band staying at the top meanwhile.
    QWidget *m_waitingRoomSlot = nullptr;
    WaitingRoomPage *m_waitingRoom = nullptr;
    StatementRegistersPage *m_registers = nullptr;
    Database *m_database = nullptr;
    StudentRegister *m_studenci = nullptr;
    QTimer *m_batchTimer = nullptr;
    FocusHighlighter *m_focusHighlighter = nullptr;
    // Commands of the desk tiles, by tile index.
    QList<int> m_tileCommands;
};
