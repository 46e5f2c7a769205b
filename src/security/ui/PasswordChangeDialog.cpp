/*
 * Runs the password-change dialog: three masked fields under the title band, with the old one
 * pre-filled from the caller. OK hands the three texts to the security object. An empty returned
 * message means the change was stored and closes the dialog; any other message is shown and the
 * new fields are cleared for another try. ZmienHaslo maps the modal result to 1 for changed and 2
 * for cancelled.
 */
#include "security/ui/PasswordChangeDialog.h"

#include "security/TNewSecurity.h"
#include "security/ui/LoginTitleBand.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace {
// Each field is masked, named and owned by the dialog.
QLineEdit *passwordEdit(const char *name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}
} // namespace

PasswordChangeDialog::PasswordChangeDialog(TNewSecurity &security, const QString &program,
                                           const QString &oldPassword, int colour, QWidget *parent)
    : QDialog(parent)
    , m_security(security)
    , m_old(passwordEdit("oldPassword", this))
    , m_new(passwordEdit("newPassword", this))
    , m_repeated(passwordEdit("repeatedPassword", this))
    , m_showMessage(UserMessageBox::over(this))
{
    setWindowTitle(QStringLiteral("Zmiana hasła"));
    // With a pre-filled old password, focus starts on the new one; otherwise it starts on the old
    // one.
    m_old->setText(oldPassword);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Stare hasło:"), m_old);
    form->addRow(QStringLiteral("Nowe hasło:"), m_new);
    form->addRow(QStringLiteral("Powtorz nowe hasło:"), m_repeated);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new LoginTitleBand(program, colour, this));
    layout->addLayout(form);
    layout->addWidget(buttons);
    (oldPassword.isEmpty() ? m_old : m_new)->setFocus();
}

int PasswordChangeDialog::ZmienHaslo(TNewSecurity &security, const QString &program,
                                     const QString &oldPassword, int colour, QWidget *parent)
{
    PasswordChangeDialog dialog(security, program, oldPassword, colour, parent);
    // Accepted comes only from a stored change, since accept closes the dialog only on an empty
    // message.
    return dialog.exec() == QDialog::Accepted ? 1 : 2;
}

void PasswordChangeDialog::accept()
{
    // A thrown error becomes an error box with the dialog's caption. On any message the old
    // password is kept and both new fields are cleared.
    UserMessage message;
    try {
        message = m_security.changePassword(m_old->text(), m_new->text(), m_repeated->text());
    } catch (const std::exception &error) {
        message = {QString::fromUtf8(error.what()), QStringLiteral("Zmiana hasła"), UserMessage::Icon::Error};
    }
    if (message.isEmpty()) {
        QDialog::accept();
        return;
    }
    m_showMessage(message);
    m_new->clear();
    m_repeated->clear();
    m_new->setFocus();
}
