#pragma once

#include "security/ui/UserMessageBox.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TNewSecurity;

// "Autoryzacja użytkownika": collects the login and password, hands each
// attempt to the security object and shows what it answers. Half a second
// after it is shown, and after the database settings change, it checks the
// connection and disables OK while the settings are wrong.
class LoginDialog : public QDialog
{
    Q_OBJECT

public:
    // Whether the main database can be reached with the current settings.
    using ConnectionCheck = std::function<bool()>;
    // Runs the password change with the typed password as the old one:
    // 1 changed, anything else not.
    using PasswordChange = std::function<int(const QString &oldPassword)>;

    LoginDialog(TNewSecurity &security, const QString &program, int colour, QWidget *parent = nullptr);

    // The login at start-up: 1 logged in, 0 refused, 2 cancelled.
    static int Zaloguj(TNewSecurity &security, const QString &program, int colour, QWidget *parent = nullptr);

    // 1 logged in, 0 refused, 2 cancelled (also while the dialog is open).
    int loginResult() const { return m_loginResult; }

    void setMessageSink(UserMessageBox::Sink sink) { m_showMessage = std::move(sink); }
    void setConnectionCheck(ConnectionCheck check) { m_check = std::move(check); }
    void setPasswordChange(PasswordChange change) { m_changePassword = std::move(change); }

    void accept() override;
    void reject() override;

    // Checks the connection now, showing the progress while it runs.
    void checkConnection();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void finish(int loginResult);
    void configureDatabase();
    void archiveToggled(bool archive);
    void resetPassword();

    TNewSecurity &m_security;
    QString m_program;
    int m_colour;
    QLineEdit *m_user;
    QLineEdit *m_password;
    QCheckBox *m_archive;
    QLabel *m_connectionState;
    QProgressBar *m_checking;
    QPushButton *m_ok;
    UserMessageBox::Sink m_showMessage;
    ConnectionCheck m_check;
    PasswordChange m_changePassword;
    int m_loginResult = 2;
};
