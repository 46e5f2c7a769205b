#pragma once

#include "security/ui/UserMessageBox.h"

#include <QDialog>

class QLineEdit;
class TNewSecurity;

// "Zmiana hasła": the old password and the new one twice. The dialog stays
// open until the core stores the new password or the user cancels.
class PasswordChangeDialog : public QDialog
{
    Q_OBJECT

public:
    PasswordChangeDialog(TNewSecurity &security, const QString &program, const QString &oldPassword,
                         int colour, QWidget *parent = nullptr);

    // 1 changed, 2 cancelled.
    static int ZmienHaslo(TNewSecurity &security, const QString &program, const QString &oldPassword,
                          int colour, QWidget *parent = nullptr);

    void setMessageSink(UserMessageBox::Sink sink) { m_showMessage = std::move(sink); }

    void accept() override;

private:
    TNewSecurity &m_security;
    QLineEdit *m_old;
    QLineEdit *m_new;
    QLineEdit *m_repeated;
    UserMessageBox::Sink m_showMessage;
};
