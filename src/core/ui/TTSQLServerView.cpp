/*
 * Edits the connection settings of one database type, held in a TDBConnect made by
 * TDBFactory::Create. fill copies the settings object's values into the widgets, and each editor
 * hands its value back to the settings object when the user finishes with it. updateEnabled turns
 * on only the fields the chosen engine and sign-in method use, and runs after every change to
 * either. The link resets the settings to their defaults and refills the form, and the button
 * tests the connection with the current settings.
 */
#include "core/ui/TTSQLServerView.h"

#include "core/DBConnect.h"
#include "core/DBFactory.h"
#include "ui/BusyCursor.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// Creates a line edit owned by parent and tagged with the given object name.
QLineEdit *lineEdit(const char *name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    return edit;
}
} // namespace

// The widgets are created as children of this page, so Qt deletes them with it; only m_settings is
// owned through unique_ptr.
TTSQLServerView::TTSQLServerView(int type, QWidget *parent)
    : QWidget(parent)
    , m_settings(TDBFactory::Create(type))
    , m_engine(new QComboBox(this))
    , m_serverName(lineEdit("serverName", this))
    , m_windowsAuthentication(new QRadioButton(QStringLiteral("Na poziomie systemu"), this))
    , m_sqlAuthentication(new QRadioButton(QStringLiteral("Na poziomie SQL Servera"), this))
    , m_userName(lineEdit("userName", this))
    , m_password(lineEdit("password", this))
    , m_databaseName(lineEdit("databaseName", this))
    , m_defaultsLink(new QLabel(this))
    , m_check(new QPushButton(QStringLiteral("Sprawdź połączenie i pobierz listę baz"), this))
{
    // Checked only in debug builds; every method below dereferences m_settings without a test.
    Q_ASSERT(m_settings);

    m_engine->setObjectName(QStringLiteral("engine"));
    // The item data holds the engine enum as an int, so fill can find the stored engine with
    // findData and the activated handler can cast it back.
    m_engine->addItem(QStringLiteral("SQLite"), QVariant::fromValue(int(TDBConnect::TEngine::SQLite)));
    m_engine->addItem(QStringLiteral("SQL Server"), QVariant::fromValue(int(TDBConnect::TEngine::SQLServer)));
    m_windowsAuthentication->setObjectName(QStringLiteral("windowsAuthentication"));
    m_sqlAuthentication->setObjectName(QStringLiteral("sqlAuthentication"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    m_databaseName->setToolTip(QStringLiteral("Dla SQLite: nazwa pliku bazy w folderze programu (bez \".db\") "
                                              "albo pełna ścieżka pliku"));
    m_defaultsLink->setObjectName(QStringLiteral("defaultsLink"));
    m_defaultsLink->setText(QStringLiteral("<a href=\"defaults\">Kliknij tutaj, aby użyć ustawień domyślnych</a>"));
    m_defaultsLink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_check->setObjectName(QStringLiteral("checkConnection"));

    // The button group makes the two radio buttons mutually exclusive; the horizontal row only
    // arranges them.
    auto *authentication = new QButtonGroup(this);
    authentication->addButton(m_windowsAuthentication);
    authentication->addButton(m_sqlAuthentication);
    auto *authenticationRow = new QHBoxLayout;
    authenticationRow->addWidget(m_windowsAuthentication);
    authenticationRow->addWidget(m_sqlAuthentication);
    authenticationRow->addStretch();

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Silnik bazy danych:"), m_engine);
    form->addRow(QStringLiteral("Nazwa serwera"), m_serverName);
    form->addRow(QStringLiteral("Sposób uwierzytelniania:"), authenticationRow);
    form->addRow(QStringLiteral("Użytkownik:"), m_userName);
    form->addRow(QStringLiteral("Hasło:"), m_password);
    form->addRow(QStringLiteral("Nazwa bazy danych"), m_databaseName);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_defaultsLink);
    layout->addWidget(m_check, 0, Qt::AlignLeft);
    layout->addStretch();

    // Runs before the connects below, so loading the values on construction triggers none of the
    // handlers.
    fill();

    // activated is emitted only for a choice made by the user, not for setCurrentIndex in fill.
    connect(m_engine, &QComboBox::activated, this, [this](int index) {
        m_settings->SetEngine(TDBConnect::TEngine(m_engine->itemData(index).toInt()));
        updateEnabled();
    });
    // editingFinished fires on Return or when the field loses focus, so a value reaches the
    // settings object only then.
    connect(m_serverName, &QLineEdit::editingFinished, this,
            [this] { m_settings->SetServerName(m_serverName->text()); });
    connect(m_userName, &QLineEdit::editingFinished, this, [this] { m_settings->SetUserName(m_userName->text()); });
    connect(m_password, &QLineEdit::editingFinished, this, [this] { m_settings->SetPassword(m_password->text()); });
    connect(m_databaseName, &QLineEdit::editingFinished, this,
            [this] { m_settings->SetDatabaseName(m_databaseName->text()); });
    // A switch toggles both buttons: the one being unchecked only refreshes the enabled fields,
    // while the one being checked also stores its type.
    connect(m_windowsAuthentication, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            m_settings->SetAuthType(QStringLiteral("0"));
        updateEnabled();
    });
    connect(m_sqlAuthentication, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            m_settings->SetAuthType(QStringLiteral("1"));
        updateEnabled();
    });
    connect(m_defaultsLink, &QLabel::linkActivated, this, &TTSQLServerView::useDefaults);
    connect(m_check, &QPushButton::clicked, this, &TTSQLServerView::checkConnection);
}

TTSQLServerView::~TTSQLServerView() = default;

void TTSQLServerView::fill()
{
    // The blockers keep the toggled handlers from writing the loaded type straight back;
    // updateEnabled is called explicitly at the end instead.
    const QSignalBlocker windowsBlocker(m_windowsAuthentication);
    const QSignalBlocker sqlBlocker(m_sqlAuthentication);
    // If the stored engine is not in the list, findData gives -1 and the combo box is left with no
    // selection.
    m_engine->setCurrentIndex(m_engine->findData(int(m_settings->Engine())));
    m_serverName->setText(m_settings->ServerName());
    m_userName->setText(m_settings->UserName());
    m_password->setText(m_settings->Password());
    m_databaseName->setText(m_settings->DatabaseName());
    // Any type but "0" connects with a SQL Server login.
    if (m_settings->AuthType() == QLatin1String("0"))
        m_windowsAuthentication->setChecked(true);
    else
        m_sqlAuthentication->setChecked(true);
    updateEnabled();
}

void TTSQLServerView::updateEnabled()
{
    // For SQLite, the server name, both sign-in buttons, the user and the password are all
    // disabled. For SQL Server, the user and the password are enabled only with a SQL Server
    // login. The database name stays enabled either way.
    const bool server = m_settings->Engine() == TDBConnect::TEngine::SQLServer;
    const bool login = server && m_sqlAuthentication->isChecked();
    m_serverName->setEnabled(server);
    m_windowsAuthentication->setEnabled(server);
    m_sqlAuthentication->setEnabled(server);
    m_userName->setEnabled(login);
    m_password->setEnabled(login);
}

void TTSQLServerView::useDefaults()
{
    // SetDefault replaces the values in the settings object; fill then shows them, which the
    // widgets would not do on their own.
    m_settings->SetDefault();
    fill();
}

void TTSQLServerView::checkConnection()
{
    // The lambda limits the busy cursor to the connection attempt, so it is gone before the
    // message box opens.
    const bool connected = [this] {
        const BusyCursor busy;
        return m_settings->CheckConnect();
    }();
    if (connected)
        QMessageBox::information(this, QStringLiteral("Połączenie nawiązane"),
                                 QStringLiteral("Połączenie nawiązane pomyślnie"));
    else
        QMessageBox::critical(this, QStringLiteral("Błąd połączenia"),
                              QStringLiteral("Wystąpił problem podczas nawiązywania połączenia"));
}
