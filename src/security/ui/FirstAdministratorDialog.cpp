/*
 * Shows a form for the first administrator account when the database has no users yet. The form
 * stays open until FirstAdministrator::create accepts the input. ensure is the entry point: it
 * skips the dialog when no administrator is needed, and otherwise returns whether the user
 * finished with OK. accept overrides QDialog's, so OK closes the dialog only after a successful
 * create.
 */
#include "security/ui/FirstAdministratorDialog.h"

#include "security/FirstAdministrator.h"
#include "security/ui/NamedLineEdit.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

FirstAdministratorDialog::FirstAdministratorDialog(Database &database, QWidget *parent)
    : QDialog(parent)
    , m_database(database)
    , m_login(namedLineEdit("login", this))
    , m_fullName(namedLineEdit("fullName", this))
    , m_password(namedLineEdit("password", this, true))
    , m_repeated(namedLineEdit("repeatedPassword", this, true))
    , m_showMessage(UserMessageBox::over(this))
{
    setWindowTitle(QStringLiteral("Pierwsze uruchomienie"));
    auto *intro = new QLabel(QStringLiteral("Baza danych nie ma jeszcze użytkowników. Utwórz konto administratora.\n"
                                            "Hasło: co najmniej 7 znaków, w tym litery i cyfry."),
                             this);
    intro->setWordWrap(true);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Login:"), m_login);
    form->addRow(QStringLiteral("Imię i nazwisko:"), m_fullName);
    form->addRow(QStringLiteral("Hasło:"), m_password);
    form->addRow(QStringLiteral("Powtórz hasło:"), m_repeated);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Makes Enter in any field submit the form.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    // A pointer to the virtual QDialog::accept still dispatches to the override below, so OK runs
    // the creation.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

bool FirstAdministratorDialog::ensure(Database &database, QWidget *parent)
{
    if (!FirstAdministrator::needed(database))
        return true;
    FirstAdministratorDialog dialog(database, parent);
    // Accepted is returned only after create succeeded, because accept calls QDialog::accept only
    // then. Cancel or closing the window gives false.
    return dialog.exec() == QDialog::Accepted;
}

void FirstAdministratorDialog::accept()
{
    UserMessage message;
    try {
        message = FirstAdministrator::create(m_database, m_login->text(), m_fullName->text(), m_password->text(),
                                             m_repeated->text());
    } catch (const std::exception &error) {
        message = {QString::fromUtf8(error.what()), windowTitle(), UserMessage::Icon::Error};
    }
    // An empty message means the account was created.
    if (message.isEmpty()) {
        QDialog::accept();
        return;
    }
    m_showMessage(message);
    // Login and name are kept, and only the two password fields are cleared for retyping.
    m_password->clear();
    m_repeated->clear();
}
