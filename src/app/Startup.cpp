/*
 * Runs start-up in a fixed order: splash, login unless in saldo mode, data module, handing the
 * login to it, main window, first student's recompute, then the event loop. The main window's
 * signals call back here for the password change, the statement dialog and the batch run. The
 * batch run closes the window and quits, and run() then returns m_exitCode. Every failure goes
 * through reportFailure, which picks between a message box and the standard error stream by the
 * same saldo flag.
 */
#include "app/Startup.h"

#include "accounts/BalanceEngine.h"
#include "accounts/BatchBalanceConsole.h"
#include "accounts/ChargeEdits.h"
#include "accounts/ui/AccountPage.h"
#include "app/SessionInfo.h"
#include "app/Tmain.h"
#include "app/Tsplash.h"
#include "banking/ui/Twyciag.h"
#include "core/DBConnect.h"
#include "core/Database.h"
#include "core/DatabaseError.h"
#include "core/MainDatabase.h"
#include "core/StudentRegister.h"
#include "datamodule/TdaneDB.h"
#include "invoicing/MailSettings.h"
#include "invoicing/SmtpSender.h"
#include "invoicing/render/InvoiceMailing.h"
#include "security/TNewSecurity.h"
#include "security/ui/FirstAdministratorDialog.h"
#include "security/ui/LoginDialog.h"
#include "security/ui/PasswordChangeDialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QStackedWidget>

#include <cstdio>

namespace {

const QString programName = QStringLiteral("Orvenda");
constexpr int loginColour = 0x8000;

// The connection as the desk shows it: server and database of the settings.
QString deskConnectionString()
{
    const TDBTarrow settings;
    // For SQLite the desk gets the same key=value shape, with a fixed server label and the file
    // path as the catalogue.
    if (settings.Engine() == TDBConnect::TEngine::SQLite)
        return QStringLiteral("Data Source=(baza wbudowana);Initial Catalog=%1;").arg(settings.sqliteFilePath());
    return settings.CreateConnectionString();
}

// The connection for the diagnostic message, without the password.
QString maskedConnectionDescription()
{
    const TDBTarrow settings;
    if (settings.Engine() == TDBConnect::TEngine::SQLite)
        return settings.sqliteFilePath();
    QString text = settings.CreateConnectionString();
    const QString password = settings.Password();
    // Only the exact text "Password=<password>" is replaced: "...;Password=abc;" becomes
    // "...;Password=*****;". With an empty password the string comes back unchanged.
    return password.isEmpty() ? text : text.replace(QStringLiteral("Password=") + password, QStringLiteral("Password=*****"));
}

} // namespace

Startup::Startup(CommandLine commandLine, Options options)
    : m_commandLine(std::move(commandLine))
    , m_options(options)
{
}

// The window holds references into the data module (session.permit captures its security object),
// so it is destroyed first.
Startup::~Startup()
{
    m_main.reset();
    m_data.reset();
}

int Startup::run()
{
    m_splash = std::make_unique<Tsplash>();
    m_splash->setHeadline(QStringLiteral("Wersja dla studiów podyplomowych"));
    m_splash->setStatus(QStringLiteral("Sprawdzam nowe wersje programu..."));
    // onlySave ends with exit code 0 after the splash is built, before it shows or anyone logs in.
    if (m_commandLine.onlySave())
        return 0;
    m_splash->show();
    // Lets the splash paint before the blocking login and connection work starts.
    QCoreApplication::processEvents();

    std::unique_ptr<TNewSecurity> login;
    // The saldo run skips the login; the data module later gets LogFull() instead.
    if (!m_commandLine.saldo()) {
        login = logIn();
        // A refused or cancelled login ends quietly with exit code 0.
        if (!login)
            return 0;
    }
    if (!createDataModule())
        return 1;
    try {
        m_splash->step(QStringLiteral("Loguje do systemu..."));
        if (login)
            m_data->assign(*login);
        else
            m_data->LogFull();
        // From here on the main window and the batch run use m_data->security(), not this login
        // object.
        login.reset();
        m_splash->step(QStringLiteral("Inicjalizuję interfejs..."));
        createMainWindow();
        m_splash->step(QStringLiteral("Przypisuje procedury dynamiczne..."));
    } catch (const std::exception &failure) {
        reportFailure(QStringLiteral("Błąd"),
                      QStringLiteral("Błąd przy uruchamianiu programu. Skontaktuj się z administratotrm. \r")
                          + QString::fromStdString(failure.what()));
        return 1;
    }

    // Start-up moves to the first student and recomputes it before the window shows.
    m_data->studenci().first();
    recomputeCurrentStudent();
    m_main->show();
    m_main->strony->setCurrentIndex(Tmain::Pulpit);
    // The splash is gone before the repair report and the event loop.
    m_splash.reset();
    reportRepairFailures();
    // exec()'s own result is ignored; only runBatch changes m_exitCode.
    QApplication::exec();
    return m_exitCode;
}

std::unique_ptr<TNewSecurity> Startup::logIn()
{
    auto login = std::make_unique<TNewSecurity>(TNewSecurity::mainDatabase());
    try {
        const TDBTarrow settings;
        // Only SQLite installations run FirstAdministratorDialog::ensure before the login; a false
        // result ends start-up.
        if (settings.Engine() == TDBConnect::TEngine::SQLite) {
            auto database = MainDatabase::open(settings);
            if (!FirstAdministratorDialog::ensure(*database, m_splash.get()))
                return nullptr;
        }
    } catch (const DatabaseError &) {
        // The login dialog checks the connection itself and offers the settings.
    }
    // The splash hides while the login dialog is up and shows again only after a successful login.
    m_splash->hide();
    // The login counts only when Zaloguj returns 1 and the user also holds "Logowanie".
    if (LoginDialog::Zaloguj(*login, programName, loginColour) != 1 || !login->Permit(QStringLiteral("Logowanie")))
        return nullptr;
    m_splash->show();
    return login;
}

bool Startup::createDataModule()
{
    m_splash->step(QStringLiteral("Inicjalizuj moduł  danych..."));
    try {
        // The data module reports its own start-up steps through the splash.
        m_data = std::make_unique<TdaneDB>([this](const QString &text) { m_splash->step(text); });
        return true;
    } catch (const DatabaseError &failure) {
        // A database failure gives two messages in turn: the server's text, then the connection
        // without its password.
        reportFailure(QStringLiteral("Błąd"),
                      QStringLiteral("Wystąpił krytyczny błąd podczas otwierania połączenia z główną bazą danych.\n"
                                     "Serwer lub plik baz danych jest niedostępny.\n"
                                     "Skontaktuj się z administratorem systemu.\n\n")
                          + failure.serverText());
        reportFailure(QStringLiteral("Błąd"), QStringLiteral("Diagnostyka: \n") + maskedConnectionDescription());
    } catch (const std::exception &failure) {
        reportFailure(QStringLiteral("Błąd"),
                      QStringLiteral("Błąd przy uruchamianiu programu - problem z bazą  danych. "
                                     "Skontaktuj się z administratotrm.\n")
                          + QString::fromStdString(failure.what()));
    }
    return false;
}

void Startup::createMainWindow()
{
    TNewSecurity &security = m_data->security();
    SessionInfo session;
    session.userName = security.NazwaUsera();
    session.passwordExpiry = security.DataWaznosci();
    session.lastLogin = security.LastLogin();
    // The lambda captures the security object by reference, so it is valid only while m_data
    // lives.
    session.permit = [&security](const QString &permission) { return security.Permit(permission); };
    m_main = std::make_unique<Tmain>(session, deskConnectionString(), m_data->adoc());
    m_main->setCatalogue(m_data->Obiekty());
    // In saldo mode the window emits batchRunDue once batchDelayMs has passed, which connects to
    // runBatch below.
    m_main->setBatchMode(m_commandLine.saldo(), m_options.batchDelayMs);
    m_main->attachAccountPage(*m_data);
    m_main->attachTuitionPage(*m_data);
    // With the window as context object, each connection ends when the window is destroyed.
    QObject::connect(m_main.get(), &Tmain::passwordChangeRequested, m_main.get(), [this] { changePassword(); });
    QObject::connect(m_main.get(), &Tmain::statementRequested, m_main.get(),
                     [this](bool deleteUnpaidInterest) { runStatementDialog(deleteUnpaidInterest); });
    QObject::connect(m_main.get(), &Tmain::batchRunDue, m_main.get(), [this] { runBatch(); });
}

void Startup::runStatementDialog(bool deleteUnpaidInterest)
{
    // Remembered before the dialog so the same student can be found again afterwards; 0 means no
    // current student.
    const int studentId = m_data->studenci().currentId();
    const QString userName = m_data->security().NazwaUsera();
    // The dialog gets the database, the object catalogue, the user name, a clock that returns
    // today and the standard user interaction.
    Twyciag dialog({m_data->adoc(), m_data->Obiekty(), userName, [] { return QDate::currentDate(); },
                    UserInteraction::standard()},
                   m_main.get());
    dialog.exec();
    // Interest removal runs only after the dialog has closed; a failure is written to the error
    // log under "Wyciag", not shown.
    if (deleteUnpaidInterest) {
        try {
            ChargeEdits(m_data->adoc(), userName).removeUnpaidInterestCharges();
        } catch (const std::exception &failure) {
            m_data->SaveErrorLog(QString::fromStdString(failure.what()), QStringLiteral("Wyciag"));
        }
    }
    // Back on the student shown before, with what the statement changed.
    try {
        if (studentId != 0)
            m_data->studenci().locate(studentId);
        // accountPage() may be null, and then there is nothing to refresh.
        if (AccountPage *page = m_main->accountPage())
            page->refresh();
    } catch (const std::exception &failure) {
        m_data->SaveErrorLog(QString::fromStdString(failure.what()), QStringLiteral("Wyciag"));
    }
}

void Startup::recomputeCurrentStudent()
{
    const int studentId = m_data->studenci().currentId();
    // With no current student there is nothing to recompute.
    if (studentId == 0)
        return;
    try {
        BalanceEngine engine(m_data->adoc());
        engine.setUserName(m_data->security().NazwaUsera());
        engine.recompute(studentId);
        // Reloads the current row so it shows the recomputed balance.
        m_data->studenci().refreshCurrent();
    } catch (const std::exception &failure) {
        // A failed recompute is only logged, and start-up goes on.
        m_data->SaveErrorLog(QString::fromStdString(failure.what()), QStringLiteral("Saldo"));
    }
}

void Startup::runBatch()
{
    // The window is disabled so the events the progress callback processes cannot reach its
    // controls.
    m_main->setEnabled(false);
    m_main->strony->setCurrentIndex(Tmain::str_stan);
    try {
        const QString userName = m_data->security().NazwaUsera();
        BatchBalanceConsole console(m_data->adoc());
        console.setUserName(userName);
        // The window stays alive and tells how far the run has come.
        console.setProgress([this](int done, int total) {
            // For example, 3 of 120 students done gives the title "3/120".
            m_main->setWindowTitle(QStringLiteral("%1/%2").arg(done).arg(total));
            QCoreApplication::processEvents();
        });
        // With a mail service configured, each recomputed student's pending
        // invoices are mailed over the run's one connection.
        const MailSettings mail = MailSettings::read();
        std::unique_ptr<SmtpSender> sender;
        std::unique_ptr<InvoiceMailing> mailing;
        // Without a configured mail service the run only recomputes balances.
        if (mail.configured()) {
            sender = std::make_unique<SmtpSender>(mail);
            sender->setWhileWaiting([] { QCoreApplication::processEvents(); });
            mailing = std::make_unique<InvoiceMailing>(m_data->adoc(), userName, *sender);
            // The lambda captures `mailing` by reference; the pointer lives until the end of the
            // try block, past console.run().
            console.setAfterRecompute([&mailing](Database &, int studentId) {
                mailing->sendPending(studentId, QDateTime::currentDateTime());
            });
        }
        console.run();
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "Przeliczanie sald przerwane: %s\n", failure.what());
        // The run still closes the window and quits; run() then returns 1.
        m_exitCode = 1;
    }
    // Reached after success and after failure alike.
    m_main->close();
    QApplication::quit();
}

void Startup::changePassword()
{
    PasswordChangeDialog::ZmienHaslo(m_data->security(), programName, QString(), loginColour, m_main.get());
}

void Startup::reportRepairFailures()
{
    const QStringList &failures = m_data->startupRepairFailures();
    if (failures.isEmpty())
        return;
    const QString text = QStringLiteral("Nie udało się naprawić wszystkich danych przy uruchomieniu programu "
                                        "(zapisano w dzienniku błędów):\n\n")
        + failures.join(QLatin1Char('\n'));
    // In the saldo run the text goes to standard error instead of a message box.
    if (m_commandLine.saldo()) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return;
    }
    QMessageBox::warning(m_main.get(), QStringLiteral("Naprawa danych"), text);
}

void Startup::reportFailure(const QString &caption, const QString &text)
{
    if (m_commandLine.saldo()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
        return;
    }
    // The box has no parent, since failures can come before any window exists.
    QMessageBox::critical(nullptr, caption, text);
}
