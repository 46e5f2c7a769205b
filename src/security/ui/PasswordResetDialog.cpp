/*
 * Walks the user through an SMS password reset in three group boxes, with only one enabled at a
 * time. Step 1 sends a code for the typed login, step 2 checks the typed code and step 3 saves the
 * new password typed twice. Each outcome reported by the reset object decides whether to move on,
 * retry the step or go back to step 1. Every step change clears the code and password fields, and
 * every message goes through the replaceable sink. The dialog accepts only once the reset object
 * reports the password stored.
 */
#include "security/ui/PasswordResetDialog.h"

#include "core/DBFactory.h"
#include "security/PasswordReset.h"
#include "security/SmsGateway.h"
#include "security/ui/NamedLineEdit.h"
#include "ui/BusyCursor.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace {
// Buttons never become the automatic Enter target; Enter is wired to each step's line edit
// instead.
QPushButton *button(const QString &text, const char *name, QWidget *parent)
{
    auto *push = new QPushButton(text, parent);
    push->setObjectName(QLatin1String(name));
    push->setAutoDefault(false);
    return push;
}

QGroupBox *group(const QString &title, const char *name, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}
} // namespace

// Each step's widgets are children of its group box, so enabling a group enables only its own
// fields and button.
PasswordResetDialog::PasswordResetDialog(PasswordReset &reset, QWidget *parent)
    : QDialog(parent)
    , m_reset(reset)
    , m_step1(group(QStringLiteral("Krok 1."), "step1", this))
    , m_step2(group(QStringLiteral("Krok 2."), "step2", this))
    , m_step3(group(QStringLiteral("Krok 3."), "step3", this))
    , m_login(namedLineEdit("login", m_step1))
    , m_send(button(QStringLiteral("Wyślij kod"), "sendCode", m_step1))
    , m_code(namedLineEdit("code", m_step2))
    , m_new(namedLineEdit("newPassword", m_step3, true))
    , m_repeated(namedLineEdit("repeatedPassword", m_step3, true))
    , m_showMessage(UserMessageBox::over(this))
{
    setWindowTitle(QStringLiteral("Reset hasła"));

    auto *form1 = new QFormLayout(m_step1);
    form1->addRow(QStringLiteral("Twój login do programu"), m_login);
    form1->addRow(m_send);

    auto *resetButton = button(QStringLiteral("Resetuj konto"), "resetAccount", m_step2);
    auto *form2 = new QFormLayout(m_step2);
    form2->addRow(QStringLiteral("Kod z SMS-a:"), m_code);
    form2->addRow(resetButton);

    auto *saveButton = button(QStringLiteral("Zapisz hasło"), "savePassword", m_step3);
    auto *form3 = new QFormLayout(m_step3);
    form3->addRow(QStringLiteral("Nowe hasło:"), m_new);
    form3->addRow(QStringLiteral("Powtórz nowe hasło:"), m_repeated);
    form3->addRow(saveButton);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Enter belongs to the step being worked on, never to "Zamknij".
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_step1);
    layout->addWidget(m_step2);
    layout->addWidget(m_step3);
    layout->addWidget(buttons);

    // Sending needs a login that is not blank after trimming. The button starts disabled because
    // the field starts empty.
    connect(m_login, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_send->setEnabled(!text.trimmed().isEmpty()); });
    // Enter in the login field does nothing while sending is disabled.
    connect(m_login, &QLineEdit::returnPressed, this, [this] {
        if (m_send->isEnabled())
            sendCode();
    });
    connect(m_send, &QPushButton::clicked, this, &PasswordResetDialog::sendCode);
    connect(m_code, &QLineEdit::returnPressed, this, &PasswordResetDialog::checkCode);
    connect(resetButton, &QPushButton::clicked, this, &PasswordResetDialog::checkCode);
    connect(m_repeated, &QLineEdit::returnPressed, this, &PasswordResetDialog::savePassword);
    connect(saveButton, &QPushButton::clicked, this, &PasswordResetDialog::savePassword);

    m_send->setEnabled(false);
    showStep(1);
}

void PasswordResetDialog::run(QWidget *parent)
{
    // The gateway and the reset live in this frame and outlive the dialog, which holds a reference
    // to the reset.
    const SmsGateway gateway(SmsSettings::read());
    PasswordReset reset(TNewSecurity::mainDatabase(), gateway);
    PasswordResetDialog dialog(reset, parent);
    dialog.exec();
}

// Enables only the given step's group and focuses its first field. The login is kept, so a return
// to step 1 still shows it, while codes and passwords are wiped on every call.
void PasswordResetDialog::showStep(int step)
{
    m_step1->setEnabled(step == 1);
    m_step2->setEnabled(step == 2);
    m_step3->setEnabled(step == 3);
    m_code->clear();
    m_new->clear();
    m_repeated->clear();
    (step == 1 ? m_login : step == 2 ? m_code : m_new)->setFocus();
}

void PasswordResetDialog::sendCode()
{
    // The busy cursor covers only the send and is restored if it throws. A failure is shown as a
    // connection error and returns to step 1.
    PasswordReset::CodeRequest request;
    try {
        const BusyCursor busy;
        request = m_reset.sendCode(m_login->text());
    } catch (const std::exception &error) {
        m_showMessage({TDBFactory::ConnectionErrorText(QString::fromUtf8(error.what())),
                       TDBFactory::ConnectionErrorCaption(), UserMessage::Icon::Error});
        showStep(1);
        return;
    }
    // Only AwaitCode opens step 2; any other request result stays on step 1, and its message is
    // shown after the step is set.
    showStep(request == PasswordReset::CodeRequest::AwaitCode ? 2 : 1);
    m_showMessage(PasswordReset::requestMessage(request));
}

void PasswordResetDialog::checkCode()
{
    // Enter in the code field does nothing unless step 2 is active.
    if (!m_step2->isEnabled())
        return;
    try {
        switch (m_reset.checkCode(m_code->text())) {
        case PasswordReset::CodeCheck::Accepted:
            showStep(3);
            return;
        // A wrong code only clears the field. StartOver shows the same message but sends the user
        // back to request a new code.
        case PasswordReset::CodeCheck::Wrong:
            m_showMessage(PasswordReset::wrongCodeMessage());
            m_code->clear();
            return;
        case PasswordReset::CodeCheck::StartOver:
            m_showMessage(PasswordReset::wrongCodeMessage());
            showStep(1);
            return;
        }
    } catch (const std::exception &error) {
        // Errors here use the dialog title as the caption instead of the connection-error text,
        // and they restart at step 1.
        m_showMessage({QString::fromUtf8(error.what()), windowTitle(), UserMessage::Icon::Error});
        showStep(1);
    }
}

void PasswordResetDialog::savePassword()
{
    if (!m_step3->isEnabled())
        return;
    try {
        // Whatever message comes back, even after an exception, the next step is chosen from the
        // reset's own state.
        m_showMessage(m_reset.setNewPassword(m_new->text(), m_repeated->text()));
    } catch (const std::exception &error) {
        m_showMessage({QString::fromUtf8(error.what()), windowTitle(), UserMessage::Icon::Error});
    }
    // A stored password closes the dialog. A code that is no longer accepted forces a new request;
    // otherwise only the password fields are cleared for another try.
    if (m_reset.passwordStored())
        accept();
    else if (!m_reset.codeAccepted())
        showStep(1);
    else {
        m_new->clear();
        m_repeated->clear();
        m_new->setFocus();
    }
}
