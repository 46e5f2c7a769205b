#include "security/SecurityFixture.h"

#include "core/SqlValue.h"
#include "security/PasswordHash.h"
#include "security/PasswordReset.h"

using CodeCheck = PasswordReset::CodeCheck;

class Reset : public SecurityFixture
{
protected:
    std::unique_ptr<PasswordReset> reset()
    {
        return std::make_unique<PasswordReset>(opener(), [this](const QString &phone, const QString &message) {
            sentTo.append(phone);
            codes.append(message);
        });
    }

    // A code that differs from the one sent.
    QString wrongCode() const { return codes.last() == "1001" ? "1002" : "1001"; }

    QStringList sentTo;
    QStringList codes;
};

TEST_F(Reset, TheRightCodeLetsTheUserChooseANewPasswordAndUnlocks)
{
    User user;
    user.ile = 3;
    user.blokada = true;
    user.wygasa = QDateTime::currentDateTime().addDays(-5);
    const int id = addUser(user);
    auto reset = this->reset();

    reset->sendCode("  jkowal ");
    ASSERT_EQ(codes.size(), 1);
    EXPECT_EQ(sentTo.first(), "600100200");
    EXPECT_EQ(reset->checkCode(wrongCode()), CodeCheck::Wrong);
    EXPECT_EQ(reset->checkCode(codes.first()), CodeCheck::Accepted);

    for (const auto &[fresh, repeated] : {std::pair<QString, QString>{"abcdefg", "abcdefg"},
                                          {"abc1234", "abc1235"},
                                          {"Haslo123", "Haslo123"}}) {
        const UserMessage refusal = reset->setNewPassword(fresh, repeated);
        EXPECT_EQ(refusal.icon, UserMessage::Icon::Error) << fresh.toStdString();
        EXPECT_FALSE(reset->passwordStored());
    }
    EXPECT_TRUE(SqlValue::toBool(stored(id, "blokada")));

    const UserMessage done = reset->setNewPassword("abc1234", "abc1234");
    EXPECT_EQ(done.text, "Twoje konto zostało zresetowane.");
    EXPECT_TRUE(reset->passwordStored());
    EXPECT_EQ(stored(id, "pass").toString(), PasswordHash::of("abc1234"));
    EXPECT_FALSE(SqlValue::toBool(stored(id, "blokada")));
    EXPECT_EQ(stored(id, "ile").toInt(), 0);
    EXPECT_GT(SqlValue::toDateTime(stored(id, "wygasa")), QDateTime::currentDateTime().addDays(27));

    EXPECT_EQ(security()->attempt("jkowal", "abc1234").step, LoginOutcome::Step::LoggedIn);
    EXPECT_NE(security()->attempt("jkowal", "jkowal").step, LoginOutcome::Step::LoggedIn);
}

TEST_F(Reset, WrongCodesStartTheResetOver)
{
    addUser({});
    auto reset = this->reset();
    reset->sendCode("jkowal");
    const QString sent = codes.last();
    for (int i = 1; i < PasswordReset::codeTries; ++i)
        EXPECT_EQ(reset->checkCode(wrongCode()), CodeCheck::Wrong);
    EXPECT_EQ(reset->checkCode(wrongCode()), CodeCheck::StartOver);
    // The old code is spent.
    EXPECT_NE(reset->checkCode(sent), CodeCheck::Accepted);
    EXPECT_THROW(reset->setNewPassword("abc1234", "abc1234"), std::logic_error);

    reset->sendCode("jkowal");
    EXPECT_EQ(reset->checkCode(codes.last()), CodeCheck::Accepted);
}

TEST_F(Reset, NoCodeGoesOutForAnUnknownOrBarredLogin)
{
    User barred;
    barred.username = "zakaz";
    barred.canreset = false;
    addUser(barred);
    User twin;
    twin.username = "dwa";
    addUser(twin);
    addUser(twin);
    User allowed;
    allowed.username = "tak";
    allowed.canreset = true;
    addUser(allowed);

    auto reset = this->reset();
    for (const char *login : {"nikt", "zakaz", "dwa", ""})
        reset->sendCode(login);
    EXPECT_TRUE(codes.isEmpty());
    // Whatever is typed, no code is right.
    EXPECT_EQ(reset->checkCode("5000"), CodeCheck::Wrong);
    reset->sendCode("tak");
    EXPECT_EQ(codes.size(), 1);
}

TEST(ResetCode, DrawnFromTheAgreedRange)
{
    for (int i = 0; i < 500; ++i) {
        const int code = PasswordReset::drawCode();
        ASSERT_GE(code, 1001);
        ASSERT_LE(code, 9998);
    }
}
