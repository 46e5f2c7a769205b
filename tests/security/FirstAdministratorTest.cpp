/*
 * Checks creating the first administrator: refused inputs give an error text and create nobody. A
 * valid one ends the need for a first administrator and can log in as an administrator with every
 * listed right and a password valid for about four weeks.
 */
#include "security/SecurityFixture.h"

#include "security/FirstAdministrator.h"

class FirstStart : public SecurityFixture
{
};

TEST_F(FirstStart, TheFirstAdministratorGetsEveryRightAndLogsIn)
{
    EXPECT_TRUE(FirstAdministrator::needed(*db));
    // A blank login is refused with a non-empty error.
    EXPECT_FALSE(FirstAdministrator::create(*db, " ", "Anna Nowak", "abc1234", "abc1234").isEmpty());
    // "abcdefg" is refused by the password rules, while "abc1234" passes them below.
    EXPECT_EQ(FirstAdministrator::create(*db, "admin", "Anna Nowak", "abcdefg", "abcdefg").text,
              "Twoje nowe hasło nie spełnia wymagań dotyczących hasła.");
    EXPECT_EQ(FirstAdministrator::create(*db, "admin", "Anna Nowak", "abc1234", "abc1243").text,
              "Twoje nowe hasło jest błędnie powtórzone.");
    // None of the refused attempts created a user, so a first administrator is still needed.
    EXPECT_TRUE(FirstAdministrator::needed(*db));

    EXPECT_TRUE(FirstAdministrator::create(*db, "admin", "Anna Nowak", "abc1234", "abc1234").isEmpty());
    EXPECT_FALSE(FirstAdministrator::needed(*db));

    auto security = this->security();
    ASSERT_EQ(security->attempt("admin", "abc1234").step, LoginOutcome::Step::LoggedIn);
    EXPECT_TRUE(security->isAdmin());
    EXPECT_EQ(security->NazwaUsera(), "Anna Nowak");
    // Each of these rights is granted to the new administrator, while "Tylko stypendia" is not.
    for (const char *name : {"Logowanie", "Studenci", "Faktury", "Diagnostyka", "Modyfikacja"})
        EXPECT_TRUE(security->Permit(name)) << name;
    EXPECT_FALSE(security->Permit("Tylko stypendia"));
    // The password's expiry must lie more than 27 days after the moment of the check.
    EXPECT_GT(security->DataWaznosci(), QDateTime::currentDateTime().addDays(27));
}
