/*
 * Tests the new-password rules on their own, then TNewSecurity::changePassword for a user that
 * SetUp has already logged in. A refusal comes back as an error message with the password-change
 * caption and leaves the stored hash as it was. A success returns an empty message, stores the new
 * hash and moves wygasa 28 days ahead. A pending pass2 takes the place of the old password and is
 * cleared once used.
 */
#include "security/SecurityFixture.h"

#include "core/SqlValue.h"
#include "security/PasswordHash.h"
#include "security/PasswordRules.h"

TEST(PasswordRules, NewPasswordsNeedSevenCharactersADigitAndALatinLetter)
{
    struct Case
    {
        const char *password;
        bool accepted;
    };
    const Case cases[] = {
        {"abcdefg", false},   // seven lower-case letters
        {"1234567", false},   // seven digits
        {"abc1234", true},    // three letters and four digits
        {"ab1234", false},    // six characters
        {"ąęśćżź1", false},   // Polish letters are no letters here
        {"ąęśćżź1a", true},   // … but a Latin letter beside them is
        {"ZZZ9999", true},    // upper case counts
    };
    for (const Case &c : cases)
        EXPECT_EQ(PasswordRules::meetsRequirements(QString::fromUtf8(c.password)), c.accepted) << c.password;
}

class PasswordChange : public SecurityFixture
{
protected:
    // A fatal assertion in SetUp keeps the test body from running when the login fails.
    void SetUp() override
    {
        id = addUser({});
        login = security();
        ASSERT_EQ(login->attempt("jkowal", "Haslo123").step, LoginOutcome::Step::LoggedIn);
    }

    int id = 0;
    std::unique_ptr<TNewSecurity> login;
};

TEST_F(PasswordChange, RefusalsLeaveThePasswordUnchanged)
{
    struct Case
    {
        const char *old, *fresh, *repeated, *message;
    };
    // The last case reuses the current password: it meets the rules, yet it is refused with the
    // requirements message.
    const Case cases[] = {
        {"haslo123", "Nowe4567", "Nowe4567", "Twoje stare hasło jest nie prawidłowe."},
        {"Haslo123", "Nowe4567", "Nowe4568", "Twoje nowe hasło jest błędnie powtórzone."},
        {"Haslo123", "abcdefg", "abcdefg", "Twoje nowe hasło nie spełnia wymagań dotyczących hasła."},
        {"Haslo123", "Haslo123", "Haslo123", "Twoje nowe hasło nie spełnia wymagań dotyczących hasła."},
    };
    for (const Case &c : cases) {
        const UserMessage message = login->changePassword(c.old, c.fresh, c.repeated);
        EXPECT_EQ(message.text, QString::fromUtf8(c.message)) << c.fresh;
        EXPECT_EQ(message.caption, "Zmiana hasła");
        EXPECT_EQ(message.icon, UserMessage::Icon::Error);
    }
    EXPECT_EQ(stored(id, "pass").toString(), PasswordHash::of("Haslo123"));
}

TEST_F(PasswordChange, TheNewPasswordIsStoredForTwentyEightDays)
{
    const QDateTime before = QDateTime::currentDateTime();
    EXPECT_TRUE(login->changePassword("Haslo123", "abc1234", "abc1234").isEmpty());
    EXPECT_EQ(stored(id, "pass").toString(), PasswordHash::of("abc1234"));
    const QDateTime expiry = SqlValue::toDateTime(stored(id, "wygasa"));
    // 672 hours is 28 days; one second of slack on each side absorbs the time between reading the
    // clock and storing the expiry.
    EXPECT_GE(expiry, before.addSecs(672 * 3600 - 1));
    EXPECT_LE(expiry, QDateTime::currentDateTime().addSecs(672 * 3600 + 1));
    EXPECT_EQ(login->DataWaznosci(), expiry);
}

TEST_F(PasswordChange, APendingPasswordIsTheOldOne)
{
    db->execute("update users set pass2 = :p where idusera = :id", {{"p", PasswordHash::of("Pending1")}, {"id", id}});
    // With pass2 set, the current password no longer counts as the old one.
    EXPECT_FALSE(login->changePassword("Haslo123", "abc1234", "abc1234").isEmpty());
    EXPECT_TRUE(login->changePassword("Pending1", "abc1234", "abc1234").isEmpty());
    EXPECT_TRUE(stored(id, "pass2").isNull());
}
