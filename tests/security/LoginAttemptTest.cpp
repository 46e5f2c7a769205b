/*
 * Drives TNewSecurity::attempt against users written straight into a fresh database, then checks
 * both the returned LoginOutcome and the stored row. The failure tests pin the countdown. Each
 * wrong password for a known user raises the stored ile by one, and the message counts the
 * remaining tries down from two. The third stored failure sets blokada. Names with no row are
 * counted only inside the security object. The other tests cover what a successful login fills in,
 * refusals for a locked account or a missing permission, expired and pending passwords, and the
 * configured service password.
 */
#include "security/SecurityFixture.h"

#include "core/SqlValue.h"
#include "security/PasswordHash.h"

using Step = LoginOutcome::Step;

namespace {
// The countdown message; n is how many tries remain after this failure.
QString remaining(int n)
{
    return QStringLiteral("Zła nazwa użytkownika lub hasło. Pozostało Ci %1 prób.").arg(n);
}
} // namespace

class LoginAttempt : public SecurityFixture
{
};

TEST_F(LoginAttempt, FailuresOfAKnownUserCountDownThenLockOnTheThirdStored)
{
    const int id = addUser({});
    auto security = this->security();

    // The first failure stores ile 1 and leaves two tries.
    const LoginOutcome first = security->attempt("jkowal", "zle");
    EXPECT_EQ(first.step, Step::TryAgain);
    EXPECT_EQ(first.message.text, remaining(2));
    EXPECT_EQ(first.message.caption, "Brak dostępu");
    EXPECT_EQ(stored(id, "ile").toInt(), 1);

    const LoginOutcome second = security->attempt("jkowal", "zle");
    EXPECT_EQ(second.step, Step::TryAgain);
    EXPECT_EQ(second.message.text, remaining(1));

    const LoginOutcome third = security->attempt("jkowal", "zle");
    EXPECT_EQ(third.step, Step::Refused);
    EXPECT_EQ(third.message.text, "Twoje konto zostało zablokowane.");
    EXPECT_EQ(third.message.caption, "Blokada");
    EXPECT_EQ(third.message.icon, UserMessage::Icon::Error);
    EXPECT_EQ(stored(id, "ile").toInt(), 3);
    EXPECT_TRUE(SqlValue::toBool(stored(id, "blokada")));
}

TEST_F(LoginAttempt, StoredFailuresCarryOverFromEarlierLogins)
{
    struct Case
    {
        QVariant ile;
        Step step;
        QString message;
        bool locked;
    };
    // Each case gets its own user, named after its stored ile. A null ile acts as zero, so one
    // failure stores 1 and leaves two tries. From 2, the failure reaches 3 and locks the account.
    const Case cases[] = {
        {QVariant(), Step::TryAgain, remaining(2), false},
        {1, Step::TryAgain, remaining(1), false},
        {2, Step::Refused, "Twoje konto zostało zablokowane.", true},
        // Locked earlier: no negative count of attempts.
        {4, Step::Refused, "Twoje konto zostało zablokowane.", true},
    };
    for (const Case &c : cases) {
        User user;
        user.username = "u" + c.ile.toString();
        user.ile = c.ile;
        const int id = addUser(user);
        const LoginOutcome outcome = security()->attempt(user.username, "zle");
        EXPECT_EQ(outcome.step, c.step) << c.ile.toInt();
        EXPECT_EQ(outcome.message.text, c.message) << c.ile.toInt();
        // A null QVariant's toInt is 0, so the null case expects 1 to be stored.
        EXPECT_EQ(stored(id, "ile").toInt(), c.ile.toInt() + 1);
        EXPECT_EQ(SqlValue::toBool(stored(id, "blokada")), c.locked) << c.ile.toInt();
    }
}

TEST_F(LoginAttempt, UnknownNamesAreCountedByTheDialogAlone)
{
    addUser({});
    auto security = this->security();
    EXPECT_EQ(security->attempt("nikt", "x").message.text, remaining(2));
    // The empty name still uses up a try, because the next attempt is the third and is refused;
    // its message just carries no count.
    EXPECT_EQ(security->attempt("", "x").message.text, "Zła nazwa użytkownika lub hasło.");
    const LoginOutcome last = security->attempt("ktos", "x");
    EXPECT_EQ(last.step, Step::Refused);
    EXPECT_EQ(last.message.text, remaining(0));
    EXPECT_EQ(last.message.caption, "Brak dostępu");
    // No row's ile rose, so these failures were counted by the security object alone.
    EXPECT_EQ(db->scalar("select count(*) from users where ile > 0").toInt(), 0);
}

TEST_F(LoginAttempt, AnUnknownNameAfterAKnownUsersFailureRestartsTheCount)
{
    User user;
    user.ile = 1;
    addUser(user);
    auto security = this->security();
    // The known user's failure continues from the stored 1 and leaves one try.
    EXPECT_EQ(security->attempt("jkowal", "zle").message.text, remaining(1));
    EXPECT_EQ(security->attempt("nikt", "x").message.text, remaining(2));
    // The unknown name restarted the object's count, so only one attempt is on record.
    EXPECT_EQ(security->attempts(), 1);
}

TEST_F(LoginAttempt, SuccessFillsTheUserAndClearsTheFailures)
{
    User user;
    user.ile = 2;
    user.fullname = "Łucja Żółć-Świętek";
    user.permissions = {"Logowanie", "Studenci"};
    const int id = addUser(user);
    SecuritySettings settings;
    settings.mailDomain = "uczelnia.edu.pl";
    auto security = this->security(settings);

    // Set one second back, so a LastLogin written within the same second still compares as not
    // earlier.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const LoginOutcome outcome = security->attempt("jkowal", "Haslo123");
    ASSERT_EQ(outcome.step, Step::LoggedIn);
    EXPECT_TRUE(outcome.message.isEmpty());
    EXPECT_TRUE(security->zalogowany());
    EXPECT_EQ(security->idusera(), id);
    EXPECT_EQ(security->NazwaUsera(), "Łucja Żółć-Świętek");
    EXPECT_EQ(security->login(), "jkowal");
    EXPECT_EQ(security->city(), "Lindora");
    // The address joins the name's words with a dot, folds the Polish letters to Latin, and
    // appends the configured mail domain.
    EXPECT_EQ(security->mail(), "Lucja.Zolc-Swietek@uczelnia.edu.pl");
    // LastLogin reports the value stored before this login, while the row now holds the new time.
    EXPECT_EQ(security->LastLogin(), user.lastLogin);
    EXPECT_EQ(security->DataWaznosci().date(), user.wygasa.date());
    EXPECT_TRUE(security->Permit("Studenci"));
    EXPECT_EQ(stored(id, "ile").toInt(), 0);
    EXPECT_GE(SqlValue::toDateTime(stored(id, "LastLogin")), before);
}

TEST_F(LoginAttempt, LockedAccountIsRefusedEvenWithTheRightPassword)
{
    User user;
    user.blokada = true;
    addUser(user);
    const LoginOutcome outcome = security()->attempt("jkowal", "Haslo123");
    EXPECT_EQ(outcome.step, Step::Refused);
    EXPECT_EQ(outcome.message.text, "Twoje konto jest zablokowane.");
    EXPECT_EQ(outcome.message.caption, "Blokada");
}

TEST_F(LoginAttempt, WithoutTheLoginPermissionTheUserIsRefused)
{
    User user;
    user.permissions = {"Studenci"};
    const int id = addUser(user);
    auto security = this->security();
    const LoginOutcome outcome = security->attempt("jkowal", "Haslo123");
    EXPECT_EQ(outcome.step, Step::Refused);
    EXPECT_EQ(outcome.message.text, "Nie masz uprawnień do tej części systemu!");
    EXPECT_EQ(outcome.message.caption, "Brak uprawnień");
    EXPECT_FALSE(security->zalogowany());
    EXPECT_FALSE(security->Permit("Studenci"));
    // A refused login leaves the stored LastLogin untouched.
    EXPECT_EQ(SqlValue::toDateTime(stored(id, "LastLogin")), user.lastLogin);
}

TEST_F(LoginAttempt, ExpiryEarlierTodayDemandsAChangeBeforeTheLoginEnds)
{
    User user;
    // Midnight today has already passed, so the password counts as expired even though the date is
    // today.
    user.wygasa = QDateTime(QDate::currentDate(), QTime(0, 0));
    const int id = addUser(user);
    auto security = this->security();

    const LoginOutcome outcome = security->attempt("jkowal", "Haslo123");
    ASSERT_EQ(outcome.step, Step::ChangePassword);
    EXPECT_TRUE(outcome.message.text.startsWith("Twoje hasło wygasło."));
    EXPECT_TRUE(outcome.message.text.contains("\nMinimalna długość hasła to 7 znaków.\n"));
    EXPECT_EQ(outcome.message.caption, "Zmiana hasła");
    EXPECT_FALSE(security->zalogowany());

    // The change has to succeed before completeLogin finishes the login; it sets an expiry more
    // than 27 days ahead.
    EXPECT_TRUE(security->changePassword("Haslo123", "Nowe4567", "Nowe4567").isEmpty());
    EXPECT_EQ(security->completeLogin().step, Step::LoggedIn);
    EXPECT_EQ(stored(id, "pass").toString(), PasswordHash::of("Nowe4567"));
    EXPECT_GT(security->DataWaznosci(), QDateTime::currentDateTime().addDays(27));
}

TEST_F(LoginAttempt, APendingPasswordReplacesTheOldOne)
{
    User user;
    user.pass2 = "Oczekuje9";
    const int id = addUser(user);
    auto security = this->security();
    // Once pass2 is set, the old password no longer logs in.
    EXPECT_EQ(security->attempt("jkowal", "Haslo123").step, Step::TryAgain);
    EXPECT_EQ(security->attempt("jkowal", "Oczekuje9").step, Step::LoggedIn);
    EXPECT_EQ(stored(id, "pass").toString(), PasswordHash::of("Oczekuje9"));
    EXPECT_TRUE(stored(id, "pass2").isNull());
}

TEST_F(LoginAttempt, TheServicePasswordIsAcceptedOnlyWhenConfigured)
{
    addUser({});
    // With no service hash configured, the service password is refused like any wrong one.
    EXPECT_EQ(security()->attempt("jkowal", "Serwis7").step, Step::TryAgain);
    EXPECT_EQ(security()->attempt("jkowal", "").step, Step::TryAgain);

    SecuritySettings settings;
    settings.servicePasswordHash = PasswordHash::of("Serwis7");
    EXPECT_EQ(security(settings)->attempt("jkowal", "Serwis7").step, Step::LoggedIn);
}
