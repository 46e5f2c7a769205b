/*
 * Drives the SQL Server connection page and its window with simulated keys, clicks and signals,
 * against settings that SettingsFixture stores. Before each test builds a page, SetUp stores a
 * full SQL Server configuration under mainKey, so the fields start from known values. The
 * assertions then read the raw settings to see what each user action wrote back. The helpers find
 * child widgets by type and object name, and type text the way a user would, ending with Return.
 * The last test checks that the window builds its tabs only after it is shown, and only once.
 */
#include "core/SettingsFixture.h"

#include "core/DBConnect.h"
#include "core/DBFactory.h"
#include "core/ui/TTSQLServerView.h"
#include "core/ui/TTServerView.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {
// Prefix of every setting the page reads and writes. SetUp and the tests append the key names
// Server, Auth, User, Pass, Nazwa and Silnik to it.
const QString mainKey = QStringLiteral("Lindora/Mirtal/Baza/");

template<typename T>
T *child(QWidget &parent, const char *name)
{
    // Uses EXPECT rather than ASSERT, so a missing widget is reported with its name but the null
    // pointer is still returned to the caller.
    T *widget = parent.findChild<T *>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}
} // namespace

class SettingsPage : public SettingsFixture
{
protected:
    void SetUp() override
    {
        store(mainKey + "Server", "srv");
        // The tests read Auth 0 back as Windows authentication and 1 as SQL authentication.
        store(mainKey + "Auth", "0");
        store(mainKey + "User", "jan");
        // The password is stored base64-encoded, and FieldsShowTheStoredSettings expects the page
        // to show it decoded.
        store(mainKey + "Pass", base64("tajne;1"));
        store(mainKey + "Nazwa", "Baza");
        store(mainKey + "Silnik", "SQLServer");
    }

    void type(QLineEdit *edit, const QString &text)
    {
        // The edit gets focus and its text is selected, so the typed keys replace the old value
        // rather than append to it. Return then ends editing, which the tests expect to write the
        // setting at once.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
};

TEST_F(SettingsPage, FieldsShowTheStoredSettings)
{
    TTSQLServerView page(TDBFactory::Tarrow);
    EXPECT_EQ(child<QComboBox>(page, "engine")->currentText(), "SQL Server");
    EXPECT_EQ(child<QLineEdit>(page, "serverName")->text(), "srv");
    EXPECT_EQ(child<QLineEdit>(page, "userName")->text(), "jan");
    EXPECT_EQ(child<QLineEdit>(page, "password")->text(), "tajne;1");
    EXPECT_EQ(child<QLineEdit>(page, "password")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(child<QLineEdit>(page, "databaseName")->text(), "Baza");
    EXPECT_TRUE(child<QRadioButton>(page, "windowsAuthentication")->isChecked());
    EXPECT_FALSE(child<QRadioButton>(page, "sqlAuthentication")->isChecked());
    // Filling the page writes nothing back.
    EXPECT_EQ(raw()->value(mainKey + "Auth").toString(), "0");
}

TEST_F(SettingsPage, LeavingAFieldWritesItAtOnce)
{
    TTSQLServerView page(TDBFactory::Tarrow);
    page.show();
    type(child<QLineEdit>(page, "serverName"), "nowy,1500");
    type(child<QLineEdit>(page, "databaseName"), "Inna");
    EXPECT_EQ(raw()->value(mainKey + "Server").toString(), "nowy,1500");
    EXPECT_EQ(raw()->value(mainKey + "Nazwa").toString(), "Inna");

    QTest::mouseClick(child<QRadioButton>(page, "sqlAuthentication"), Qt::LeftButton);
    EXPECT_EQ(raw()->value(mainKey + "Auth").toString(), "1");
    // Punctuation in the password must survive, so the stored value is compared with the base64
    // encoding of the exact text typed.
    type(child<QLineEdit>(page, "password"), "x;y}");
    EXPECT_EQ(raw()->value(mainKey + "Pass").toString(), base64("x;y}"));

    QTest::mouseClick(child<QRadioButton>(page, "windowsAuthentication"), Qt::LeftButton);
    EXPECT_EQ(raw()->value(mainKey + "Auth").toString(), "0");
}

TEST_F(SettingsPage, SqliteNeedsOnlyTheDatabaseName)
{
    TTSQLServerView page(TDBFactory::Tarrow);
    auto *engine = child<QComboBox>(page, "engine");
    engine->setCurrentIndex(engine->findText("SQLite"));
    // setCurrentIndex alone does not emit activated, which Qt emits only on user interaction. The
    // test emits it to run the page's handler.
    emit engine->activated(engine->currentIndex());
    EXPECT_EQ(raw()->value(mainKey + "Silnik").toString(), "SQLite");
    EXPECT_FALSE(child<QLineEdit>(page, "serverName")->isEnabled());
    EXPECT_TRUE(child<QLineEdit>(page, "databaseName")->isEnabled());
}

TEST_F(SettingsPage, DefaultsLinkStoresAndShowsTheDefaults)
{
    store("Defaults/Server", "10.0.0.1");
    store("Defaults/Login", "bursar");
    TTSQLServerView page(TDBFactory::Tarrow);
    auto *link = child<QLabel>(page, "defaultsLink");
    EXPECT_TRUE(link->text().contains("Kliknij tutaj, aby użyć ustawień domyślnych"));

    // Emitting linkActivated with the link target runs the same handler that clicking the label
    // would.
    emit link->linkActivated("defaults");

    EXPECT_EQ(child<QLineEdit>(page, "serverName")->text(), "10.0.0.1");
    EXPECT_EQ(child<QLineEdit>(page, "userName")->text(), "bursar");
    EXPECT_EQ(child<QLineEdit>(page, "password")->text(), "");
    // Only server and login defaults are stored. The database name, the empty password and the
    // switch to SQL authentication come from the page for TDBFactory::Tarrow.
    EXPECT_EQ(child<QLineEdit>(page, "databaseName")->text(), "vTarrowPO");
    EXPECT_TRUE(child<QRadioButton>(page, "sqlAuthentication")->isChecked());
    EXPECT_EQ(raw()->value(mainKey + "Server").toString(), "10.0.0.1");
    EXPECT_EQ(raw()->value(mainKey + "Auth").toString(), "1");
}

TEST_F(SettingsPage, WindowCreatesTheTabsOnceAfterItIsShown)
{
    TTServerView window;
    EXPECT_EQ(window.windowTitle(), "Połączenie z bazą danych");
    auto *tabs = window.findChild<QTabWidget *>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->count(), 0);

    window.show();
    // The tabs appear only after the first show, not at construction, so the test waits up to five
    // seconds for them.
    ASSERT_TRUE(QTest::qWaitFor([tabs] { return tabs->count() > 0; }, 5000));
    // Hiding, showing again and waiting 700 ms checks that a second show does not add the tabs
    // again: the count must stay at 2.
    window.hide();
    window.show();
    QTest::qWait(700);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "TarrowPO");
    EXPECT_EQ(tabs->tabText(1), "WWW");
    EXPECT_EQ(child<QLineEdit>(*tabs->widget(0), "serverName")->text(), "srv");
}
