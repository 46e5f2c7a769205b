#pragma once

#include "security/ui/UserMessageBox.h"

#include <QDialog>

class Database;
class QLineEdit;

// The first start of a new embedded database: the first administrator's
// login, full name and password.
class FirstAdministratorDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FirstAdministratorDialog(Database &database, QWidget *parent = nullptr);

    // Shows the dialog when the embedded database has no users yet. False
    // when the user gave up: there is nobody who could log in.
    static bool ensure(Database &database, QWidget *parent = nullptr);

    void setMessageSink(UserMessageBox::Sink sink) { m_showMessage = std::move(sink); }

    void accept() override;

private:
    Database &m_database;
    QLineEdit *m_login;
    QLineEdit *m_fullName;
    QLineEdit *m_password;
    QLineEdit *m_repeated;
    UserMessageBox::Sink m_showMessage;
};
