#pragma once

#include "security/ui/UserMessageBox.h"

#include <QDialog>

class PasswordReset;
class QGroupBox;
class QLineEdit;
class QPushButton;

// "Reset hasła": step 1 sends a code to the phone of the login, step 2
// checks the code, step 3 takes the new password.
class PasswordResetDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PasswordResetDialog(PasswordReset &reset, QWidget *parent = nullptr);

    // The reset on the main database, codes sent through the SMS gateway.
    static void run(QWidget *parent);

    void setMessageSink(UserMessageBox::Sink sink) { m_showMessage = std::move(sink); }

private:
    void sendCode();
    void checkCode();
    void savePassword();
    void showStep(int step);

    PasswordReset &m_reset;
    QGroupBox *m_step1;
    QGroupBox *m_step2;
    QGroupBox *m_step3;
    QLineEdit *m_login;
    QPushButton *m_send;
    QLineEdit *m_code;
    QLineEdit *m_new;
    QLineEdit *m_repeated;
    UserMessageBox::Sink m_showMessage;
};
