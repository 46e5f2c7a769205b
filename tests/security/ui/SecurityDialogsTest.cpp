/*
 * Drives the login, password-change, password-reset and first-administrator dialogs the way a user
 * would, with typed keys and clicks on widgets found by object name, and checks what each dialog
 * shows, where it moves next and what it writes to the fixture's database. Each dialog's message
 * sink is set to `collect()`, so the texts the dialogs would show pile up in `messages` in order.
 * Connection checks, password-change prompts and SMS sending are swapped for lambdas or a
 * `RecordingSms`. Because of that, the dialogs run without a database server, modal boxes or a
 * real gateway.
 */
#include "security/SecurityFixture.h"

#include "core/Singleton.h"
#include "security/PasswordHash.h"
#include "security/PasswordReset.h"
#include "security/RecordingSms.h"
#include "security/ui/FirstAdministratorDialog.h"
#include "security/ui/LoginDialog.h"
#include "security/ui/PasswordChangeDialog.h"
#include "security/ui/PasswordResetDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Finds a descendant widget by object name. A missing widget is recorded as a test failure that
// names it, but the pointer is still returned so the test goes on.
template<typename T>
T *child(QWidget &parent, const char *name)
{
    T *widget = parent.findChild<T *>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Takes the first `QDialogButtonBox` found in the dialog, so it assumes a dialog has a single
// button box.
QPushButton *okButton(QWidget &dialog)
{
    return dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
}

// Clears the field first so that repeated calls replace the text rather than append to it. The
// text is sent as real key events, so edit signals and any validators run as they would for a
// user.
void type(QLineEdit *edit, const QString &text)
{
    edit->clear();
    QTest::keyClicks(edit, text);
}
} // namespace

class SecurityDialogs : public SecurityFixture
{
protected:
    // The sink keeps only the message text. It captures `this`, so it must not be used after the
    // fixture is gone.
    UserMessageBox::Sink collect()
    {
        return [this](const UserMessage &message) { messages.append(message.text); };
    }

    QStringList messages;
};

// The dialog runs the connection check on its own once it is shown. The test therefore waits up to
// five seconds for the first call instead of calling `checkConnection()` itself.
TEST_F(SecurityDialogs, LoginIsDisabledWhileTheDatabaseSettingsAreWrong)
{
    auto security = this->security();
    LoginDialog dialog(*security, "Orvenda", 0x8000);
    bool reachable = false;
    int checks = 0;
    dialog.setConnectionCheck([&] {
        ++checks;
        return reachable;
    });
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return checks > 0; }, 5000));
    EXPECT_FALSE(okButton(dialog)->isEnabled());
    EXPECT_EQ(child<QLabel>(dialog, "connectionState")->text(), "Błędne ustawienia bazy danych!");
    EXPECT_EQ(child<QLabel>(dialog, "titleBand")->text(), "Dadezidi");
    EXPECT_TRUE(child<QLabel>(dialog, "loginDate")->text().startsWith("Data logowania: "));

    // The archive box switches the database and checks again.
    reachable = true;
    // Ticking the archive box switches the process-wide database choice and runs exactly one more
    // check. That is why `checks` goes from 1 to 2. The second click restores the singleton so
    // later tests start on the current database.
    QCheckBox *archive = child<QCheckBox>(dialog, "archive");
    EXPECT_TRUE(archive->isVisible());
    archive->click();
    EXPECT_TRUE(TSingleton::Instance().OldDB());
    EXPECT_EQ(checks, 2);
    EXPECT_TRUE(okButton(dialog)->isEnabled());
    EXPECT_FALSE(child<QLabel>(dialog, "connectionState")->isVisible());
    archive->click();
    EXPECT_FALSE(TSingleton::Instance().OldDB());
}

// Three wrong passwords in a row. After each of the first two, the user field is emptied and the
// dialog stays open. The reported remaining tries fall from 2 to 1, and the third failure locks
// the account and closes the dialog with result 0.
TEST_F(SecurityDialogs, LoginDialogShowsTheCoresMessagesAndEndsAfterThreeFailures)
{
    addUser({});
    auto security = this->security();
    LoginDialog dialog(*security, "Orvenda", 0x8000);
    dialog.setConnectionCheck([] { return true; });
    dialog.setMessageSink(collect());
    dialog.show();
    // Called directly so that OK is enabled at once instead of waiting for the dialog's own check.
    dialog.checkConnection();

    for (int i = 0; i < 3; ++i) {
        type(child<QLineEdit>(dialog, "user"), "jkowal");
        type(child<QLineEdit>(dialog, "password"), "zle");
        QTest::keyClick(child<QLineEdit>(dialog, "password"), Qt::Key_Return);
        if (i < 2) {
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_TRUE(child<QLineEdit>(dialog, "user")->text().isEmpty());
        }
    }
    EXPECT_EQ(messages, (QStringList{"Zła nazwa użytkownika lub hasło. Pozostało Ci 2 prób.",
                                     "Zła nazwa użytkownika lub hasło. Pozostało Ci 1 prób.",
                                     "Twoje konto zostało zablokowane."}));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.loginResult(), 0);
}

// The user's password expired a day ago. The change hook first returns 2, and the login ends with
// result 0 and nobody logged in. Then it really changes the password through `security` and
// returns 1, and the login succeeds with result 1. Each round builds a fresh security object and
// dialog.
TEST_F(SecurityDialogs, AnExpiredPasswordThatIsNotChangedEndsTheLogin)
{
    User user;
    user.wygasa = QDateTime::currentDateTime().addDays(-1);
    addUser(user);
    for (const int changed : {2, 1}) {
        auto security = this->security();
        LoginDialog dialog(*security, "Orvenda", 0x8000);
        dialog.setConnectionCheck([] { return true; });
        dialog.setMessageSink(collect());
        QString oldGiven;
        // The hook receives the password typed at login, so the change dialog can start with the
        // old password already known.
        dialog.setPasswordChange([&](const QString &old) {
            oldGiven = old;
            if (changed == 1) {
                EXPECT_TRUE(security->changePassword(old, "Nowe4567", "Nowe4567").isEmpty());
            }
            return changed;
        });
        dialog.show();
        dialog.checkConnection();
        type(child<QLineEdit>(dialog, "user"), "jkowal");
        type(child<QLineEdit>(dialog, "password"), "Haslo123");
        QTest::mouseClick(okButton(dialog), Qt::LeftButton);
        EXPECT_EQ(oldGiven, "Haslo123");
        EXPECT_TRUE(messages.first().startsWith("Twoje hasło wygasło."));
        EXPECT_EQ(dialog.loginResult(), changed == 1 ? 1 : 0);
        EXPECT_EQ(security->zalogowany(), changed == 1);
    }
}

// Logs the user in first, because the change dialog works on the current session. A letters-only
// password is refused and the dialog stays open. A password of letters and digits is accepted, and
// its `PasswordHash::of` value is what ends up in `users.pass`.
TEST_F(SecurityDialogs, PasswordChangeStaysOpenUntilTheRulesAreMet)
{
    addUser({});
    auto security = this->security();
    ASSERT_EQ(security->attempt("jkowal", "Haslo123").step, LoginOutcome::Step::LoggedIn);
    PasswordChangeDialog dialog(*security, "Orvenda", "Haslo123", 0x8000);
    dialog.setMessageSink(collect());
    dialog.show();
    EXPECT_EQ(child<QLineEdit>(dialog, "oldPassword")->text(), "Haslo123");

    type(child<QLineEdit>(dialog, "newPassword"), "abcdefg");
    type(child<QLineEdit>(dialog, "repeatedPassword"), "abcdefg");
    QTest::keyClick(child<QLineEdit>(dialog, "repeatedPassword"), Qt::Key_Return);
    EXPECT_EQ(messages, QStringList{"Twoje nowe hasło nie spełnia wymagań dotyczących hasła."});
    EXPECT_TRUE(dialog.isVisible());

    type(child<QLineEdit>(dialog, "newPassword"), "abc1234");
    type(child<QLineEdit>(dialog, "repeatedPassword"), "abc1234");
    QTest::mouseClick(okButton(dialog), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(db->scalar("select pass from users").toString(), PasswordHash::of("abc1234"));
}

// Walks the three steps of the reset dialog. The login step enables the code step only after a
// code was sent. Wrong codes entered `codeTries` times send the user back to the login step. A
// fresh code then opens the new-password step, and saving it stores the new hash.
TEST_F(SecurityDialogs, ResetDialogWalksThroughItsSteps)
{
    const int id = addUser({});
    RecordingSms sms;
    // A reference to the recorder's list, so later reads see codes sent after this line, such as
    // the second code sent by clicking `send`.
    const QStringList &codes = sms.messages;
    PasswordReset reset(opener(), sms);
    PasswordResetDialog dialog(reset);
    dialog.setMessageSink(collect());
    dialog.show();

    QPushButton *send = child<QPushButton>(dialog, "sendCode");
    // The send button stays disabled for an empty login and for one made of spaces only.
    EXPECT_FALSE(send->isEnabled());
    type(child<QLineEdit>(dialog, "login"), "   ");
    EXPECT_FALSE(send->isEnabled());
    type(child<QLineEdit>(dialog, "login"), "jkowal");
    EXPECT_TRUE(send->isEnabled());
    EXPECT_FALSE(child<QGroupBox>(dialog, "step2")->isEnabled());
    QTest::keyClick(child<QLineEdit>(dialog, "login"), Qt::Key_Return);
    ASSERT_EQ(codes.size(), 1);
    EXPECT_FALSE(child<QGroupBox>(dialog, "step1")->isEnabled());
    EXPECT_TRUE(child<QGroupBox>(dialog, "step2")->isEnabled());
    ASSERT_EQ(messages.size(), 1);
    messages.clear();

    // Picks whichever of two values differs from the code actually sent. This guarantees that the
    // typed code is wrong. For example, a sent "1001" gives "1002".
    const QString wrong = codes.first() == "1001" ? "1002" : "1001";
    for (int i = 0; i < PasswordReset::codeTries; ++i) {
        type(child<QLineEdit>(dialog, "code"), wrong);
        QTest::mouseClick(child<QPushButton>(dialog, "resetAccount"), Qt::LeftButton);
    }
    EXPECT_EQ(messages.size(), PasswordReset::codeTries);
    EXPECT_EQ(messages.first(), "Podałeś błędny kod");
    EXPECT_TRUE(child<QGroupBox>(dialog, "step1")->isEnabled());
    EXPECT_FALSE(child<QGroupBox>(dialog, "step2")->isEnabled());

    QTest::mouseClick(send, Qt::LeftButton);
    // `last()` is the code from the second sending. After the failed round, the first code is not
    // expected to be accepted.
    type(child<QLineEdit>(dialog, "code"), codes.last());
    QTest::mouseClick(child<QPushButton>(dialog, "resetAccount"), Qt::LeftButton);
    EXPECT_TRUE(child<QGroupBox>(dialog, "step3")->isEnabled());
    type(child<QLineEdit>(dialog, "newPassword"), "Nowe4567");
    type(child<QLineEdit>(dialog, "repeatedPassword"), "Nowe4567");
    QTest::mouseClick(child<QPushButton>(dialog, "savePassword"), Qt::LeftButton);
    EXPECT_EQ(messages.last(), "Twoje konto zostało zresetowane.");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(stored(id, "pass").toString(), PasswordHash::of("Nowe4567"));
}

// "Wyślij kod" says where the code went in words that fit every login; only a
// gateway fault is told apart, and then the login step stays.
TEST_F(SecurityDialogs, SendingACodeSaysWhatHappenedWithoutTellingWhetherTheLoginExists)
{
    addUser({});
    const QString neutral = "Jeżeli podany login jest poprawny i konto można zresetować, kod został wysłany SMS-em na "
                            "numer telefonu zapisany w programie. Jeżeli SMS nie dotrze, skontaktuj się z administratorem.";
    const QString noGateway = "Nie można wysłać kodu: w ustawieniach programu nie wskazano bramki SMS. "
                              "Skontaktuj się z administratorem.";
    const QString refused = "Nie udało się wysłać kodu: bramka SMS odrzuciła wiadomość. "
                            "Spróbuj ponownie później lub skontaktuj się z administratorem.";
    const QString unreachable = "Nie udało się wysłać kodu: brak połączenia z bramką SMS. "
                                "Spróbuj ponownie później lub skontaktuj się z administratorem.";
    const struct
    {
        const char *login;
        bool hasGateway;
        SmsDelivery answer;
        // A reference into the strings above, which outlive the array.
        const QString &shown;
        bool codeStep;
    } cases[] = {
        {"jkowal", true, SmsDelivery::Sent, neutral, true},
        {"nikt", true, SmsDelivery::Sent, neutral, true},
        {"nikt", true, SmsDelivery::Unreachable, neutral, true},
        {"jkowal", false, SmsDelivery::NotConfigured, noGateway, false},
        {"nikt", false, SmsDelivery::NotConfigured, noGateway, false},
        {"jkowal", true, SmsDelivery::Refused, refused, false},
        {"jkowal", true, SmsDelivery::Unreachable, unreachable, false},
    };
    for (const auto &c : cases) {
        RecordingSms sms;
        sms.hasGateway = c.hasGateway;
        sms.answer = c.answer;
        PasswordReset reset(opener(), sms);
        PasswordResetDialog dialog(reset);
        QList<UserMessage> shown;
        dialog.setMessageSink([&shown](const UserMessage &message) { shown.append(message); });
        dialog.show();
        type(child<QLineEdit>(dialog, "login"), c.login);
        QTest::mouseClick(child<QPushButton>(dialog, "sendCode"), Qt::LeftButton);

        // Labels a failing assertion with the case's login and the numeric value of the gateway
        // answer.
        const std::string what = std::string(c.login) + " " + std::to_string(int(c.answer));
        ASSERT_EQ(shown.size(), 1) << what;
        EXPECT_EQ(shown.first().text, c.shown) << what;
        EXPECT_EQ(shown.first().icon, c.codeStep ? UserMessage::Icon::Information : UserMessage::Icon::Error) << what;
        EXPECT_EQ(child<QGroupBox>(dialog, "step2")->isEnabled(), c.codeStep) << what;
        EXPECT_EQ(child<QGroupBox>(dialog, "step1")->isEnabled(), !c.codeStep) << what;
        // The message must never contain the code itself. When no SMS was sent, "no code" stands
        // in, so the check still has a non-empty string to look for.
        EXPECT_FALSE(shown.first().text.contains(sms.messages.value(0, "no code")));
    }
}

// A repeated password that differs from the first keeps the dialog open with one message. Matching
// passwords create the user with the typed login. Once a user exists, `ensure` reports success
// without asking anything.
TEST_F(SecurityDialogs, FirstStartCreatesTheAdministrator)
{
    FirstAdministratorDialog dialog(*db);
    dialog.setMessageSink(collect());
    dialog.show();
    type(child<QLineEdit>(dialog, "login"), "admin");
    type(child<QLineEdit>(dialog, "fullName"), "Anna Nowak");
    type(child<QLineEdit>(dialog, "password"), "abc1234");
    type(child<QLineEdit>(dialog, "repeatedPassword"), "abc1243");
    QTest::mouseClick(okButton(dialog), Qt::LeftButton);
    EXPECT_EQ(messages, QStringList{"Twoje nowe hasło jest błędnie powtórzone."});
    EXPECT_TRUE(dialog.isVisible());

    type(child<QLineEdit>(dialog, "password"), "abc1234");
    type(child<QLineEdit>(dialog, "repeatedPassword"), "abc1234");
    QTest::mouseClick(okButton(dialog), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(db->scalar("select username from users").toString(), "admin");
    // With a user in the database nothing is asked.
    EXPECT_TRUE(FirstAdministratorDialog::ensure(*db));
}
