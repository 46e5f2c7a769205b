/*
 * Runs the login dialog: a title band, user and password fields, an optional archive-database
 * switch and a database-settings button. Each show clears the fields and, after a short delay,
 * checks the connection. OK stays disabled until a check succeeds, and both the archive switch and
 * the settings dialog run the check again. OK passes the typed pair to the security object, may go
 * through a password change, shows the returned message and ends with 1, 0 or 2, which Zaloguj
 * returns. The connection check, the password change and the message display are held as
 * replaceable functions.
 */
#include "security/ui/LoginDialog.h"

#include "core/AppVariant.h"
#include "core/DBConnect.h"
#include "core/DBFactory.h"
#include "core/PolishDates.h"
#include "core/Singleton.h"
#include "core/ui/TTServerView.h"
#include "security/TNewSecurity.h"
#include "security/ui/LoginTitleBand.h"
#include "security/ui/PasswordChangeDialog.h"
#include "security/ui/PasswordResetDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace {
// Delay between showing the dialog and the first connection check, so the dialog is already on
// screen when the blocking check starts.
constexpr int checkDelayMilliseconds = 500;

// Builds the shown login date as a zero-padded day, the genitive month name and the year; day 5
// becomes "05".
QString today()
{
    const QDate date = QDate::currentDate();
    return QStringLiteral("%1 %2 %3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(PolishDates::monthNameGenitive(date.month()))
        .arg(date.year());
}

// Only two program variants offer the archive database; in every other variant the switch is
// hidden.
bool archiveOffered()
{
    const QString variant = TAppVariant::VariantText();
    return variant == QLatin1String("Ketra") || variant == QLatin1String("Lindora");
}
} // namespace

// The connection check defaults to a fresh database object's CheckConnect, and the password change
// defaults to the change dialog run with this dialog's program and colour. Both can be replaced
// through the setters before the dialog is shown.
LoginDialog::LoginDialog(TNewSecurity &security, const QString &program, int colour, QWidget *parent)
    : QDialog(parent)
    , m_security(security)
    , m_program(program)
    , m_colour(colour)
    , m_user(new QLineEdit(this))
    , m_password(new QLineEdit(this))
    , m_archive(new QCheckBox(QStringLiteral("&Archiwalna baza"), this))
    , m_connectionState(new QLabel(this))
    , m_checking(new QProgressBar(this))
    , m_showMessage(UserMessageBox::over(this))
    , m_check([] { return TDBTarrow().CheckConnect(); })
    , m_changePassword([this](const QString &oldPassword) {
        return PasswordChangeDialog::ZmienHaslo(m_security, m_program, oldPassword, m_colour, this);
    })
{
    setWindowTitle(QStringLiteral("Autoryzacja użytkownika"));
    m_user->setObjectName(QStringLiteral("user"));
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setEchoMode(QLineEdit::Password);
    m_archive->setObjectName(QStringLiteral("archive"));
    m_archive->setVisible(archiveOffered());
    // The switch starts from the stored archive choice, even when it is hidden.
    m_archive->setChecked(TSingleton::Instance().OldDB());
    m_connectionState->setObjectName(QStringLiteral("connectionState"));
    m_connectionState->hide();
    // A 0..0 range makes the bar a busy indicator with no progress value.
    m_checking->setRange(0, 0);
    m_checking->hide();

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Użytkownik:"), m_user);
    form->addRow(QStringLiteral("Hasło:"), m_password);
    auto *date = new QLabel(QStringLiteral("Data logowania: ") + today(), this);
    date->setObjectName(QStringLiteral("loginDate"));
    auto *reset = new QLabel(QStringLiteral("<a href=\"reset\">Resetuj hasło</a>"), this);
    reset->setObjectName(QStringLiteral("resetLink"));
    auto *configure = new QPushButton(QStringLiteral("Konfiguruj bazę danych"), this);
    configure->setObjectName(QStringLiteral("configureDatabase"));
    // Only OK may act as the Enter button; the other buttons never become the default.
    configure->setAutoDefault(false);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new LoginTitleBand(program, colour, this));
    layout->addLayout(form);
    layout->addWidget(date);
    layout->addWidget(reset);
    layout->addWidget(m_archive);
    layout->addWidget(configure);
    layout->addWidget(m_connectionState);
    layout->addWidget(m_checking);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &LoginDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &LoginDialog::reject);
    connect(configure, &QPushButton::clicked, this, &LoginDialog::configureDatabase);
    connect(m_archive, &QCheckBox::toggled, this, &LoginDialog::archiveToggled);
    connect(reset, &QLabel::linkActivated, this, &LoginDialog::resetPassword);
}

// Runs the dialog modally and returns its result code; closing the window without OK goes through
// reject and yields 2.
int LoginDialog::Zaloguj(TNewSecurity &security, const QString &program, int colour, QWidget *parent)
{
    LoginDialog dialog(security, program, colour, parent);
    dialog.exec();
    return dialog.loginResult();
}

// Every show starts with empty fields. The connection check is scheduled rather than run here, so
// the show completes first.
void LoginDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_user->clear();
    m_password->clear();
    m_user->setFocus();
    QTimer::singleShot(checkDelayMilliseconds, this, &LoginDialog::checkConnection);
}

void LoginDialog::checkConnection()
{
    m_ok->setEnabled(false);
    m_connectionState->setText(QStringLiteral("Sprawdzam połączenie z serwerem:"));
    m_connectionState->show();
    m_checking->show();
    // Paints the label and bar before the check blocks; user input is held back, so OK or Cancel
    // cannot be handled in the middle of the check.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    bool reachable = false;
    try {
        reachable = m_check();
    } catch (const std::exception &) {
        reachable = false;
    }
    m_checking->hide();
    // On success the label is emptied and hidden; on failure it stays visible with the error.
    m_connectionState->setText(reachable ? QString() : QStringLiteral("Błędne ustawienia bazy danych!"));
    m_connectionState->setVisible(!reachable);
    m_ok->setEnabled(reachable);
}

void LoginDialog::accept()
{
    // Enter can reach accept while OK is disabled; no attempt is made until a check has succeeded.
    if (!m_ok->isEnabled())
        return;
    // If attempt throws, the step stays TryAgain and only the error message is shown.
    LoginOutcome outcome{LoginOutcome::Step::TryAgain, {}};
    try {
        outcome = m_security.attempt(m_user->text(), m_password->text());
        // A required password change shows the core's message first, then the change dialog gets
        // the typed password as the old one. Cancelling it refuses with 0; after a change the
        // login is completed.
        if (outcome.step == LoginOutcome::Step::ChangePassword) {
            m_showMessage(outcome.message);
            if (m_changePassword(m_password->text()) != 1) {
                finish(0);
                return;
            }
            outcome = m_security.completeLogin();
        }
    } catch (const std::exception &error) {
        outcome.message = {TDBFactory::ConnectionErrorText(QString::fromUtf8(error.what())),
                           TDBFactory::ConnectionErrorCaption(), UserMessage::Icon::Error};
    }
    // The password never stays in the field after an attempt.
    m_password->clear();
    m_showMessage(outcome.message);
    switch (outcome.step) {
    case LoginOutcome::Step::LoggedIn:
        finish(1);
        break;
    case LoginOutcome::Step::Refused:
    case LoginOutcome::Step::ChangePassword:
        finish(0);
        break;
    // TryAgain keeps the dialog open with both fields cleared and focus on the user field.
    case LoginOutcome::Step::TryAgain:
        m_user->clear();
        m_user->setFocus();
        break;
    }
}

// Cancel, Escape and closing the window all end with 2.
void LoginDialog::reject()
{
    finish(2);
}

// Only result 1 closes as Accepted; 0 and 2 both close as Rejected, so the caller must read
// loginResult to tell them apart.
void LoginDialog::finish(int loginResult)
{
    m_password->clear();
    m_loginResult = loginResult;
    if (loginResult == 1)
        QDialog::accept();
    else
        QDialog::reject();
}

// However the settings dialog closes, the connection is checked again afterwards.
void LoginDialog::configureDatabase()
{
    TTServerView view(this);
    view.exec();
    checkConnection();
}

void LoginDialog::archiveToggled(bool archive)
{
    // The archive choice is stored globally before the check runs.
    TSingleton::Instance().SetOldDB(archive);
    checkConnection();
}

void LoginDialog::resetPassword()
{
    PasswordResetDialog::run(this);
}
