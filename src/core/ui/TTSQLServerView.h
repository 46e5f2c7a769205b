#pragma once

#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TDBConnect;

// One page of the connection settings window: the settings of one database
// type.  Every change is written to the settings store at once.
class TTSQLServerView : public QWidget
{
    Q_OBJECT

public:
    // Throws when the settings store cannot be read.
    explicit TTSQLServerView(int type, QWidget *parent = nullptr);
    ~TTSQLServerView() override;

private:
    void fill();
    void updateEnabled();
    void useDefaults();
    void checkConnection();

    std::unique_ptr<TDBConnect> m_settings;
    QComboBox *m_engine;
    QLineEdit *m_serverName;
    QRadioButton *m_windowsAuthentication;
    QRadioButton *m_sqlAuthentication;
    QLineEdit *m_userName;
    QLineEdit *m_password;
    QLineEdit *m_databaseName;
    QLabel *m_defaultsLink;
    QPushButton *m_check;
};
